// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/frame_stats.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace Qorlu {

namespace {

template <typename Samples>
void MedianAndWorst(const Samples& samples, uint32_t* median, uint32_t* worst) {
    // Sorting a copy leaves the deque in time order for Forget.
    std::vector<uint32_t> took;
    took.reserve(samples.size());
    for (const auto& s : samples) took.push_back(s.tookUs);
    if (took.empty()) {
        *median = *worst = 0;
        return;
    }
    std::sort(took.begin(), took.end());
    *median = took[took.size() / 2];
    *worst = took.back();
}

}  // namespace

void FrameStats::Forget(std::deque<Sample>& samples, uint64_t nowUs) {
    while (!samples.empty() && samples.front().atUs + kWindowUs <= nowUs) samples.pop_front();
}

void FrameStats::Add(std::deque<Sample>& samples, uint64_t nowUs, uint32_t tookUs) {
    Forget(samples, nowUs);
    samples.push_back({nowUs, tookUs});
}

FrameStats::Summary FrameStats::Summarise(uint64_t nowUs) {
    // Add prunes only the deque it adds to, so all three are pruned before counting.
    Forget(updates, nowUs);
    Forget(draws, nowUs);
    Forget(presents, nowUs);
    Summary s;
    s.framesPerSecond = int(presents.size());
    MedianAndWorst(updates, &s.updateMedianUs, &s.updateWorstUs);
    MedianAndWorst(draws, &s.drawMedianUs, &s.drawWorstUs);
    return s;
}

std::string FrameStats::Describe(const Summary& s) {
    char text[160];
    // The output is truncated to fit the 160 bytes.
    std::snprintf(text, sizeof text, "fps %d\nupdate %.2f / %.2f ms\ndraw %.2f / %.2f ms", s.framesPerSecond,
                  s.updateMedianUs / 1000.0, s.updateWorstUs / 1000.0, s.drawMedianUs / 1000.0, s.drawWorstUs / 1000.0);
    return text;
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Frame timings of the last second for the frame-time overlay: how many
// frames were shown, and the median and worst time of an update and of a
// draw. Times are microseconds of real time, taken by the caller.

#include <cstdint>
#include <deque>
#include <string>

namespace Qorlu {

class FrameStats {
public:
    static constexpr uint64_t kWindowUs = 1000000;

    void AddUpdate(uint64_t nowUs, uint32_t tookUs) { Add(updates, nowUs, tookUs); }
    void AddDraw(uint64_t nowUs, uint32_t tookUs) { Add(draws, nowUs, tookUs); }
    void AddPresent(uint64_t nowUs) { Add(presents, nowUs, 0); }

    struct Summary {
        int framesPerSecond = 0;
        uint32_t updateMedianUs = 0, updateWorstUs = 0;
        uint32_t drawMedianUs = 0, drawWorstUs = 0;
    };
    // Over the second up to `nowUs`.
    Summary Summarise(uint64_t nowUs);
    // The overlay's lines: "fps 60", "update 0.21 / 0.80 ms", "draw ...".
    static std::string Describe(const Summary& summary);

private:
    struct Sample {
        uint64_t atUs;
        uint32_t tookUs;
    };
    static void Add(std::deque<Sample>& samples, uint64_t nowUs, uint32_t tookUs);
    static void Forget(std::deque<Sample>& samples, uint64_t nowUs);

    std::deque<Sample> updates, draws, presents;
};

}  // namespace Qorlu

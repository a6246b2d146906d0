// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/slide_cascade.h"

namespace Qorlu {

SlideCascade::SlideCascade(int count, float outBase, float outStep)
    : offsets(std::size_t(count > 0 ? count : 0), 0.0f), outBase(outBase), outStep(outStep) {}

SlideCascade::Crossings SlideCascade::Move(int i, float target) {
    Crossings crossed;
    float& offset = offsets[std::size_t(i)];
    const float before = offset;
    // Each step moves kSpeed towards the target without passing it: from 597 towards 600 the
    // offset lands on 600.
    if (offset < target)
        offset = offset + kSpeed < target ? offset + kSpeed : target;
    else if (offset > target)
        offset = offset - kSpeed > target ? offset - kSpeed : target;
    // Counted only on the update that crosses from at or above the mark to below it.
    if (before >= kRollInMark && offset < kRollInMark) ++crossed.rolledIn;
    // Only leaving exactly 0 counts, so a part already slightly out never counts again.
    if (before == 0.0f && offset > 0.0f) ++crossed.rolledOut;
    return crossed;
}

SlideCascade::Crossings SlideCascade::StepOut() {
    Crossings total;
    // From the last part up, so that a part sees the one after it already
    // moved in this update, as it would on screen.
    for (int i = Count() - 1; i >= 0; --i) {
        const bool started = offsets[std::size_t(i)] > 0.0f;
        const bool nextGone = i == Count() - 1 || offsets[std::size_t(i) + 1] > kCascadeGap;
        // The last part always moves. Any other part waits until the next one's offset, already
        // updated this step, exceeds 100; at 6 per update that is the 17th update (102). Once
        // started, it keeps moving regardless.
        if (!started && !nextGone) continue;
        Crossings c = Move(i, OutPosition(i));
        total.rolledIn += c.rolledIn;
        total.rolledOut += c.rolledOut;
    }
    return total;
}

SlideCascade::Crossings SlideCascade::StepHome() {
    Crossings total;
    for (int i = 0; i < Count(); ++i) {
        Crossings c = Move(i, 0.0f);
        total.rolledIn += c.rolledIn;
        total.rolledOut += c.rolledOut;
    }
    return total;
}

bool SlideCascade::AllOut() const {
    for (int i = 0; i < Count(); ++i)
        if (offsets[std::size_t(i)] < OutPosition(i)) return false;
    return true;
}

bool SlideCascade::AllHome() const {
    for (float offset : offsets)
        if (offset != 0.0f) return false;
    return true;
}

void SlideCascade::PlaceOut() {
    for (int i = 0; i < Count(); ++i) offsets[std::size_t(i)] = OutPosition(i);
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Wooden parts of the main menu that slide sideways: the eight main buttons
// and the four parts of the survival panel. Offset 0 is home; part i's
// out position is outBase + outStep * i. Leaving is a cascade from the last
// part: each part starts once the one after it has moved past kCascadeGap.
// Coming home, every part moves at once, so the staggered out positions
// give the cascade again.

#include <cstddef>
#include <vector>

namespace Qorlu {

class SlideCascade {
public:
    static constexpr float kSpeed = 6.0f;  // pixels per update
    static constexpr float kCascadeGap = 100.0f;
    // A part crossing this offset inwards rolls in audibly.
    static constexpr float kRollInMark = 400.0f;

    // What one step did, for the roll sounds.
    struct Crossings {
        int rolledIn = 0;   // parts that passed kRollInMark inwards
        int rolledOut = 0;  // parts that left home
    };

    SlideCascade(int count, float outBase, float outStep);

    Crossings StepOut();
    Crossings StepHome();

    bool AllOut() const;
    bool AllHome() const;
    float OutPosition(int i) const { return outBase + outStep * float(i); }
    float Offset(int i) const { return offsets[std::size_t(i)]; }
    void SetOffset(int i, float offset) { offsets[std::size_t(i)] = offset; }
    // Puts every part at its out position.
    void PlaceOut();
    int Count() const { return int(offsets.size()); }

private:
    Crossings Move(int i, float target);

    std::vector<float> offsets;
    float outBase;
    float outStep;
};

}  // namespace Qorlu

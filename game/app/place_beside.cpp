// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/place_beside.h"

#include <algorithm>

namespace Qorlu {

namespace {

int Covered(const Rect& note, const Rect& target) {
    const Rect both = note.Intersection(target);
    return both.width > 0 && both.height > 0 ? both.width * both.height : 0;
}

// A value moved into [low, high]; low when the range is empty.
int Within(int value, int low, int high) { return std::max(low, std::min(value, high)); }

}  // namespace

Rect PlaceBeside(const Rect& target, int w, int h, const Rect& screen, int gap) {
    const int right = screen.x + screen.width, bottom = screen.y + screen.height;
    const int across = Within(target.x + target.width / 2 - w / 2, screen.x, right - w);
    const int down = Within(target.y + target.height / 2 - h / 2, screen.y, bottom - h);
    const Rect choices[] = {
        Rect(across, target.y - gap - h, w, h),              // above
        Rect(across, target.y + target.height + gap, w, h),  // below
        Rect(target.x + target.width + gap, down, w, h),     // right
        Rect(target.x - gap - w, down, w, h),                // left
    };
    for (const Rect& choice : choices)
        if (choice.x >= screen.x && choice.y >= screen.y && choice.x + w <= right && choice.y + h <= bottom)
            return choice;
    // None fits whole beside it: each pushed onto the screen, the one that
    // hides the least of the target.
    Rect best;
    int bestCovered = -1;
    for (const Rect& choice : choices) {
        const Rect kept(Within(choice.x, screen.x, right - w), Within(choice.y, screen.y, bottom - h), w, h);
        const int covered = Covered(kept, target);
        if (bestCovered < 0 || covered < bestCovered) best = kept, bestCovered = covered;
    }
    return best;
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/survival_choice.h"

#include "game/profiles/profile_manager.h"

namespace Qorlu::SurvivalChoice {

namespace {
bool Valid(int size) { return size >= kSmall && size <= kBig; }
}  // namespace

// Sizes past kBig and below kSmall both wrap to kSmall: Next(3) and Next(0) give 1, Next(2) gives
// 3.
int Next(int size) { return size >= kBig || size < kSmall ? kSmall : size + 1; }

// The mirror of Next: Previous(1) and Previous(7) give 3, Previous(3) gives 2.
int Previous(int size) { return size <= kSmall || size > kBig ? kBig : size - 1; }

std::string LevelPath(int size) {
    if (!Valid(size)) return {};
    return "data/levels/survival_" + TableKind(size) + ".xml";
}

std::string TableKind(int size) {
    switch (size) {
        case kSmall: return "small";
        case kMedium: return "medium";
        case kBig: return "big";
    }
    // Any size outside 1..3 falls through to an empty kind. LevelPath checks Valid first, so it
    // never builds a path from it.
    return {};
}

// Size 2 maps to level 20. An invalid size gives 0.
int UnlockLevel(int size) { return Valid(size) ? 10 * size : 0; }

bool IsUnlocked(const ProfileManager& profiles, int size) {
    // The Valid check short-circuits, so the profile is never asked about level 0.
    return Valid(size) && profiles.IsLevelDone(UnlockLevel(size));
}

}  // namespace Qorlu::SurvivalChoice

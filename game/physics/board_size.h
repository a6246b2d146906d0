// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three play-field layouts. The numbers are the ones level files and
// survival tables use, so they are fixed.

namespace Qorlu {

enum class BoardSize : int {
    Big = 0,
    Medium = 1,
    Small = 2,
};

// The size's name in level files and the survival tables.
inline const char* BoardSizeName(BoardSize size) {
    switch (size) {
        case BoardSize::Medium: return "medium";
        case BoardSize::Small: return "small";
        case BoardSize::Big: break;
    }
    return "big";
}

}  // namespace Qorlu

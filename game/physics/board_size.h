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

}  // namespace Qorlu

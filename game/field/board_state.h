// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modes of a level board. The numbers are shared with the spells, the
// in-level dialogs and the simulator's state dump, so they are fixed; no mode
// has the value 3.

namespace Qorlu {

enum BoardState : int {
    kStateStartHelp = 0,
    kStateDialogShown = 1,
    kStatePlay = 2,
    kStateChangeBasket = 4,
    kStateRevertTime = 5,
    kStateLevelEnd = 6,
    kStateKeyAim = 7,
    kStateHammerAim = 8,
    kStateMenuOpen = 9,
    kStateMenuClosed = 10,
    kStateSpecialSpell = 11,
};

// The modes in which the field is played: stepped, spawned and drawn as play.
inline bool IsPlayLikeState(int state) {
    return state == kStatePlay || state == kStateKeyAim || state == kStateHammerAim;
}

}  // namespace Qorlu

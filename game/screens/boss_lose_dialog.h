// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CLoseBossDialog, under the name the game has always given it.
// The boss-level-lost dialog: the lose dialog with the boss picture, under
// its own id; a boss level is lost when the bombs run out.

#include "game/screens/lose_dialog.h"

namespace Qorlu {

class CLoseBossDialog : public CLoseDialog {
public:
    static constexpr const char* kPicture = "images/mainmenu/story_menuparts/level_defeat_02";
    static constexpr int kReasonText = 1500;

    CLoseBossDialog(Image* background, ResultDialogActions* actions);
    static CLoseBossDialog* Open(ResultDialogActions* actions);
};

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CWinBossDialog, under the name the game has always given it.
// The boss-level-won dialog: the beaten boss's picture and one button; the
// board's end sequence starts after its fade-out. A boss level keeps no
// medal, score or awards, only its completion.

#include "game/app/dialog_actions.h"
#include "game/screens/paper_dialog.h"
#include "game/screens/result_parts.h"

namespace Qorlu {

class CWinBossDialog : public CPaperDialog, public DialogStateSource {
public:
    enum ControlId { kNextStageButton = 1 };
    static constexpr const char* kBackground = "images/mainmenu/win_menuparts/win_menu";

    // Records the level as completed.
    CWinBossDialog(Image* background, int level, int bossNumber, ResultDialogActions* actions);
    // Records the whole boss win in the active profile (earlier marks
    // replaced, completion) and opens the dialog.
    static CWinBossDialog* Open(int level, int bossNumber, ResultDialogActions* actions);

    int Level() const { return level; }
    void WriteState(JsonWriter& json) const override;

protected:
    void DrawContent(Graphics* g) override;
    void OnPaperButton(int id) override;
    void OnEscape() override { OnPaperButton(kNextStageButton); }
    void OnFadedOut() override;

private:
    ResultDialogActions* actions;
    int level;
    int bossNumber;
    Image* picture;
    ResultLines lines;
};

// "images/mainmenu/story_menuparts/boss_NN_defeat" of a boss number.
std::string BossDefeatPicture(int bossNumber);

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog for a won level of the player's own: the score and the time,
// whether it is the level's best so far, and "Back" or "Replay". It records
// nothing (the player's levels keep their results apart from the
// campaign's). After the fade-out "Back" ends the level as a campaign win
// does and "Replay" plays it again.

#include "game/app/dialog_actions.h"
#include "game/screens/paper_dialog.h"
#include "game/screens/result_parts.h"

namespace Qorlu {

struct PlayerWin {
    int score = 0;
    int seconds = 0;
    bool newBest = false;
};

class CPlayerWinDialog : public CPaperDialog, public DialogStateSource {
public:
    enum ControlId { kBackButton = 1, kReplayButton };
    static constexpr const char* kBackground = "images/mainmenu/statistic_menuparts/statistic_menu_survival";
    static constexpr int kHeaderText = 30, kScoreLabelText = 16, kTimeLabelText = 17, kNewBestText = 1795;

    CPlayerWinDialog(Image* background, const PlayerWin& win, ResultDialogActions* actions);
    static CPlayerWinDialog* Open(const PlayerWin& win, ResultDialogActions* actions);

    const PlayerWin& Win() const { return win; }
    bool ReplayChosen() const { return replay; }
    void WriteState(JsonWriter& json) const override;

protected:
    void DrawContent(Graphics* g) override;
    void OnPaperButton(int id) override;
    void OnEscape() override { OnPaperButton(kBackButton); }
    void OnFadedOut() override;

private:
    ResultDialogActions* actions;
    const PlayerWin win;
    bool replay = false;
    ResultLines lines;
};

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CSurviveStatsDialog, under the name the game has always given it.
// The survival game-over dialog. Its setup enters the result into the best
// results of the board size; once shown it counts the score up over a
// second, then the time over another, each to its own looping tick. OK
// first completes both counts, then closes; after the fade-out the board
// ends the game and the menu shows the table.

#include <string>

#include "game/app/dialog_actions.h"
#include "game/screens/paper_dialog.h"
#include "game/screens/result_parts.h"

namespace Qorlu {

class CSurviveStatsDialog : public CPaperDialog, public DialogStateSource {
public:
    enum ControlId { kOkButton = 1 };
    static constexpr const char* kBackground = "images/mainmenu/statistic_menuparts/statistic_menu_survival";
    static constexpr int kHeaderText = 15, kScoreLabelText = 16, kTimeLabelText = 17;
    // The score and time columns' centres; a label keeps to its column.
    static constexpr float kScoreX = 107, kTimeX = 230;
    static constexpr int kLabelRoom = int(kTimeX - kScoreX) - 8;

    CSurviveStatsDialog(Image* background, ResultDialogActions* actions);
    ~CSurviveStatsDialog() override;

    // Enters the result and opens the dialog showing it.
    static CSurviveStatsDialog* Open(const std::string& boardSize, int score, int seconds,
                                     ResultDialogActions* actions);

    // boardSize: "small", "medium" or "big"; seconds: the game's whole seconds.
    void Setup(const std::string& boardSize, int score, int seconds);

    int ShownScore() const { return scoreCount.Shown(score); }
    int ShownSeconds() const { return timeCount.Shown(seconds); }
    bool IsCounting() const { return !timeCount.IsDone(); }
    void WriteState(JsonWriter& json) const override;

protected:
    void DrawContent(Graphics* g) override;
    void OnPaperButton(int id) override;
    // Escape shows the final figures and closes.
    void OnEscape() override;
    void OnPaperUpdate() override;
    void OnFadedOut() override;

private:
    void StartLoop(int which);
    void StopLoop(int which);

    ResultDialogActions* actions;
    ResultLines lines;
    std::string boardSize;
    int score = 0;
    int seconds = 0;
    CountUp scoreCount;
    CountUp timeCount;
    bool loopOn[2] = {};
};

}  // namespace Qorlu

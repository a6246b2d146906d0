// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CAchivmentsDialog, under the name the game has always given it.
// The table of earned awards: for each of six award kinds the number of
// levels that brought its gold, silver and bronze grade. Resting the mouse
// on a medal tells what it is given for.

#include <string>

#include "game/app/dialog_actions.h"
#include "game/app/tooltip.h"
#include "game/screens/paper_dialog.h"

namespace Qorlu {

class CAchivmentsDialog : public CPaperDialog, public DialogStateSource {
public:
    enum ControlId { kBackButton = 1 };
    static constexpr const char* kBackground = "images/mainmenu/hall_of_fame_menuparts/awards_menu";
    static constexpr int kKinds = 6;
    static constexpr int kGrades = 3;
    static constexpr int kNotWonText = 1469;
    static constexpr int kWonTimesText = 1470;

    explicit CAchivmentsDialog(Image* background);
    static CAchivmentsDialog* Open();

    // The mark counted in a cell, e.g. "award_rich_man_silver".
    static std::string MarkOf(int kind, int grade);
    // The active player's count for a cell.
    static int CountOf(int kind, int grade);
    void WriteState(JsonWriter& json) const override;

    // A medal's place on the paper, in dialog coordinates.
    static Rect CellRect(int kind, int grade);
    // What the tooltip of a medal says.
    static TooltipWords MedalWords(int kind, int grade);
    const Tooltip& MedalTip() const { return medalTip; }

protected:
    void DrawContent(Graphics* g) override;
    void OnPaperUpdate() override;
    void OnPaperButton(int id) override;
    void OnEscape() override { OnPaperButton(kBackButton); }

private:
    Tooltip medalTip;
    int tipKind = 0, tipGrade = 0;
};

}  // namespace Qorlu

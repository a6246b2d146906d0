// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CAchivmentsDialog, under the name the game has always given it.
// The table of earned awards: for each of six award kinds the number of
// levels that brought its gold, silver and bronze grade.

#include <string>

#include "app/dialog_actions.h"
#include "screens/paper_dialog.h"

namespace Qorlu {

class CAchivmentsDialog : public CPaperDialog, public DialogStateSource {
public:
    enum ControlId { kBackButton = 1 };
    static constexpr const char* kBackground = "images/mainmenu/hall_of_fame_menuparts/awards_menu";
    static constexpr int kKinds = 6;
    static constexpr int kGrades = 3;

    explicit CAchivmentsDialog(Image* background);
    static CAchivmentsDialog* Open();

    // The mark counted in a cell, e.g. "award_rich_man_silver".
    static std::string MarkOf(int kind, int grade);
    // The active player's count for a cell.
    static int CountOf(int kind, int grade);
    void WriteState(JsonWriter& json) const override;

protected:
    void DrawContent(Graphics* g) override;
    void OnPaperButton(int id) override;
    void OnEscape() override { OnPaperButton(kBackButton); }
};

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A yes-or-no question on the paper of the player dialogs, asked before
// something unfinished is left behind (a level in progress). Yes runs the
// answer given by the asker; no and Escape leave everything as it was.

#include <functional>
#include <memory>
#include <vector>

#include "framework/graphics/font.h"
#include "game/app/dialog_actions.h"
#include "game/screens/paper_dialog.h"

namespace Qorlu {

class CConfirmDialog : public CPaperDialog, public DialogStateSource {
public:
    enum ControlId { kYesButton = 1, kNoButton };
    static constexpr const char* kBackground = "images/mainmenu/profile_menuparts/question";

    // lines: the game texts of the question, one per line.
    CConfirmDialog(Image* background, std::vector<int> lines, std::function<void()> onYes);
    // Builds the dialog and shows it above everything; replaces an earlier question.
    static CConfirmDialog* Ask(std::vector<int> lines, std::function<void()> onYes);

    void WriteState(JsonWriter& json) const override;

protected:
    void DrawContent(Graphics* g) override;
    void OnPaperButton(int id) override;
    void OnEscape() override { OnPaperButton(kNoButton); }
    void OnFadedOut() override;

private:
    std::vector<int> lines;
    std::function<void()> onYes;
    bool answeredYes = false;
    std::unique_ptr<Font> smallerFont;
};

}  // namespace Qorlu

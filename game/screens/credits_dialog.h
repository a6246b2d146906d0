// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The credits: the lines of "data/credits.txt" crawling up through a window
// of the paper, over and over, until OK or Escape.

#include <string>
#include <vector>

#include "game/app/dialog_actions.h"
#include "game/screens/credits_scroll.h"
#include "game/screens/paper_dialog.h"

namespace Qorlu {

class CCreditsDialog : public CPaperDialog, public DialogStateSource {
public:
    enum ControlId { kOkButton = 1 };
    static constexpr const char* kBackground = "images/mainmenu/credits_menuparts/credits";

    CCreditsDialog(Image* background, std::vector<std::wstring> lines);
    // Reads the credits, builds, centres and registers the dialog.
    static CCreditsDialog* Open();

    void OnKeyDown(int key) override;
    const CreditsScroll& Scroll() const { return scroll; }
    // Where the lines show, in dialog coordinates: clear above the OK button.
    const Rect& TextWindow() const { return textWindow; }
    void WriteState(JsonWriter& json) const override;

protected:
    void DrawContent(Graphics* g) override;
    void OnPaperButton(int id) override;
    void OnPaperUpdate() override;

private:
    std::vector<std::wstring> lines;
    CreditsScroll scroll;
    Rect textWindow;
};

}  // namespace Qorlu

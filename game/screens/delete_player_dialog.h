// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CDeleteUserDialog, under the name the game has always given it.
// Asks whether to delete a player; yes deletes the player's progress.

#include <memory>
#include <string>

#include "framework/graphics/font.h"
#include "game/app/dialog_actions.h"
#include "game/screens/paper_dialog.h"

namespace Qorlu {

class CDeleteUserDialog : public CPaperDialog, public DialogStateSource {
public:
    enum ControlId { kYesButton = 1, kNoButton };
    static constexpr const char* kBackground = "images/mainmenu/profile_menuparts/delete_player";

    CDeleteUserDialog(Image* background, const std::wstring& name);

    const std::wstring& Name() const { return name; }
    void WriteState(JsonWriter& json) const override;

protected:
    void DrawContent(Graphics* g) override;
    void OnPaperButton(int id) override;
    void OnEscape() override { OnPaperButton(kNoButton); }

private:
    std::wstring name;
    std::unique_ptr<Font> smallerFont;
};

}  // namespace Qorlu

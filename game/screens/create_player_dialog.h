// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// CCreateUserDialog, under the name the game has always given it.
// Asks the name of a new player. OK stays disabled while the name cannot be
// taken (empty, or some player's already); the prompt then says the name is
// taken. OK creates the player, who becomes the active one.

#include <memory>
#include <string>

#include "framework/graphics/font.h"
#include "framework/widgets/listeners.h"
#include "game/app/dialog_actions.h"
#include "game/screens/paper_dialog.h"
#include "game/screens/player_name.h"

namespace Qorlu {

class EditWidget;

class CCreateUserDialog : public CPaperDialog, public EditListener, public DialogStateSource {
public:
    enum ControlId { kOkButton = 1, kCancelButton, kNameField };
    static constexpr const char* kBackground = "images/mainmenu/profile_menuparts/new_player";
    static constexpr int kPromptText = 52;
    static constexpr int kDefaultNameText = 53;
    static constexpr int kNameTakenText = 61;
    static constexpr int kOnlyLettersText = 67;
    static constexpr int kTooLongText = 68;
    // How long the reason a typed character was refused stays in the prompt's place.
    static constexpr int kRefusalUpdates = 300;
    static constexpr int kFieldWidth = 120;
    static constexpr int kFieldHeight = 25;

    explicit CCreateUserDialog(Image* background);

    bool AllowChar(int id, wchar_t ch) override;
    bool AllowKey(int id, int key) override;
    void OnCharRefused(int id, wchar_t ch) override;
    void OnEditText(int id, const std::wstring& text) override;
    void WriteState(JsonWriter& json) const override;

    EditWidget* NameField() const { return field; }
    ButtonWidget* OkButton() const { return okButton; }
    PlayerNameCheck NameCheck() const { return check; }
    // The game text in the prompt's place: the prompt, or why the name
    // cannot be taken or a character was refused.
    int PromptText() const;

protected:
    void DrawContent(Graphics* g) override;
    void OnPaperButton(int id) override;
    void OnEscape() override { OnPaperButton(kCancelButton); }
    void OnPaperUpdate() override;

private:
    // Re-centres the field on its text and judges the name.
    void TextChanged();
    void Accept();

    EditWidget* field = nullptr;  // children, owned by the paper dialog
    ButtonWidget* okButton = nullptr;
    std::wstring seenText;
    PlayerNameCheck check = PlayerNameCheck::Empty;
    int refusalText = -1;
    int refusalUpdates = 0;
    std::unique_ptr<Font> smallerPromptFont;
};

}  // namespace Qorlu

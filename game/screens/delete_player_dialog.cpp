// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/delete_player_dialog.h"

#include "framework/fonts/image_font.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/button_widget.h"
#include "game/app/game_app.h"
#include "game/app/json_writer.h"
#include "game/profiles/profile_manager.h"
#include "game/screens/text_draw.h"
#include "game/screens/user_manager_dialog.h"

namespace Qorlu {

namespace {
constexpr const char* kParts = "images/mainmenu/profile_menuparts/";
std::string Part(const char* name) { return std::string(kParts) + name; }

constexpr int kButtonsY = 170;
constexpr const char* kStoneOver = "sounds/interface/010_stone_button_over";
constexpr const char* kStoneClick = "sounds/interface/011_stone_button_click";
}  // namespace

// The paper appears at once with the stone button sounds, and the player's name is stored in the
// dialog. Yes is centred at a quarter of the width and no at three quarters, both at y 170.
CDeleteUserDialog::CDeleteUserDialog(Image* background, const std::wstring& playerName)
    : CPaperDialog(background, kDialogDeleteUser, PaperFade::Instant()), name(playerName) {
    buttonOverSound = kStoneOver;
    buttonClickSound = kStoneClick;
    ButtonWidget* yes = AddImageButton(kYesButton, Part("button_yes"));
    ButtonWidget* no = AddImageButton(kNoButton, Part("button_no"));
    yes->SetBounds(width / 4 - yes->width / 2, kButtonsY, yes->width, yes->height);
    no->SetBounds(3 * width / 4 - no->width / 2, kButtonsY, no->width, no->height);
}

void CDeleteUserDialog::DrawContent(Graphics* g) {
    Font* font = gApp->GetFont(kFontDialogs);
    const float centre = width / 2.0f;
    // Texts 56 and 57 come first, then the name in quotes, then text 58. The tops step down by 20
    // from 90, giving 90, 110, 130 and 150.
    const std::wstring lines[] = {gApp->GetText(56), gApp->GetText(57), L"\"" + name + L"\"", gApp->GetText(58)};
    for (int i = 0; i < 4; ++i)
        DrawTextCentred(*g, FontForLine(font, smallerFont, lines[i], width - 2 * kTextInset), lines[i], centre,
                        float(90 + 20 * i), kInkOnPaper);
}

void CDeleteUserDialog::OnPaperButton(int id) {
    // Yes deletes the profile under the stored name before closing. An open player manager is then
    // told to Refresh, while no just closes and other ids do nothing.
    if (id == kYesButton) {
        gApp->Profiles().DeleteProfile(name);
        Close();
        if (auto* manager = dynamic_cast<CUserManagerDialog*>(gApp->FindDialog(kDialogUserManager))) manager->Refresh();
    } else if (id == kNoButton) {
        Close();
    }
}

void CDeleteUserDialog::WriteState(JsonWriter& json) const {
    WritePaperState(json);
    // The state holds the name of the player to delete and both buttons, found again by their ids.
    json.Field("name", name);
    WriteControl(json, "yes_button", FindButton(kYesButton));
    WriteControl(json, "no_button", FindButton(kNoButton));
}

}  // namespace Qorlu

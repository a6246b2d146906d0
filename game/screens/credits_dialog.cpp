// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/credits_dialog.h"

#include "framework/app/key_codes.h"
#include "framework/fonts/image_font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/button_widget.h"
#include "game/app/game_app.h"
#include "game/app/json_writer.h"
#include "game/gamedata/credits.h"
#include "game/screens/text_draw.h"

namespace Qorlu {

namespace {
// The text window's width and top; it and the lines under it are centred
// on the parchment, as the OK button below them. The lines vanish this far
// above the button, so that none seems to run on under it.
constexpr int kTextWindowWidth = 480, kTextWindowTop = 17, kClearAboveButton = 24;
constexpr int kButtonMargin = 20;
}  // namespace

CCreditsDialog::CCreditsDialog(Image* background, std::vector<std::wstring> creditLines)
    : CPaperDialog(background, kDialogCredits), lines(std::move(creditLines)), scroll(int(lines.size()), height) {
    ButtonWidget* ok = AddImageButton(kOkButton, "images/mainmenu/credits_menuparts/button_ok");
    ok->SetBounds(width / 2 - ok->width / 2, height - ok->height - kButtonMargin, ok->width, ok->height);
    textWindow = Rect((width - kTextWindowWidth) / 2, kTextWindowTop, kTextWindowWidth,
                      ok->y - kClearAboveButton - kTextWindowTop);
}

CCreditsDialog* CCreditsDialog::Open() {
    auto* dialog = new CCreditsDialog(gApp->GetCachedImage(kBackground), LoadCredits(gApp->Localized(kCreditsPath)));
    dialog->Present();
    return dialog;
}

void CCreditsDialog::DrawContent(Graphics* g) {
    Font* font = gApp->GetFont(kFontDialogs);
    g->PushState();
    const Rect& window = textWindow;
    g->ClipRect(window);
    for (size_t i = 0; i < lines.size(); ++i) {
        const float y = scroll.LineY(int(i));
        if (y < window.y - CreditsScroll::kLineHeight || y > window.y + window.height + CreditsScroll::kLineHeight)
            continue;
        DrawTextCentred(*g, font, lines[i], width / 2.0f, y, kInkOnPaper);
    }
    g->PopState();
}

void CCreditsDialog::OnPaperUpdate() {
    if (!Fade().IsShown()) return;
    scroll.Advance();
    Invalidate();
}

void CCreditsDialog::OnPaperButton(int id) {
    if (id != kOkButton) return;
    if (CBaseBoard* board = gApp->CurrentBoard()) board->OnCreditsClosed();
    Close();
}

void CCreditsDialog::OnKeyDown(int key) {
    // Escape closes like OK but lets the menu bring its buttons back at
    // once, through the options hook, without waiting for the fade.
    if (key == KEYCODE_ESCAPE && Fade().IsShown()) {
        if (CBaseBoard* board = gApp->CurrentBoard()) board->OnOptionsClosed();
        Close();
        return;
    }
    CPaperDialog::OnKeyDown(key);
}

void CCreditsDialog::WriteState(JsonWriter& json) const {
    WritePaperState(json);
    json.Field("lines", int(lines.size()));
    json.Field("position", double(scroll.Position()));
    WriteControl(json, "ok_button", FindButton(kOkButton));
}

}  // namespace Qorlu

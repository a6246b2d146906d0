// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/confirm_dialog.h"

#include <utility>

#include "framework/fonts/image_font.h"
#include "framework/widgets/button_widget.h"
#include "game/app/game_app.h"
#include "game/app/json_writer.h"
#include "game/screens/text_draw.h"

namespace Qorlu {

namespace {
constexpr const char* kParts = "images/mainmenu/profile_menuparts/";
std::string Part(const char* name) { return std::string(kParts) + name; }

constexpr int kButtonsY = 170;
constexpr int kFirstLineY = 90;
constexpr int kLineStep = 22;
constexpr const char* kStoneOver = "sounds/interface/010_stone_button_over";
constexpr const char* kStoneClick = "sounds/interface/011_stone_button_click";
}  // namespace

// The paper appears at once and uses the stone button sounds. Yes is centred at a quarter of the
// width and no at three quarters, both at y 170; on a 400-wide paper their centres fall at 100 and
// 300.
CConfirmDialog::CConfirmDialog(Image* background, std::vector<int> questionLines, std::function<void()> yes)
    : CPaperDialog(background, kDialogConfirm, PaperFade::Instant()),
      lines(std::move(questionLines)),
      onYes(std::move(yes)) {
    buttonOverSound = kStoneOver;
    buttonClickSound = kStoneClick;
    ButtonWidget* yesButton = AddImageButton(kYesButton, Part("button_yes"));
    ButtonWidget* noButton = AddImageButton(kNoButton, Part("button_no"));
    yesButton->SetBounds(width / 4 - yesButton->width / 2, kButtonsY, yesButton->width, yesButton->height);
    noButton->SetBounds(3 * width / 4 - noButton->width / 2, kButtonsY, noButton->width, noButton->height);
}

CConfirmDialog* CConfirmDialog::Ask(std::vector<int> lines, std::function<void()> onYes) {
    // Any earlier question still open is closed before the new one is built, because both would
    // carry the same kDialogConfirm id.
    if (gApp->IsDialogOpen(kDialogConfirm)) gApp->CloseDialog(kDialogConfirm);
    auto* dialog = new CConfirmDialog(gApp->GetCachedImage(kBackground), std::move(lines), std::move(onYes));
    dialog->Present();
    return dialog;
}

void CConfirmDialog::DrawContent(Graphics* g) {
    Font* font = gApp->GetFont(kFontDialogs);
    // The block of lines is centred around a three-line block. Three lines start at 90, two at 101
    // (90 + 22/2), one at 112, and four start 11 higher at 79, since (3 - 4) * 22 / 2 is -11.
    const int top = kFirstLineY + (3 - int(lines.size())) * kLineStep / 2;
    // Each line is given the paper's width less kTextInset on both sides. FontForLine may hand
    // back smallerFont, which the dialog keeps for such lines.
    const int room = width - 2 * kTextInset;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::wstring& line = gApp->GetText(lines[i]);
        DrawTextCentred(*g, FontForLine(font, smallerFont, line, room), line, width / 2.0f,
                        float(top + int(i) * kLineStep), kInkOnPaper);
    }
}

void CConfirmDialog::OnPaperButton(int id) {
    // Ids other than yes and no are ignored. Here the answer is only recorded; onYes waits for
    // OnFadedOut.
    if (id != kYesButton && id != kNoButton) return;
    answeredYes = id == kYesButton;
    Close();
}

// The answer runs once the question is gone, so that what it opens or
// loads never finds this dialog still registered.
void CConfirmDialog::OnFadedOut() {
    if (answeredYes && onYes) onYes();
}

void CConfirmDialog::WriteState(JsonWriter& json) const {
    // Besides the paper state, both buttons are written under fixed names, found again by their
    // ids.
    WritePaperState(json);
    WriteControl(json, "yes_button", FindButton(kYesButton));
    WriteControl(json, "no_button", FindButton(kNoButton));
}

}  // namespace Qorlu

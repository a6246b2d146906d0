// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/create_player_dialog.h"

#include "framework/app/key_codes.h"
#include "framework/fonts/image_font.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/button_widget.h"
#include "framework/widgets/edit_widget.h"
#include "game/app/game_app.h"
#include "game/app/ink_scope.h"
#include "game/app/json_writer.h"
#include "game/profiles/profile_manager.h"
#include "game/screens/text_draw.h"
#include "game/screens/user_manager_dialog.h"

namespace Qorlu {

namespace {
constexpr const char* kParts = "images/mainmenu/profile_menuparts/";
std::string Part(const char* name) { return std::string(kParts) + name; }

constexpr int kFieldY = 98;
constexpr int kButtonsY = 130;
constexpr int kButtonsInset = 40;
constexpr int kPromptY = 83;
constexpr const char* kStoneOver = "sounds/interface/010_stone_button_over";
constexpr const char* kStoneClick = "sounds/interface/011_stone_button_click";
}  // namespace

// The paper appears at once with the stone button sounds. The field is built before the OK button,
// and TextChanged touches both, so it runs only at the end, once both exist.
CCreateUserDialog::CCreateUserDialog(Image* background)
    : CPaperDialog(background, kDialogCreateUser, PaperFade::Instant()) {
    buttonOverSound = kStoneOver;
    buttonClickSound = kStoneClick;

    field = new EditWidget(kNameField, this);
    field->SetFont(InkCopy(gApp->GetFont(kFontSimple)).get());
    // The same limit is used by OnCharRefused to tell a full field apart from a letter that is not
    // allowed.
    field->maxChars = kMaxPlayerNameChars;
    field->SetColor(EditWidget::COLOR_TEXT, kInkOnPaper);
    field->SetBounds(0, kFieldY, kFieldWidth, kFieldHeight);
    AddControl(field);

    // OK gets down and disabled faces because it stays disabled while the name fails the check. It
    // sits kButtonsInset from the right edge, and cancel sits the same distance from the left.
    okButton = AddImageButton(kOkButton, Part("button_ok"), kFaceDown | kFaceDisabled);
    okButton->SetBounds(width - okButton->width - kButtonsInset, kButtonsY, okButton->width, okButton->height);
    ButtonWidget* cancel = AddImageButton(kCancelButton, Part("button_cancel"));
    cancel->SetBounds(kButtonsInset, kButtonsY, cancel->width, cancel->height);

    // The suggested name is selected, so that typing replaces it.
    field->SetText(gApp->GetText(kDefaultNameText));
    // The default name is judged at once, so the OK button and the prompt are right before the
    // first update.
    TextChanged();
}

// A letter the game's fonts cannot draw would leave a gap in the name on
// every screen that shows it. A font that draws no letter at all (its file
// failed to load) shows no name anyway: typing goes on by the letter rule.
bool CCreateUserDialog::AllowChar(int, wchar_t ch) {
    Font* font = gApp->GetFont(kFontSimple);
    const bool fontDraws = font->CharWidth(L'A') > 0;
    // A character must pass IsPlayerNameChar and, when the font draws at all, have a width above
    // zero.
    return IsPlayerNameChar(ch) && (!fontDraws || font->CharWidth(ch) > 0);
}

// The name field holds the focus, so Escape reaches the dialog through it.
bool CCreateUserDialog::AllowKey(int, int key) {
    // Every other key goes on to the field. Escape is handed to CPaperDialog::OnKeyDown and kept
    // from the field by returning false.
    if (key != KEYCODE_ESCAPE) return true;
    CPaperDialog::OnKeyDown(key);
    return false;
}

void CCreateUserDialog::OnCharRefused(int, wchar_t ch) {
    // A character that would be allowed, typed into a field already holding kMaxPlayerNameChars,
    // is reported as too long. Any other refusal is reported with the letters-only text.
    const bool full = IsPlayerNameChar(ch) && field->text.size() >= size_t(kMaxPlayerNameChars);
    refusalText = full ? kTooLongText : kOnlyLettersText;
    // The reason stays for 300 updates, counted down in OnPaperUpdate.
    refusalUpdates = kRefusalUpdates;
    Invalidate();
}

int CCreateUserDialog::PromptText() const {
    // A fresh refusal comes first, then a taken name, then an invalid one; otherwise the plain
    // prompt shows. An empty name therefore shows the plain prompt.
    if (refusalUpdates > 0) return refusalText;
    if (check == PlayerNameCheck::Taken) return kNameTakenText;
    return check == PlayerNameCheck::Invalid ? kOnlyLettersText : kPromptText;
}

// The field's text event tries to accept the name, just as OK does.
void CCreateUserDialog::OnEditText(int, const std::wstring&) { Accept(); }

void CCreateUserDialog::TextChanged() {
    // seenText records the text just judged, so OnPaperUpdate and Accept call this only when the
    // field's text differs from it.
    seenText = field->text;
    const int textWidth = TextWidth(gApp->GetFont(kFontSimple), field->text);
    // The field's left edge moves so its text is centred while its width stays 120; a 60-wide name
    // on a 300-wide paper puts the field at x 120.
    field->SetBounds((width - textWidth) / 2, kFieldY, kFieldWidth, kFieldHeight);
    check = CheckPlayerName(gApp->Profiles(), field->text);
    // OK is enabled only while the check is Acceptable.
    okButton->SetDisabled(check != PlayerNameCheck::Acceptable);
    Invalidate();
}

void CCreateUserDialog::OnPaperUpdate() {
    if (field->text != seenText) TextChanged();
    // When the refusal time runs out, the prompt is redrawn so the regular text shows again.
    if (refusalUpdates > 0 && --refusalUpdates == 0) Invalidate();
}

void CCreateUserDialog::DrawContent(Graphics* g) {
    const std::wstring& prompt = gApp->GetText(PromptText());
    Font* font = FontForLine(gApp->GetFont(kFontSimpleSmall), smallerPromptFont, prompt, width - 2 * kTextInset);
    DrawTextCentred(*g, font, prompt, width / 2.0f, kPromptY, kInkOnPaper);
}

void CCreateUserDialog::Accept() {
    // The field may have changed since the last update.
    if (field->text != seenText) TextChanged();
    // Nothing is created for a name that fails the check, nor while the paper is not fully shown.
    if (check != PlayerNameCheck::Acceptable || !Fade().IsShown()) return;
    gApp->Profiles().AddProfile(field->text);
    Close();
    // After the profile is added and this dialog starts closing, an open player manager, found by
    // its id, is told to Refresh.
    if (auto* manager = dynamic_cast<CUserManagerDialog*>(gApp->FindDialog(kDialogUserManager))) manager->Refresh();
}

void CCreateUserDialog::OnPaperButton(int id) {
    if (id == kOkButton)
        Accept();
    else if (id == kCancelButton)
        Close();
}

void CCreateUserDialog::WriteState(JsonWriter& json) const {
    // kChecks is indexed by the check's integer value to write its name.
    static const char* const kChecks[] = {"acceptable", "empty", "invalid", "taken"};
    WritePaperState(json);
    json.Field("name", field->text);
    json.Field("name_check", kChecks[int(check)]);
    json.Field("prompt_text", PromptText());
    WriteControl(json, "name_field", field);
    WriteControl(json, "ok_button", okButton);
    WriteControl(json, "cancel_button", FindButton(kCancelButton));
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop_screens/caption_button.h"

#include "framework/fonts/image_font.h"
#include "framework/widgets/button_widget.h"
#include "game/app/game_app.h"
#include "game/app/text_fit.h"
#include "game/screens/image_button.h"

namespace Qorlu {

namespace {

// As the game's painted wooden buttons write their words.
constexpr Color kCaptionColour = Color(255, 244, 208);
// The label's colour while the pointer is over the button.
constexpr Color kCaptionOverColour = Color(255, 255, 255);
// The greyed label of a button that cannot be used, set by EnableCaptionButton.
constexpr Color kCaptionDisabledColour = Color(140, 140, 140);

}  // namespace

ButtonWidget* MakeCaptionButton(int id, ButtonListener* listener, const std::wstring& caption, int x, int y) {
    ButtonWidget* button = MakeImageButton(id, listener, kCaptionButtonPicture, kFaceDown | kFaceDisabled);
    button->SetColor(ButtonWidget::COLOR_LABEL, kCaptionColour);
    button->SetColor(ButtonWidget::COLOR_LABEL_OVER, kCaptionOverColour);
    // The button keeps the width and height MakeImageButton gave it; only its place is set.
    // SetCaption then fits the words to that width.
    button->SetBounds(x, y, button->width, button->height);
    SetCaption(*button, caption);
    return button;
}

void SetCaption(ButtonWidget& button, const std::wstring& caption) {
    std::unique_ptr<Font> smaller;
    // The caption must fit the button's width less kCaptionInset at each end. When FontForLine
    // gives no font, the button keeps the font it had.
    Font* font = FontForLine(gApp->GetFont(kFontSimpleSmall), smaller, caption, button.width - 2 * kCaptionInset);
    if (font) button.SetFont(font);
    button.label = caption;
}

void EnableCaptionButton(ButtonWidget& button, bool enabled) {
    button.SetDisabled(!enabled);
    // Only the plain label colour changes; the over colour stays white.
    button.SetColor(ButtonWidget::COLOR_LABEL, enabled ? kCaptionColour : kCaptionDisabledColour);
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/image_button.h"

#include "framework/graphics/memory_image.h"
#include "framework/widgets/button_widget.h"
#include "game/app/game_app.h"

namespace Qorlu {

ButtonWidget* MakeImageButton(int id, ButtonListener* listener, const std::string& path, int faces) {
    // The caller owns the returned button; the hall of fame board deletes its button in its
    // destructor.
    auto* button = new ButtonWidget(id, listener);
    SetButtonImages(*button, path, faces);
    return button;
}

void SetButtonImages(ButtonWidget& button, const std::string& path, int faces) {
    button.buttonImage = gApp->GetCachedImage(path);
    button.overImage = gApp->GetCachedImage(path + "_over");
    // "_over" is always requested, while "_down" and "_disabled" are requested only when their bit
    // is set in faces; otherwise those faces stay null.
    button.downImage = faces & kFaceDown ? gApp->GetCachedImage(path + "_down") : nullptr;
    button.disabledImage = faces & kFaceDisabled ? gApp->GetCachedImage(path + "_disabled") : nullptr;
    const Image* face = button.buttonImage;
    // The button keeps its position and takes the normal picture's size; a missing picture gives 0
    // by 0.
    button.SetBounds(button.x, button.y, face ? face->GetWidth() : 0, face ? face->GetHeight() : 0);
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's picture buttons: a normal image with "_over" beside it, and
// "_down" and "_disabled" images where the button has them, all from the
// application's picture cache, sized to the normal image.

#include <string>

namespace Qorlu {

class ButtonListener;
class ButtonWidget;

// Which faces beyond the normal and "_over" images a button has.
enum ButtonFaces : int {
    kFacesOver = 0,
    kFaceDown = 1,
    kFaceDisabled = 2,
};

ButtonWidget* MakeImageButton(int id, ButtonListener* listener, const std::string& path, int faces = kFaceDown);
// Gives an existing button the pictures of another path (its size follows).
void SetButtonImages(ButtonWidget& button, const std::string& path, int faces = kFaceDown);

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The workshop's buttons: a plain wooden button of the game's look with its
// words written on it in the player's language, in the font that fits.

#include <memory>
#include <string>

namespace Qorlu {

class ButtonListener;
class ButtonWidget;
class Font;

inline constexpr const char* kCaptionButtonPicture = "images/mainmenu/workshop_menuparts/button";
// The words keep this far clear of the button's rounded ends.
inline constexpr int kCaptionInset = 6;

// A new button at (x, y) whose caption is `caption`; the caller owns it.
ButtonWidget* MakeCaptionButton(int id, ButtonListener* listener, const std::wstring& caption, int x, int y);
// Writes another caption on the button, shrunk to the smaller font where
// it is too wide for it.
void SetCaption(ButtonWidget& button, const std::wstring& caption);
// A button that cannot be used now shows its words greyed, as its face is.
void EnableCaptionButton(ButtonWidget& button, bool enabled);

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A paper hint that slides in at the top of the field while a spell waits
// for the player (change basket, hammer, key). Its value is both the slide
// and the opacity: it runs from -300 (out, with a pause before it shows
// again) to 255 (fully in), and the panel shows while it is above 0.

#include <string>

namespace Qorlu {

class Font;
class Graphics;
class Image;

class HintPanel {
public:
    static constexpr float kStep = 3.0f;
    static constexpr float kOut = -300.0f;
    static constexpr float kIn = 255.0f;

    // One update towards in or out; true when the panel has just become
    // visible (the moment its paper sound plays).
    bool Slide(bool in);
    float Value() const { return value; }
    bool IsShown() const { return value > 0; }

    // The frame centred at the top of the window, the text wrapped and
    // centred inside it.
    void Draw(Graphics* g, Image* frame, Font* font, const std::wstring& text) const;

private:
    float value = kOut;
};

}  // namespace Qorlu

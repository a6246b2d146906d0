// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A short text that rises over the field and fades: points, "ice against
// ice", a lost coin. The text "dec_life" stands for the lost-life picture.

#include <string>

namespace Qorlu {

class Font;
class Graphics;
class Image;

class FloatingText {
public:
    static constexpr float kFadeInEnd = 0.7f;
    static constexpr float kFadeOutStart = 1.3f;
    static constexpr float kLifetime = 2.0f;
    static constexpr float kRisePerUpdate = 0.5f;
    static inline const std::wstring kLostLife = L"dec_life";

    // A negative start time delays the text.
    FloatingText(float x, float y, std::wstring text, float startTime = 0.0f);

    // One update; false once the text has gone.
    bool Update();
    // 0..1 by the time.
    float Opacity() const;
    void Draw(Graphics* g, Font* font, Image* lostLifeImage, float shakeX, float shakeY) const;

    float X() const { return x; }
    float Y() const { return y; }
    float Time() const { return time; }
    const std::wstring& Text() const { return text; }

private:
    float x, y;
    std::wstring text;
    float time;
};

}  // namespace Qorlu

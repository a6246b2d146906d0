// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/typewriter_fade.h"

#include <algorithm>

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "game/app/ink_scope.h"

namespace Qorlu {

// Dividing the length by 30 characters per second gives the time: a 60-character text takes 2
// seconds, and an empty text takes 0, which TypewriterLimit counts as already written.
float TypewriterDuration(const std::wstring& text) { return float(text.size()) / kTypewriterCharactersPerSecond; }

// Turns the elapsed share of the duration into a character count: 120 characters after 1 of 4
// seconds is 25%, so the limit is 30.
int TypewriterLimit(int characterCount, float writtenTime, float duration) {
    float percent = 100.0f;
    // The clamp keeps the limit between 0 and characterCount; past the duration it equals
    // characterCount, one past the last index, so every character stands in full.
    if (duration > 0.0f) percent = std::clamp(writtenTime * 100.0f / duration, 0.0f, 100.0f);
    return int(float(characterCount) * percent / 100.0f);
}

int TypewriterAlpha(int index, int limit, int tail) {
    if (index <= limit) return 255;
    // This test runs before the division, so a tail of 0 sends every index past the limit here and
    // never divides by zero.
    if (index > limit + tail) return 0;
    // Integer division as in the tail's design: 230, 204, ... down to 0.
    return std::max(0, 255 + (limit - index) * 255 / tail);
}

void DrawTypewriter(Graphics& g, Font& font, const TypewriterLayout& layout, float x, float y, float lineSpacing,
                    int limit, const Color& colour, int tail) {
    const InkScope ink(&font, colour);
    g.PushState();
    g.SetFont(&font);
    float baseline = y;
    for (const TypewriterLine& line : layout.Lines()) {
        for (const TypewriterWord& word : line.words) {
            // Words come in source order, so once a word starts past the fading tail no later one
            // can show. Returning early still pops the pushed state.
            if (word.firstIndex > limit + tail) {
                g.PopState();
                return;
            }
            float cx = x + word.x;
            for (size_t k = 0; k < word.text.size(); ++k) {
                const wchar_t ch = word.text[k];
                // The fade is scaled by the colour's own alpha: a tail step of 230 with a colour
                // alpha of 128 gives 115.
                const int alpha = TypewriterAlpha(word.firstIndex + int(k), limit, tail) * colour.alpha / 255;
                if (alpha > 0) {
                    g.SetColor(Color(colour.red, colour.green, colour.blue, alpha));
                    g.DrawString(std::wstring(1, ch), cx, baseline);
                }
                // The pen advances even over unseen characters, so each character keeps the x the
                // layout measured for it.
                cx += float(font.CharWidth(ch));
            }
        }
        baseline += lineSpacing;
    }
    g.PopState();
}

}  // namespace Qorlu

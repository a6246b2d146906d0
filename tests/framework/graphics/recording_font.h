// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A font with fixed advances that records what it is asked to draw.

#include <string>
#include <vector>

#include "framework/graphics/font.h"

namespace Qorlu::Testing {

// Stands in for a real font in tests: widths come from a fixed advance and each DrawString call is
// stored in calls instead of painting, so tests can compare which text went where and in what
// colour.
class RecordingFont : public Font {
public:
    struct Call {
        std::wstring text;
        int x;
        int y;
        Color color;
    };

    // Ascent 8 less padding 1 puts the first baseline 7 below the top of a wrapped box, which the
    // text tests count on.
    explicit RecordingFont(int advance = 10) : advance(advance) {
        ascent = 8;
        ascentPadding = 1;
        height = 12;
        lineSpacingOffset = 2;  // line spacing 14, descent 4
    }

    // Sums CharWidthKern over the characters, passing each one's predecessor, with 0 before the
    // first.
    int StringWidth(const std::wstring& text) override {
        int w = 0;
        wchar_t prev = 0;
        for (wchar_t c : text) {
            w += CharWidthKern(c, prev);
            prev = c;
        }
        return w;
    }
    // An 'i' takes half the advance, 5 with the default 10, so seven of them fill exactly 35
    // pixels.
    int CharWidth(wchar_t c) override { return c == L'i' ? advance / 2 : advance; }

    void DrawString(Graphics*, int x, int y, const std::wstring& text, const Color& color, const Rect&) override {
        calls.push_back({text, x, y, color});
    }
    void DrawString(Graphics* g, float x, float y, const std::wstring& text, const Color& color,
                    const Rect& clip) override {
        // The int conversion truncates toward zero, so 2.7 records as 2 and -2.7 as -2.
        DrawString(g, int(x), int(y), text, color, clip);
    }
    Font* Duplicate() override { return new RecordingFont(*this); }

    // Puts '|' after each recorded text, so "ab" then "cd" gives "ab|cd|"; with no calls the
    // result is empty.
    std::wstring Lines() const {
        std::wstring out;
        for (const Call& c : calls) out += c.text + L"|";
        return out;
    }

    int advance;
    std::vector<Call> calls;
};

}  // namespace Qorlu::Testing

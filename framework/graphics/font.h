// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Abstract font: metrics, measuring and drawing of wide text. Image fonts and
// system fonts derive from it; Graphics::DrawString hands text to it.

#include <string>

#include "framework/graphics/geometry.h"

namespace Qorlu {

class Graphics;

class Font {
public:
    virtual ~Font() = default;

    virtual int GetAscent() { return ascent; }
    virtual int GetAscentPadding() { return ascentPadding; }
    virtual int GetDescent() { return height - ascent; }
    virtual int GetHeight() { return height; }
    virtual int GetLineSpacingOffset() { return lineSpacingOffset; }
    virtual int GetLineSpacing() { return height + lineSpacingOffset; }

    virtual int StringWidth(const std::wstring&) { return 0; }
    virtual int CharWidth(wchar_t ch) { return StringWidth(std::wstring(1, ch)); }
    virtual int CharWidthKern(wchar_t ch, wchar_t /*prev*/) { return CharWidth(ch); }

    // y is the baseline.
    virtual void DrawString(Graphics*, int /*x*/, int /*y*/, const std::wstring&, const Color&, const Rect& /*clip*/) {}
    virtual void DrawString(Graphics*, float /*x*/, float /*y*/, const std::wstring&, const Color&,
                            const Rect& /*clip*/) {}

    virtual Font* Duplicate() = 0;

    int ascent = 0;
    int ascentPadding = 0;
    int height = 0;
    int lineSpacingOffset = 0;
};

}  // namespace Qorlu

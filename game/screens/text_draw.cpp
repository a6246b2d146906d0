// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/text_draw.h"

#include "framework/fonts/image_font.h"
#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "game/app/ink_scope.h"

namespace Qorlu {

int TextWidth(Font* font, const std::wstring& text) { return font ? font->StringWidth(text) : 0; }

std::vector<std::wstring> FitLines(Font* font, const std::wstring& text, int width) {
    if (!font) return {text};
    std::vector<std::wstring> lines;
    std::wstring line;
    size_t at = 0;
    while (at < text.size()) {
        const size_t space = text.find(L' ', at);
        const std::wstring word = text.substr(at, space == std::wstring::npos ? std::wstring::npos : space - at);
        at = space == std::wstring::npos ? text.size() : space + 1;
        if (word.empty()) continue;
        const std::wstring longer = line.empty() ? word : line + L' ' + word;
        if (!line.empty() && font->StringWidth(longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

Font* FontThatFits(Font* font, std::unique_ptr<Font>& smaller, const std::wstring& text, int width) {
    if (!font) return font;
    bool fits = true;
    for (const std::wstring& line : FitLines(font, text, width)) fits = fits && font->StringWidth(line) <= width;
    if (fits) return font;
    if (!smaller) {
        smaller.reset(font->Duplicate());
        if (auto* image = dynamic_cast<ImageFont*>(smaller.get())) image->SetScale(kSmallerTextScale);
    }
    return smaller.get();
}

void DrawTextAt(Graphics& g, Font* font, const std::wstring& text, float x, float y, const Color& colour) {
    if (!font) return;
    const InkScope ink(font, colour);
    g.PushState();
    g.SetFont(font);
    g.SetColor(colour);
    g.DrawString(text, x, y);
    g.PopState();
}

void DrawTextCentred(Graphics& g, Font* font, const std::wstring& text, float centreX, float y, const Color& colour) {
    DrawTextAt(g, font, text, centreX - float(TextWidth(font, text)) / 2.0f, y, colour);
}

void DrawTextRight(Graphics& g, Font* font, const std::wstring& text, float x, float y, const Color& colour) {
    DrawTextAt(g, font, text, x - float(TextWidth(font, text)), y, colour);
}

}  // namespace Qorlu

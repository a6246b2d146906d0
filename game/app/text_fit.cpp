// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/text_fit.h"

#include "framework/fonts/image_font.h"
#include "framework/graphics/font.h"

namespace Qorlu {

int TextWidth(Font* font, const std::wstring& text) { return font ? font->StringWidth(text) : 0; }

std::vector<std::wstring> FitLines(Font* font, const std::wstring& text, int width) {
    if (!font) return {text};
    std::vector<std::wstring> lines;
    std::wstring line;
    size_t at = 0;
    // Splits at single spaces. Runs of spaces give empty words, which are skipped, so they shrink
    // to one space.
    while (at < text.size()) {
        const size_t space = text.find(L' ', at);
        const std::wstring word = text.substr(at, space == std::wstring::npos ? std::wstring::npos : space - at);
        at = space == std::wstring::npos ? text.size() : space + 1;
        if (word.empty()) continue;
        const std::wstring longer = line.empty() ? word : line + L' ' + word;
        // A word that would make the line too wide starts a new line. With width 100, a line "ab
        // cd" 80 wide plus "ef" measuring 110 ends there. A word on an empty line is always taken,
        // so an overwide word stands alone.
        if (!line.empty() && font->StringWidth(longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    // Empty or all-space text still gives one empty line.
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

Font* SmallerFont(Font* font, std::unique_ptr<Font>& smaller) {
    if (!font) return font;
    if (!smaller) {
        // The copy is made once and cached in `smaller`. Only an ImageFont gets scaled; any other
        // kind stays as a copy at full size.
        smaller.reset(font->Duplicate());
        if (auto* image = dynamic_cast<ImageFont*>(smaller.get())) image->SetScale(kSmallerTextScale);
    }
    return smaller.get();
}

Font* FontThatFits(Font* font, std::unique_ptr<Font>& smaller, const std::wstring& text, int width) {
    if (!font) return font;
    bool fits = true;
    // After wrapping, only a line holding one overwide word can fail. In that case the whole text
    // goes to the smaller copy, which is not measured again.
    for (const std::wstring& line : FitLines(font, text, width)) fits = fits && font->StringWidth(line) <= width;
    return fits ? font : SmallerFont(font, smaller);
}

Font* FontForLine(Font* font, std::unique_ptr<Font>& smaller, const std::wstring& text, int width) {
    // No wrapping here: the whole text is measured as one line.
    return !font || font->StringWidth(text) <= width ? font : SmallerFont(font, smaller);
}

}  // namespace Qorlu

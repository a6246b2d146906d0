// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/typewriter_layout.h"

#include "framework/graphics/font.h"

namespace Qorlu {

namespace {

// Gives the words of a finished line their x; `widths` are the words'
// widths without their spaces.
void PlaceWords(TypewriterLine& line, const std::vector<float>& widths, float spaceWidth, float width, bool stretch) {
    const size_t n = line.words.size();
    float gap = 0;
    if (stretch && n > 1) {
        float used = spaceWidth * float(n - 1);
        for (float w : widths) used += w;
        gap = (width - used) / float(n - 1);
    }
    float x = 0;
    for (size_t i = 0; i < n; ++i) {
        line.words[i].x = x;
        x += widths[i] + spaceWidth + gap;
    }
}

}  // namespace

float CharacterWidths(Font& font, const std::wstring& text) {
    float width = 0;
    for (wchar_t ch : text) width += float(font.CharWidth(ch));
    return width;
}

TypewriterLayout::TypewriterLayout(Font& font, const std::wstring& text, float width, bool justify)
    : characterCount(int(text.size())) {
    const float spaceWidth = float(font.CharWidth(L' '));
    TypewriterLine line;
    std::vector<float> widths;
    float lineWidth = 0;  // the words so far, each with the space after it

    auto finishLine = [&](bool paragraphEnd) {
        line.paragraphEnd = paragraphEnd;
        PlaceWords(line, widths, spaceWidth, width, justify && !paragraphEnd);
        lines.push_back(std::move(line));
        line = TypewriterLine();
        widths.clear();
        lineWidth = 0;
    };

    size_t start = 0;
    for (;;) {
        size_t end = text.find_first_of(L" \n", start);
        if (end == std::wstring::npos) end = text.size();
        if (end > start) {
            std::wstring word = text.substr(start, end - start);
            const float w = CharacterWidths(font, word);
            if (!line.words.empty() && lineWidth + w > width) finishLine(false);
            line.words.push_back(TypewriterWord{std::move(word), int(start), 0});
            widths.push_back(w);
            lineWidth += w + spaceWidth;
        }
        // Two line feeds in a row leave an empty line between paragraphs.
        if (end < text.size() && text[end] == L'\n') finishLine(true);
        if (end >= text.size()) break;
        start = end + 1;
    }
    if (!line.words.empty()) finishLine(true);
}

}  // namespace Qorlu

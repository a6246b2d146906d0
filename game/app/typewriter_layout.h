// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines of a paragraph text as the story and dialog boxes write it out:
// filled word by word, optionally justified to the full width. Every word
// remembers where it starts in the source text, so that the typewriter can
// count characters over the whole text while drawing line by line.
//
// Widths are sums of the font's character widths: the text is drawn one
// character at a time, and measuring it the same way keeps a justified
// line's last character exactly on the right edge.

#include <string>
#include <vector>

namespace Qorlu {

class Font;

struct TypewriterWord {
    std::wstring text;   // without the space after it
    int firstIndex = 0;  // of its first character in the source text
    float x = 0;         // from the line's left edge
};

struct TypewriterLine {
    std::vector<TypewriterWord> words;
    // Ended by a line feed or by the end of the text; never stretched.
    bool paragraphEnd = false;
};

class TypewriterLayout {
public:
    TypewriterLayout() = default;
    // Lines no wider than `width` (a line exactly that wide keeps its last
    // word); a word wider than the whole line stands on a line of its own.
    // With `justify`, lines that do not end a paragraph get equal extra
    // gaps between their words so that they fill the width.
    TypewriterLayout(Font& font, const std::wstring& text, float width, bool justify);

    const std::vector<TypewriterLine>& Lines() const { return lines; }
    // Characters of the source text, spaces and line feeds included.
    int CharacterCount() const { return characterCount; }

private:
    std::vector<TypewriterLine> lines;
    int characterCount = 0;
};

// The sum of the font's character widths.
float CharacterWidths(Font& font, const std::wstring& text);

}  // namespace Qorlu

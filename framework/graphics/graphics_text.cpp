// SPDX-License-Identifier: GPL-3.0-or-later
// Text layout on top of the font: colour escapes and word wrapping.
#include <algorithm>

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"

namespace Qorlu {
namespace {

constexpr int kEscapeLength = 8;  // "^", six characters, "^"

int HexDigit(wchar_t c) {
    // Any character that is not a hex digit reads as 0, so "^12zz56^" gives red 0x12, green 0,
    // blue 0x56.
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return 0;
}

// A packed colour whose alpha byte is 0 stands for an opaque one: callers
// clear the byte of opaque colours so that opaque white is not -1.
Color UnpackOldColor(int packed) {
    Color c = Color::FromPacked(uint32_t(packed));
    // As a result, an alpha of 0 can never come back through "^oldclr^".
    if (c.alpha == 0) c.alpha = 255;
    return c;
}

}  // namespace

int Graphics::WriteString(const std::wstring& text, int x, int y, int width, int justify, bool draw, int offset,
                          int length, int oldColor) {
    if (!font) return 0;
    // -1 means the colour at call time, packed with its alpha.
    if (oldColor == -1) oldColor = int(color.ToPacked());
    // Measures the same slice left-aligned without drawing, then shifts. A width of 100 and a
    // measured 37 move x by 31 when centred, or 63 when right-aligned.
    if (draw && (justify == JUSTIFY_CENTER || justify == JUSTIFY_RIGHT)) {
        int measured = WriteString(text, x, y, width, JUSTIFY_LEFT, false, offset, length, oldColor);
        x += justify == JUSTIFY_CENTER ? (width - measured) / 2 : width - measured;
    }

    int size = int(text.size());
    int begin = std::clamp(offset, 0, size);
    // A negative or overlong length runs to the end: size 10, offset 4 and length 20 give end =
    // 10.
    int end = (length < 0 || length > size - begin) ? size : begin + length;
    std::wstring pending;
    int pen = 0;
    // Each run of text in one colour is drawn at the pen and then advances it by its measured
    // width.
    auto flush = [&]() {
        if (pending.empty()) return;
        if (draw) DrawString(pending, x + pen, y);
        pen += font->StringWidth(pending);
        pending.clear();
    };

    for (int i = begin; i < end; ++i) {
        wchar_t ch = text[size_t(i)];
        // With colour escapes off, carets are plain text.
        if (ch != L'^' || !writeColoredString) {
            pending += ch;
            continue;
        }
        if (i + 1 < end && text[size_t(i) + 1] == L'^') {
            pending += L'^';
            ++i;
            continue;
        }
        // Eight characters are needed before end. Otherwise the rest of the slice is dropped, and
        // only the text already pending is drawn.
        if (i + kEscapeLength > end) break;  // a cut-off escape ends the text
        std::wstring code = text.substr(size_t(i) + 1, 6);
        Color next;
        if (code == L"oldclr") {
            next = UnpackOldColor(oldColor);
        } else {
            // The escape sets only red, green and blue; the alpha stays that of the current
            // colour.
            next = Color(HexDigit(code[0]) * 16 + HexDigit(code[1]), HexDigit(code[2]) * 16 + HexDigit(code[3]),
                         HexDigit(code[4]) * 16 + HexDigit(code[5]), color.alpha);
        }
        // Flushes first, so the text before the escape keeps the old colour.
        flush();
        // Only drawing changes the colour. The change outlasts the call, and WrapText restores the
        // original afterwards.
        if (draw) SetColor(next);
        // Together with the loop's own step, this skips all eight characters of the escape.
        i += kEscapeLength - 1;
    }
    flush();
    return pen;
}

int Graphics::WriteWordWrapped(const Rect& rect, const std::wstring& text, int lineSpacing, int justify,
                               int* maxWidth) {
    return WrapText(rect, text, lineSpacing, justify, maxWidth, true);
}

int Graphics::GetWordWrappedHeight(int width, const std::wstring& text, int lineSpacing) {
    // Measures only: the width drives wrapping, and with draw false the colour is never changed.
    return WrapText(Rect(0, 0, width, 0), text, lineSpacing, JUSTIFY_LEFT, nullptr, false);
}

std::vector<WrappedLine> Graphics::WordWrapLines(int width, const std::wstring& text) const {
    std::vector<WrappedLine> lines;
    if (!font) return lines;
    const int size = int(text.size());
    int lineStart = 0;
    int breakAt = -1;  // last space of the line
    int lineWidth = 0;
    wchar_t previous = 0;
    int pos = 0;
    while (pos < size) {
        const int charStart = pos;
        const wchar_t ch = text[size_t(pos)];
        // Escapes take no width. "^^" moves past its second caret and then measures a single
        // caret.
        if (ch == L'^' && writeColoredString) {
            if (pos + 1 < size && text[size_t(pos) + 1] == L'^') {
                ++pos;  // "^^" measures as one caret
            } else {
                pos += kEscapeLength;
                continue;
            }
        }
        // The line break is left out of the line; the next line starts just after it.
        if (ch == L'\n') {
            lines.push_back({lineStart, charStart - lineStart, false});
            lineStart = pos + 1;
            breakAt = -1;
            lineWidth = 0;
            previous = 0;
            pos = lineStart;
            continue;
        }
        // Recorded before the width test, so a space that overflows is still where the line
        // breaks.
        if (ch == L' ') breakAt = charStart;
        // Kerned against the previous character; previous is reset at each line start, so every
        // line's first character is unkerned.
        lineWidth += font->CharWidthKern(ch, previous);
        previous = ch;
        if (lineWidth > width) {
            int next;
            if (breakAt >= 0) {
                // "ab cd" overflowing at 'c' gives the line "ab", and the next line starts at 'c'
                // after the spaces are skipped.
                lines.push_back({lineStart, breakAt - lineStart, false});
                next = breakAt + 1;
                while (next < size && text[size_t(next)] == L' ') ++next;
            } else {
                // The line breaks before the overflowing character. If that character is the first
                // on the line, it is taken anyway, so every line holds at least one character.
                next = charStart > lineStart ? charStart : pos + 1;  // at least one character per line
                // A break inside a word cuts it, unless a space follows.
                const bool cut = next < size && text[size_t(next)] != L' ' && text[size_t(next)] != L'\n';
                lines.push_back({lineStart, next - lineStart, cut});
            }
            lineStart = next;
            pos = next;
            breakAt = -1;
            lineWidth = 0;
            previous = 0;
            continue;
        }
        ++pos;
    }
    // The rest is the last line; a text ending in a line break (or an empty
    // text) gets an empty one.
    if (lineStart < size)
        lines.push_back({lineStart, size - lineStart, false});
    else if (size == 0 || text.back() == L'\n')
        lines.push_back({size, 0, false});
    // Lines are returned in text order.
    return lines;
}

int Graphics::WrapText(const Rect& rect, const std::wstring& text, int lineSpacing, int justify, int* maxWidth,
                       bool draw) {
    if (!font) return 0;
    Color original = color;
    int oldColor = int(original.ToPacked());
    // An opaque colour has its alpha byte cleared, so it never packs to -1. WriteString would read
    // -1 as whatever colour earlier escapes had left.
    if (original.alpha == 255) oldColor &= 0x00FFFFFF;
    if (lineSpacing == -1) lineSpacing = font->GetLineSpacing();

    // The baseline is kept relative to rect.y and advances for every line, including the skipped
    // empty one.
    int baseline = font->GetAscent() - font->GetAscentPadding();
    for (const WrappedLine& line : WordWrapLines(rect.width, text)) {
        const int y = rect.y + baseline;
        baseline += lineSpacing;
        // The empty line after a closing line break only takes its room.
        if (line.count == 0 && line.start == int(text.size())) continue;
        const int absoluteY = ToDestY(y);
        // Lines within one spacing of the clip are drawn; the rest are only measured, so maxWidth
        // still counts them.
        const bool visible =
            absoluteY >= clipRect.y - lineSpacing && absoluteY < clipRect.y + clipRect.height + lineSpacing;
        const int lineWidth =
            WriteString(text, rect.x, y, rect.width, justify, draw && visible, line.start, line.count, oldColor);
        if (maxWidth) *maxWidth = std::max(*maxWidth, lineWidth);
    }

    if (draw) SetColor(original);
    // The baseline has gone one spacing past the last line. With ascent 12, padding 2, spacing 16
    // and descent 4, three lines end at 58 + 4 - 16 = 46.
    return baseline + font->GetDescent() - lineSpacing;
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
// Text and number drawing helpers of Widget.

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/widgets/widget.h"

#include <algorithm>
#include <cstdlib>

namespace Qorlu {

// Centres the text horizontally in the widget's width and draws it with y as the baseline. The
// returned rectangle starts one ascent above y and is one font height tall. With no font it
// returns an empty rectangle at the centre. Example: a width of 200 and a text width of 60 give
// left = 70. Text wider than the widget gets a negative left.
Rect Widget::DrawCenteredText(Graphics* g, int y, const std::wstring& text) {
    Font* font = g->GetFont();
    if (!font) return Rect(width / 2, y, 0, 0);
    int textWidth = font->StringWidth(text);
    int left = (width - textWidth) / 2;
    g->DrawString(text, left, y);
    return Rect(left, y - font->GetAscent(), textWidth, font->GetHeight());
}

Rect Widget::DrawCenteredTextWithShadow(Graphics* g, int y, const std::wstring& text, const Color& color,
                                        const Color& shadowColor, const Point& shadowOffset) {
    Font* font = g->GetFont();
    if (!font) return Rect(width / 2, y, 0, 0);
    int textWidth = font->StringWidth(text);
    int left = (width - textWidth) / 2;
    // The shadow is drawn first so the text lands on top of it; the colour stays set to color
    // afterwards.
    g->SetColor(shadowColor);
    g->DrawString(text, left + shadowOffset.x, y + shadowOffset.y);
    g->SetColor(color);
    g->DrawString(text, left, y);
    // The rectangle grows to cover both copies. Example: an offset of (2, -3) keeps x at left,
    // moves the top up by 3, and adds 2 to the width and 3 to the height.
    return Rect(left + std::min(shadowOffset.x, 0), y - font->GetAscent() + std::min(shadowOffset.y, 0),
                textWidth + std::abs(shadowOffset.x), font->GetHeight() + std::abs(shadowOffset.y));
}

int Widget::DrawTextLine(Graphics* g, const std::wstring& text, int tx, int ty, int lineWidth, int justify, bool draw,
                         int offset, int length) {
    // Coloured-string escapes are turned on for this one call, and the caller's setting is put
    // back afterwards.
    bool escapes = g->GetWriteColoredString();
    g->SetWriteColoredString(true);
    int result = g->WriteString(text, tx, ty, lineWidth, justify, draw, offset, length, -1);
    g->SetWriteColoredString(escapes);
    return result;
}

int Widget::DrawWrappedText(Graphics* g, const Rect& rect, const std::wstring& text, int lineSpacing, int justify) {
    // Like DrawTextLine, the escape flag is forced on only while the wrapped text is written, then
    // restored.
    bool escapes = g->GetWriteColoredString();
    g->SetWriteColoredString(true);
    int result = g->WriteWordWrapped(rect, text, lineSpacing, justify, nullptr);
    g->SetWriteColoredString(escapes);
    return result;
}

int Widget::MeasureWrappedText(Graphics* g, int textWidth, const std::wstring& text, int lineSpacing) {
    // This leaves the escape flag as the caller set it, so the measured height follows that
    // setting.
    return g->GetWordWrappedHeight(textWidth, text, lineSpacing);
}

int Widget::CountDecimalDigits(int n) {
    int digits = 1;
    // Counts the powers of ten that are at most n; power is long long so it cannot overflow past
    // the int range. Zero or negative n gives 1; 1000 passes 10, 100 and 1000 and gives 4.
    for (long long power = 10; power <= n; power *= 10) ++digits;
    return digits;
}

void Widget::DrawNumberFromDigitStrip(Graphics* g, int n, int dx, int dy, Image* strip, int spacing) {
    if (!strip) return;
    // The strip is read as ten equal cells, one per digit from 0 to 9, left to right.
    const int cellWidth = strip->GetWidth() / 10;
    const int cellHeight = strip->GetHeight();
    const int digits = CountDecimalDigits(n);
    long long divisor = 1;
    // divisor starts at 10^(digits-1), for example 100 for 472, so the digits come out most
    // significant first.
    for (int i = 1; i < digits; ++i) divisor *= 10;
    for (; divisor >= 1; divisor /= 10) {
        int digit = static_cast<int>((n / divisor) % 10);
        // A copy of g carries the clip, so the caller's graphics keep their own clip.
        Graphics cell(*g);
        cell.ClipRect(dx, dy, cellWidth, cellHeight);
        // Shifting the strip left by digit cells puts that digit's cell under the clip at dx.
        cell.DrawImage(strip, dx - digit * cellWidth, dy);
        dx += cellWidth + spacing;
    }
}

}  // namespace Qorlu

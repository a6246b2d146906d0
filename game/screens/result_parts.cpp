// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/result_parts.h"

#include <cstdint>
#include <cwchar>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/button_widget.h"
#include "game/app/game_app.h"
#include "game/profiles/medal_marks.h"
#include "game/screens/text_draw.h"

namespace Qorlu {

void DrawResultText(Graphics& g, const std::wstring& text, float centreX, float y) {
    // Always uses the dialog font at full size, whatever the text's width; ResultLines shrinks the
    // font when needed.
    DrawTextCentred(g, gApp->GetFont(kFontDialogs), text, centreX, y, kInkOnPaper);
}

void ResultLines::Draw(Graphics& g, const std::wstring& text, float centreX, float y, int room) {
    // FontForLine picks the dialog font, or a smaller one kept in smaller, so that the line fits
    // in room.
    Font* font = FontForLine(gApp->GetFont(kFontDialogs), smaller, text, room);
    DrawTextCentred(g, font, text, centreX, y, kInkOnPaper);
}

Font* ResultLines::WrappedFont(const std::wstring& text, int room) {
    Font* font = gApp->GetFont(kFontDialogs);
    const std::vector<std::wstring> lines = FitLines(font, text, room);
    // The full-size font is kept only if the wrapped text takes at most kMostLines lines and no
    // line is wider than room.
    bool fits = int(lines.size()) <= kMostLines;
    for (const std::wstring& line : lines) fits = fits && TextWidth(font, line) <= room;
    return fits ? font : SmallerFont(font, smaller);
}

void ResultLines::DrawWrapped(Graphics& g, const std::wstring& text, float centreX, float y, int room) {
    Font* font = WrappedFont(text, room);
    // No font means nothing is drawn.
    if (!font) return;
    for (const std::wstring& line : FitLines(font, text, room)) {
        DrawTextCentred(g, font, line, centreX, y, kInkOnPaper);
        // Each further line goes down by the chosen font's line spacing.
        y += float(font->GetLineSpacing());
    }
}

// "Level %i" with 7 gives "Level 7"; "%%" gives "%". A trailing '%', or '%' before any other
// character, is copied as it stands.
std::wstring FormatWithNumber(const std::wstring& pattern, int number) {
    std::wstring out;
    out.reserve(pattern.size() + 8);
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == L'%' && i + 1 < pattern.size()) {
            const wchar_t next = pattern[i + 1];
            if (next == L'i' || next == L'd') {
                out += std::to_wstring(number);
                ++i;
                continue;
            }
            if (next == L'%') {
                out += L'%';
                ++i;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

std::wstring FormatMinutesSeconds(int seconds) {
    wchar_t text[32];
    // 125 seconds gives "2:05": minutes unpadded, seconds always two digits.
    std::swprintf(text, 32, L"%i:%.2i", seconds / 60, seconds % 60);
    return text;
}

namespace {
void PlaceCentredAt(const Widget& dialog, ButtonWidget* button, int centreX) {
    // The button's bottom stays kBottomButtonMargin above the dialog's bottom edge, centred on
    // centreX.
    button->SetBounds(centreX - button->width / 2, dialog.height - button->height - kBottomButtonMargin, button->width,
                      button->height);
}
}  // namespace

const char* PaperStageName(PaperFade::Stage stage) {
    switch (stage) {
        case PaperFade::Stage::Waiting: return "waiting";
        case PaperFade::Stage::Showing: return "showing";
        case PaperFade::Stage::Shown: return "shown";
        case PaperFade::Stage::Closing: return "closing";
        case PaperFade::Stage::Closed: break;
    }
    // Closed, like any value outside the listed cases, is reported as "closed".
    return "closed";
}

void PlaceBottomButton(const Widget& dialog, ButtonWidget* button) { PlaceCentredAt(dialog, button, dialog.width / 2); }

void PlaceBottomButtons(const Widget& dialog, ButtonWidget* left, ButtonWidget* right) {
    PlaceCentredAt(dialog, left, dialog.width / 4);
    // For a 400-wide dialog the two buttons are centred at x = 100 and x = 300.
    PlaceCentredAt(dialog, right, 3 * dialog.width / 4);
}

void DrawAwardIcons(Graphics& g, const std::vector<std::string>& marks, size_t count) {
    // Stops at count, at the end of the marks or at the last award slot, whichever comes first; a
    // mark with no icon path leaves its slot empty.
    for (size_t i = 0; i < count && i < marks.size() && i < size_t(kAwardSlotCount); ++i) {
        const std::string icon = AwardIconPath(marks[i]);
        if (icon.empty()) continue;
        if (Image* image = gApp->GetCachedImage(icon)) g.DrawImage(image, kAwardSlots[i].x, kAwardSlots[i].y);
    }
}

bool CountUp::Advance() {
    if (!IsRunning()) return false;
    ++ticks;
    // Returns true only on the update that reaches kUpdates, so the end is reported once.
    return ticks == kUpdates;
}

bool CountUp::Complete() {
    // Returns whether the count was still unfinished; it is then forced to its end, even if it had
    // not started.
    const bool wasRunning = !IsDone();
    started = true;
    ticks = kUpdates;
    return wasRunning;
}

// The product is taken in 64 bits so that large values do not overflow; halfway through, 1000 is
// shown as 500.
int CountUp::Shown(int value) const { return int(int64_t(value) * ticks / kUpdates); }

}  // namespace Qorlu

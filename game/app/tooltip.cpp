// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/tooltip.h"

#include <algorithm>

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "game/app/dialog_paper.h"
#include "game/app/ink_scope.h"
#include "game/app/paper_frame.h"
#include "game/app/paper_note.h"
#include "game/app/place_beside.h"
#include "game/app/text_fit.h"

namespace Qorlu {

namespace {
constexpr int kTitleBelowTop = 30;  // the title's baseline in the note
}  // namespace

void Tooltip::Update(const std::string& under, const Rect& area) {
    // Only the key and the area's position count; a change in size alone still counts as the same.
    const bool same = !under.empty() && under == key && area.x == spot.x && area.y == spot.y;
    if (same) {
        // Counts steady updates, capped so the count cannot grow without limit.
        rest = std::min(rest + 1, kRestUpdates);
    } else {
        rest = 0;
        // While the note is still visible, it keeps its old key and place and fades out beside its
        // old target.
        if (alpha == 0) {
            key = under;
            spot = area;
        }
    }
    // The note shows only after kRestUpdates steady updates; until then, or once the pointer
    // moves, alpha falls by kFadeStep per update.
    const bool shown = same && rest >= kRestUpdates;
    alpha = std::clamp(alpha + (shown ? kFadeStep : -kFadeStep), 0.0f, 255.0f);
    // Forgetting the key once the note has faded means that coming back to the same thing waits
    // the full rest again.
    if (alpha == 0 && under.empty()) key.clear();
}

void Tooltip::Hide() {
    key.clear();
    rest = 0;
    alpha = 0;
}

Rect Tooltip::NoteRect(Graphics& g, const TooltipLook& look, const TooltipWords& words) const {
    if (!look.frame) return Rect();
    const int w = look.frame->GetWidth();
    const Rect text = NoteTextRect(g, look.textFont, words.text, Rect(0, 0, w, 0));
    // The width is always the picture's. The height is the picture's, or more when the wrapped
    // text needs room between kTextTop and kTextBottom.
    const int h = std::max(look.frame->GetHeight(), kTextTop + text.height + kTextBottom);
    return PlaceBeside(spot, w, h, bounds);
}

void Tooltip::Draw(Graphics& g, const TooltipLook& look, const TooltipWords& words) const {
    if (alpha <= 0 || !look.frame) return;
    const Rect at = NoteRect(g, look, words);
    const int shown = int(alpha);
    g.PushState();
    // Colourising with white at the current alpha fades the frame picture along with the text.
    g.SetColorizeImages(true);
    g.SetColor(Color(255, 255, 255, shown));
    DrawPaperFrame(g, look.frame, at);
    g.PopState();
    // A null title font skips the title. A title too wide for the inset width is written in the
    // smaller copy.
    if (Font* font = FontForLine(look.titleFont, smallerTitle, words.title, at.width - 2 * kTitleInset)) {
        const Color ink = InkOnPaper(shown);
        const InkScope bare(font, ink);
        // Centred across the note: x = at.x + (note width − title width) / 2.
        const float x = float(at.x) + float(at.width - font->StringWidth(words.title)) / 2;
        font->DrawString(&g, x, float(at.y + kTitleBelowTop), words.title, ink, g.GetClipRect());
    }
    // The note's text area is the note less kTextTop and kTextBottom; DrawNote centres the text
    // inside it.
    DrawNote(g, look.textFont, words.text, Rect(at.x, at.y + kTextTop, at.width, at.height - kTextTop - kTextBottom),
             shown);
}

}  // namespace Qorlu

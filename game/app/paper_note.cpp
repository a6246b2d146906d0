// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/paper_note.h"

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "game/app/dialog_paper.h"
#include "game/app/ink_scope.h"

namespace Qorlu {

Rect NoteTextRect(Graphics& g, Font* font, const std::wstring& text, const Rect& frame) {
    // Without a font the result is an empty rect at the frame's top, inside the left margin.
    if (!font) return Rect(frame.x + kNoteMargin, frame.y, 0, 0);
    // Measuring needs the font set on the graphics; PushState and PopState give the caller back
    // its own state.
    g.PushState();
    g.SetFont(font);
    const int width = frame.width - 2 * kNoteMargin;
    const int height = g.GetWordWrappedHeight(width, text);
    g.PopState();
    // Centres the block in the frame's height. A frame 100 high with text 40 high puts the text 30
    // below the frame's top. Text taller than the frame starts above the frame.
    return Rect(frame.x + kNoteMargin, frame.y + (frame.height - height) / 2, width, height);
}

void DrawNote(Graphics& g, Font* font, const std::wstring& text, const Rect& frame, int alpha) {
    // A fully transparent note draws nothing.
    if (!font || alpha <= 0) return;
    const Rect at = NoteTextRect(g, font, text, frame);
    const InkScope ink(font, InkOnPaper(alpha));
    g.PushState();
    g.SetFont(font);
    g.SetColor(InkOnPaper(alpha));
    g.WriteWordWrapped(at, text, -1, JUSTIFY_CENTER);
    g.PopState();
}

}  // namespace Qorlu

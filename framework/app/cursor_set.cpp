// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/cursor_set.h"

#include <utility>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"

namespace Qorlu {

CursorSet::CursorSet(std::function<void(int kind)> showSystemCursor) : showSystemCursor(std::move(showSystemCursor)) {}

void CursorSet::SetDrawing(Drawing how) {
    drawing = how;
    Apply();
}

void CursorSet::SetKind(int newKind) {
    kind = newKind;
    Apply();
}

void CursorSet::SetPicture(int forKind, Image* picture) {
    if (forKind < 0 || forKind >= kCount) return;
    pictures[forKind] = picture;
    Apply();
}

void CursorSet::ForgetPictures() {
    for (Image*& picture : pictures) picture = nullptr;
    Apply();
}

void CursorSet::EnablePictures(bool on) {
    picturesEnabled = on;
    Apply();
}

Image* CursorSet::Picture() const {
    if (kind < 0 || kind >= kCount) return nullptr;
    // The program's own kind shows its picture even while pictures are off. With them off, kind 3
    // gets null, but kOwn gets its picture if one is set.
    return picturesEnabled || kind == kOwn ? pictures[kind] : nullptr;
}

Point CursorSet::PictureOrigin(const Image& picture, int mouseX, int mouseY) {
    // Integer halves: a 32×32 picture with the mouse at (100, 50) goes at (84, 34).
    return Point(mouseX - picture.GetWidth() / 2, mouseY - picture.GetHeight() / 2);
}

void CursorSet::SetMouseInWindow(bool inside) {
    mouseInWindow = inside;
    Apply();
}

void CursorSet::Close() {
    closed = true;
    Apply();
}

void CursorSet::MouseMoved() {
    // Only a composited picture needs a new present; a picture the program draws is moved by the
    // program.
    if (composited) changed = true;
}

void CursorSet::DrawOnto(MemoryImage& frame, Point mouse) const {
    Image* picture = composited ? Picture() : nullptr;
    if (!picture) return;
    const Point origin = PictureOrigin(*picture, mouse.x, mouse.y);
    Graphics g(&frame);
    g.DrawImage(picture, origin.x, origin.y);
}

void CursorSet::Apply() {
    const bool wasComposited = composited;
    // Kind 0 unless a case below chooses otherwise, including after Close.
    int systemKind = 0;
    composited = false;
    if (drawing == Drawing::ByProgram) {
        // The program draws its picture wherever the mouse is, inside the
        // window or not, until the window closes.
        if (!closed && Picture()) systemKind = kHidden;
    } else if (!closed && mouseInWindow) {
        // Inside the window, a picture is composited and the system cursor hidden. Without a
        // picture, the kind's system cursor shows, or kind 0 for a kind out of range.
        if (Picture()) {
            composited = true;
            systemKind = kHidden;
        } else if (kind >= 0 && kind < kCount) {
            systemKind = kind;
        }
    }
    // A composited picture that appears, stays or goes marks the frame for presenting again. The
    // window is told its cursor on every call, whether anything changed or not.
    if (composited || wasComposited) changed = true;
    if (showSystemCursor) showSystemCursor(systemKind);
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mouse cursor the program asks for: one of kCount kinds, each with an
// optional picture that stands in for the system's own cursor while
// pictures are on. The set decides what the window shows (a system cursor,
// or none while a picture is drawn in its place) and tells it at once,
// whenever the kind, a picture, the player's choice or the window changes.
//
// A picture is drawn either by the framework, composited onto the frame as
// it is presented, or by the program itself (the game draws its cursor in
// its widget tree, above the screen fade). Main thread only.

#include <functional>

#include "framework/graphics/geometry.h"

namespace Qorlu {

class Image;
class MemoryImage;

class CursorSet {
public:
    static constexpr int kCount = 13;
    // The system cursor that shows nothing.
    static constexpr int kHidden = 11;
    // The program's own cursor: its picture shows even while pictures are off.
    static constexpr int kOwn = 12;

    enum class Drawing {
        // The framework composites the picture onto each presented frame;
        // without one, the window shows the system cursor of the kind, and
        // only while the mouse is inside it.
        OntoFrame,
        // The program draws the picture itself; the window shows the arrow,
        // hidden while a picture stands in.
        ByProgram,
    };

    // `showSystemCursor` sets the window's own cursor to a kind (kHidden: none).
    explicit CursorSet(std::function<void(int kind)> showSystemCursor);

    void SetDrawing(Drawing how);

    void SetKind(int kind);
    int Kind() const { return kind; }
    // `picture` (null: none) is not owned and must outlive its use as cursor;
    // a kind outside 0..kCount-1 is ignored.
    void SetPicture(int kind, Image* picture);
    // The pictures' owner lets them go: the system cursor shows again.
    void ForgetPictures();
    // The player's choice between pictures and the system's cursors.
    void EnablePictures(bool on);
    bool PicturesEnabled() const { return picturesEnabled; }
    // The picture standing in for the current kind; null while the system's
    // cursor shows instead.
    Image* Picture() const;
    // Where a picture goes for the mouse at (mouseX, mouseY): centred on it,
    // so each picture carries its hot spot at its centre. The program's own
    // cursor and the composited one both use this.
    static Point PictureOrigin(const Image& picture, int mouseX, int mouseY);

    // --- The window -------------------------------------------------------------
    void SetMouseInWindow(bool inside);
    // The window is going away: no cursor from now on.
    void Close();

    // --- A picture composited onto the frame (Drawing::OntoFrame) -----------------
    bool Composited() const { return composited; }
    // The mouse moved: a composited picture must be presented where it is now.
    void MouseMoved();
    // Whether the composited picture moved, appeared or went since the last present.
    bool Changed() const { return changed; }
    void Presented() { changed = false; }
    void DrawOnto(MemoryImage& frame, Point mouse) const;

private:
    // Tells the window what it shows now.
    void Apply();

    std::function<void(int)> showSystemCursor;
    Drawing drawing = Drawing::OntoFrame;
    int kind = 0;
    Image* pictures[kCount] = {};
    bool picturesEnabled = false;
    bool mouseInWindow = false;
    bool closed = false;
    bool composited = false;
    bool changed = false;
};

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/cursor_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/graphics/memory_image.h"

namespace Qorlu {
namespace {

// A set whose window remembers every system cursor it was told to show.
struct WatchedCursors {
    // Holds every system cursor kind that the set passed to its callback, in order.
    std::vector<int> shown;
    // The set is declared after shown, so the vector already exists when the set is built, since
    // members are built in declaration order. The lambda captures this, so a WatchedCursors must
    // not be copied or moved while its set can still call back.
    CursorSet set{[this](int kind) { shown.push_back(kind); }};
    // Returns -1 when no cursor has been shown yet, so "never called" differs from every real
    // kind.
    int Showing() const { return shown.empty() ? -1 : shown.back(); }
};

// Fills the square image by writing its bits directly, then calls BitsChanged because the pixels
// were changed outside the image's own methods.
MemoryImage CursorPicture(int size, uint32_t colour) {
    MemoryImage picture;
    picture.Create(size, size);
    std::fill_n(picture.GetBits(), size * size, colour);
    picture.BitsChanged();
    return picture;
}

// Each row sets up a fresh set and compares the last system cursor shown with whether the picture
// is composited into the frame.
TEST(CursorSet, TheWindowShowsThePictureOrTheKindsSystemCursor) {
    MemoryImage picture = CursorPicture(8, 0xFF00FF00u);
    // The columns are: the drawing mode, the kind, whether a picture is given for that kind,
    // whether pictures are enabled, whether the mouse is inside, whether Close was called, the
    // system kind expected last, and whether compositing is expected.
    const struct {
        const char* what;
        CursorSet::Drawing drawing;
        int kind;
        bool withPicture;
        bool picturesOn;
        bool inside;
        bool closed;
        int systemKind;
        bool composited;
    } cases[] = {
        {"composited picture", CursorSet::Drawing::OntoFrame, 4, true, true, true, false, CursorSet::kHidden, true},
        {"pictures off: the kind's own", CursorSet::Drawing::OntoFrame, 4, true, false, true, false, 4, false},
        {"no picture: the kind's own", CursorSet::Drawing::OntoFrame, 3, false, true, true, false, 3, false},
        {"own kind, pictures off", CursorSet::Drawing::OntoFrame, CursorSet::kOwn, true, false, true, false,
         CursorSet::kHidden, true},
        {"mouse outside", CursorSet::Drawing::OntoFrame, 4, true, true, false, false, 0, false},
        {"window closing", CursorSet::Drawing::OntoFrame, 4, true, true, true, true, 0, false},
        {"kind out of range", CursorSet::Drawing::OntoFrame, 40, false, true, true, false, 0, false},
        {"program draws it", CursorSet::Drawing::ByProgram, 4, true, true, true, false, CursorSet::kHidden, false},
        {"program draws it, mouse outside", CursorSet::Drawing::ByProgram, 4, true, true, false, false,
         CursorSet::kHidden, false},
        {"program's arrow, no picture", CursorSet::Drawing::ByProgram, 3, false, true, true, false, 0, false},
        {"program's arrow, pictures off", CursorSet::Drawing::ByProgram, 4, true, false, true, false, 0, false},
        {"program's window closing", CursorSet::Drawing::ByProgram, 4, true, true, true, true, 0, false},
    };
    // The setters run in a fixed order: drawing, kind, picture, enabling, mouse, close. The
    // expectations describe the state after all of them.
    for (const auto& c : cases) {
        WatchedCursors cursors;
        cursors.set.SetDrawing(c.drawing);
        cursors.set.SetKind(c.kind);
        if (c.withPicture) cursors.set.SetPicture(c.kind, &picture);
        cursors.set.EnablePictures(c.picturesOn);
        cursors.set.SetMouseInWindow(c.inside);
        if (c.closed) cursors.set.Close();
        // With OntoFrame and an active picture, kHidden is shown and the picture is composited,
        // even for kOwn with pictures off. Without a picture, the kind's own cursor shows. A mouse
        // outside the window, a closed set or kind 40 gives 0. With ByProgram, kHidden is shown
        // even outside the window, while a picture is active.
        EXPECT_EQ(cursors.Showing(), c.systemKind) << c.what;
        // Composited is true only for OntoFrame. In ByProgram mode the program draws the picture
        // itself, so it is never composited.
        EXPECT_EQ(cursors.set.Composited(), c.composited) << c.what;
    }
}

// Each setter sends the new system cursor through the callback at once, without waiting for a
// present or any further call.
TEST(CursorSet, EveryChangeIsShownAtOnce) {
    MemoryImage picture = CursorPicture(8, 0xFF00FF00u);
    WatchedCursors cursors;
    cursors.set.SetMouseInWindow(true);
    cursors.set.SetKind(2);
    EXPECT_EQ(cursors.Showing(), 2);
    // A picture set while pictures are off is stored, but it changes nothing until
    // EnablePictures(true).
    cursors.set.SetPicture(2, &picture);
    EXPECT_EQ(cursors.Showing(), 2) << "pictures are off";
    cursors.set.EnablePictures(true);
    EXPECT_EQ(cursors.Showing(), CursorSet::kHidden);
    EXPECT_EQ(cursors.set.Picture(), &picture);
    // Kind 1 has no picture, so its system cursor shows and Picture() is null. The picture stays
    // tied to kind 2.
    cursors.set.SetKind(1);
    EXPECT_EQ(cursors.Showing(), 1);
    EXPECT_EQ(cursors.set.Picture(), nullptr);
    cursors.set.SetKind(2);
    // ForgetPictures drops the stored pictures, so kind 2 falls back to its own system cursor.
    cursors.set.ForgetPictures();
    EXPECT_EQ(cursors.Showing(), 2);
    EXPECT_EQ(cursors.set.Picture(), nullptr);
}

// Kinds -1 and kCount lie just outside the valid range. SetPicture ignores them, so no picture is
// ever returned for such a kind.
TEST(CursorSet, PicturesOfKindsOutOfRangeAreIgnored) {
    MemoryImage picture = CursorPicture(8, 0xFF00FF00u);
    WatchedCursors cursors;
    cursors.set.EnablePictures(true);
    for (int kind : {-1, CursorSet::kCount}) {
        cursors.set.SetPicture(kind, &picture);
        cursors.set.SetKind(kind);
        EXPECT_EQ(cursors.set.Picture(), nullptr) << kind;
    }
}

// Changed asks for a present only when a composited picture appears, moves or leaves. Presented
// clears the flag.
TEST(CursorSet, ACompositedPictureAsksForAPresentWhenItMovesComesOrGoes) {
    MemoryImage picture = CursorPicture(8, 0xFF00FF00u);
    WatchedCursors cursors;
    cursors.set.EnablePictures(true);
    // Nothing is composited yet, because there is no picture and the mouse is outside, so a move
    // asks for nothing.
    cursors.set.MouseMoved();
    EXPECT_FALSE(cursors.set.Changed()) << "nothing composited yet";
    cursors.set.SetPicture(0, &picture);
    cursors.set.SetMouseInWindow(true);
    EXPECT_TRUE(cursors.set.Changed()) << "appeared";
    cursors.set.Presented();
    EXPECT_FALSE(cursors.set.Changed());
    cursors.set.MouseMoved();
    EXPECT_TRUE(cursors.set.Changed()) << "moved";
    cursors.set.Presented();
    cursors.set.SetMouseInWindow(false);
    EXPECT_TRUE(cursors.set.Changed()) << "went";
    cursors.set.Presented();
    // Once the picture has left the window, moves no longer matter.
    cursors.set.MouseMoved();
    EXPECT_FALSE(cursors.set.Changed()) << "gone";
}

// PictureOrigin places the picture so its centre lies on the mouse. For the 4x4 picture with the
// mouse at (30, 20), the origin is (28, 18), so pixel (2, 2) lands on (30, 20).
TEST(CursorSet, TheCompositedPictureIsCentredOnTheMouse) {
    MemoryImage picture = CursorPicture(4, 0x00000000u);
    picture.GetBits()[2 * 4 + 2] = 0xFF00FF00u;  // the hot spot
    picture.BitsChanged();
    EXPECT_EQ(CursorSet::PictureOrigin(picture, 30, 20), Point(28, 18));

    MemoryImage frame = CursorPicture(64, 0xFF000000u);
    WatchedCursors cursors;
    cursors.set.SetPicture(0, &picture);
    cursors.set.EnablePictures(true);
    cursors.set.DrawOnto(frame, Point(30, 20));
    // DrawOnto leaves the frame alone while the mouse is outside the window.
    EXPECT_EQ(frame.GetPixel(30, 20), 0xFF000000u) << "the mouse is outside: nothing is composited";
    cursors.set.SetMouseInWindow(true);
    cursors.set.DrawOnto(frame, Point(30, 20));
    EXPECT_EQ(frame.GetPixel(30, 20), 0xFF00FF00u);
    // The picture's pixel landing on (29, 20) has zero alpha, so the black frame stays black
    // there.
    EXPECT_EQ(frame.GetPixel(29, 20), 0xFF000000u);
}

}  // namespace
}  // namespace Qorlu

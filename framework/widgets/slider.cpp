// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/slider.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/widgets/listeners.h"

namespace Qorlu {

namespace {
double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
}  // namespace

Slider::Slider(Image* track, Image* thumb, int sliderId, SliderListener* sliderListener)
    : listener(sliderListener), id(sliderId), trackImage(track), thumbImage(thumb) {}

void Slider::SetValue(double v) {
    // Values outside 0 to 1 are clamped silently: 1.7 becomes 1.
    value = Clamp01(v);
    // At the root, InvalidateFully also repaints overlapping widgets beneath the slider, not just
    // the slider itself.
    InvalidateFully();
}

// Without a thumb image the thumb has no size, so it has no hit area and its position spans the
// full length.
int Slider::ThumbWidth() const { return thumbImage ? thumbImage->GetWidth() : 0; }
int Slider::ThumbHeight() const { return thumbImage ? thumbImage->GetHeight() : 0; }

int Slider::ThumbX() const {
    // The thumb's left edge moves over width minus thumb width. Width 200, thumb 20 and value 0.5
    // give x = 90.
    if (horizontal) return static_cast<int>((width - ThumbWidth()) * value);
    return (width - ThumbWidth()) / 2;
}

int Slider::ThumbY() const {
    if (horizontal) return (height - ThumbHeight()) / 2;
    return static_cast<int>((height - ThumbHeight()) * value);
}

void Slider::Draw(Graphics* g) {
    if (trackImage) {
        if (horizontal)
            DrawHorizontalTrack(g);
        else
            DrawVerticalTrack(g);
    }
    if (thumbImage) g->DrawImage(thumbImage, ThumbX(), ThumbY());
}

void Slider::DrawHorizontalTrack(Graphics* g) {
    // The image is cut into three equal cells along X: start cap, middle and end cap.
    const int cellW = trackImage->GetWidth() / 3;
    const int cellH = trackImage->GetHeight();
    // An image narrower than 3 pixels gives a zero-width cell, and the track is skipped.
    if (cellW <= 0) return;
    const int ty = (height - cellH) / 2;
    g->DrawImage(trackImage, 0, ty, Rect(0, 0, cellW, cellH));
    // Middle cells are drawn through a clipped copy, so the last repeat cannot overlap the end
    // cap.
    Graphics middle(*g);
    middle.ClipRect(cellW, ty, width - 2 * cellW, cellH);
    // Width 100 with cells of 10 gives (100 - 11) / 10 = 8 middle cells at x 10 to 80, filling up
    // to the end cap at 90. Width 95 also gives 8, and the clip trims them at 85.
    const int repeats = (width - cellW - 1) / cellW;
    for (int i = 0; i < repeats; ++i) middle.DrawImage(trackImage, cellW * (i + 1), ty, Rect(cellW, 0, cellW, cellH));
    g->DrawImage(trackImage, width - cellW, ty, Rect(2 * cellW, 0, cellW, cellH));
}

void Slider::DrawVerticalTrack(Graphics* g) {
    const int cellW = trackImage->GetWidth();
    const int cellH = trackImage->GetHeight() / 3;
    // The same three-cell scheme runs along Y, cutting the image into equal thirds of its height.
    if (cellH <= 0) return;
    const int tx = (width - cellW) / 2;
    g->DrawImage(trackImage, tx, 0, Rect(0, 0, cellW, cellH));
    Graphics middle(*g);
    middle.ClipRect(tx, cellH, cellW, height - 2 * cellH);
    // Height 100 with cells of 10 gives 8 middle cells from y 10 to 80, filling up to the end cap
    // at 90.
    const int repeats = (height - cellH - 1) / cellH;
    for (int i = 0; i < repeats; ++i) middle.DrawImage(trackImage, tx, cellH * (i + 1), Rect(0, cellH, cellW, cellH));
    g->DrawImage(trackImage, tx, height - cellH, Rect(0, 2 * cellH, cellW, cellH));
}

// A hit on the thumb starts a drag. A click elsewhere jumps the value to the click's fraction of
// the whole width, not of the thumb's travel: x 50 on width 200 gives 0.25. SetValue does not
// notify, so the listener hears the jump only on release.
void Slider::OnMouseDown(int mx, int my, int) {
    if (horizontal) {
        const int thumbX = ThumbX();
        if (mx >= thumbX && mx < thumbX + ThumbWidth()) {
            dragging = true;
            // The grab offset keeps the thumb from snapping its edge to the pointer when the drag
            // begins.
            relX = mx - thumbX;
        } else if (width > 0) {
            SetValue(static_cast<double>(mx) / width);
        }
    } else {
        const int thumbY = ThumbY();
        if (my >= thumbY && my < thumbY + ThumbHeight()) {
            dragging = true;
            relY = my - thumbY;
        } else if (height > 0) {
            SetValue(static_cast<double>(my) / height);
        }
    }
}

void Slider::OnMouseDrag(int mx, int my) {
    if (!dragging) return;
    // A thumb as long as the track leaves no room to move.
    const int travel = horizontal ? width - ThumbWidth() : height - ThumbHeight();
    if (travel <= 0) return;
    const int along = horizontal ? mx - relX : my - relY;
    // The position of the thumb's edge, the mouse minus the grab offset, is divided by the travel.
    // Width 200, thumb 20 and edge 45 give 0.25.
    const double newValue = Clamp01(static_cast<double>(along) / travel);
    // An unchanged value skips the listener call and the repaint.
    if (newValue == value) return;
    value = newValue;
    if (listener) listener->OnSliderValue(id, value);
    InvalidateFully();
}

void Slider::OnMouseUp(int, int) {
    dragging = false;
    SetHandCursor(false);
    // The listener always hears the final value on release, even after a click with no drag.
    if (listener) listener->OnSliderValue(id, value);
}

void Slider::OnMouseLeave() {
    // The hand cursor is kept while dragging, even with the pointer outside the slider.
    if (!dragging) SetHandCursor(false);
}

}  // namespace Qorlu

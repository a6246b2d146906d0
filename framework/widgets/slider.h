// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Horizontal or vertical slider: a track of three image cells (start, a
// repeated middle, end) and a thumb image. The value runs from 0 to 1. A
// click beside the thumb jumps there; grabbing the thumb drags it. The owner
// hears the value while dragging and once more on release.

#include "framework/widgets/widget.h"

namespace Qorlu {

class Image;
class SliderListener;

class Slider : public Widget {
public:
    // The images are not owned; without them nothing is drawn.
    Slider(Image* trackImage, Image* thumbImage, int id, SliderListener* listener);

    using Widget::OnMouseDown;
    using Widget::OnMouseUp;

    void Draw(Graphics* g) override;
    void OnMouseLeave() override;
    void OnMouseDown(int x, int y, int clickCode) override;
    void OnMouseUp(int x, int y) override;
    void OnMouseDrag(int x, int y) override;

    // Clamped to 0..1; does not tell the listener.
    virtual void SetValue(double v);

    SliderListener* listener;
    double value = 0.0;
    int id;
    Image* trackImage;
    Image* thumbImage;
    bool dragging = false;
    int relX = 0;  // grab point inside the thumb
    int relY = 0;
    bool horizontal = true;

private:
    int ThumbWidth() const;
    int ThumbHeight() const;
    // Top-left corner of the thumb for the current value.
    int ThumbX() const;
    int ThumbY() const;
    void DrawHorizontalTrack(Graphics* g);
    void DrawVerticalTrack(Graphics* g);
};

}  // namespace Qorlu

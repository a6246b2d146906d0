// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two-state box that flips on every click. Draws from two whole images, from
// two cells of one image, or without art as an outlined box with a cross.

#include "framework/graphics/geometry.h"
#include "framework/widgets/widget.h"

namespace Qorlu {

class CheckboxListener;
class Image;

class Checkbox : public Widget {
public:
    // Both images may be null; they are not owned.
    Checkbox(Image* uncheckedImage, Image* checkedImage, int id, CheckboxListener* listener);

    using Widget::OnMouseDown;

    void Draw(Graphics* g) override;
    void OnMouseDown(int x, int y, int button, int clicks) override;

    virtual void SetChecked(bool checked, bool tellListener);
    virtual bool IsChecked();

    CheckboxListener* listener;  // may be null
    int id;
    bool checked = false;
    Image* uncheckedImage;
    Image* checkedImage;
    // Cells of uncheckedImage; used instead of the whole images when set.
    Rect checkedRect;
    Rect uncheckedRect;
    Color outlineColor{255, 255, 255};
    Color bkgColor{80, 80, 80};
    Color checkColor{255, 255, 0};

private:
    bool HasCells() const { return checkedRect.width > 0 || uncheckedRect.width > 0; }
    void DrawImageless(Graphics* g);
};

}  // namespace Qorlu

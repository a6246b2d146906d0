// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Push button. Draws from images (whole images, or cells of the button image)
// or, without any image, from its colour table as a bevelled box, so that it
// works without art. The over face can fade in and out.

#include <string>

#include "framework/graphics/geometry.h"
#include "framework/widgets/widget.h"

namespace Qorlu {

class ButtonListener;
class Font;
class Image;

class ButtonWidget : public Widget {
public:
    // Colour table indices.
    enum ColorIndex { COLOR_LABEL = 0, COLOR_LABEL_OVER, COLOR_DARK_EDGE, COLOR_LIGHT_EDGE, COLOR_SHADOW, COLOR_FACE };

    ButtonWidget(int id, ButtonListener* listener);
    ~ButtonWidget() override;

    using Widget::OnMouseDown;
    using Widget::OnMouseUp;

    void Update() override;
    void Draw(Graphics* g) override;
    void SetDisabled(bool d) override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void OnMouseMove(int x, int y) override;
    void OnMouseDown(int x, int y, int button, int clicks) override;
    void OnMouseUp(int x, int y, int button, int clicks) override;

    virtual void DrawButtonImage(Graphics* g, Image* img, const Rect& cell, int x, int y);
    // Keeps a Duplicate() of `f`; the previous copy is deleted.
    virtual void SetFont(Font* f);
    virtual bool IsPressedLook();

    bool HasNormalFace() const { return buttonImage || normalRect.width != 0; }
    bool HasOverFace() const { return overImage || overRect.width != 0; }
    bool HasDownFace() const { return downImage || downRect.width != 0; }
    bool HasDisabledFace() const { return disabledImage || disabledRect.width != 0; }

    int id;
    std::wstring label;
    Font* font = nullptr;          // owned copy
    int justify = 0;               // 0 centred, 1 right-aligned, other values left
    Image* buttonImage = nullptr;  // the four images are not owned
    Image* overImage = nullptr;
    Image* downImage = nullptr;
    Image* disabledImage = nullptr;
    Rect normalRect;  // cells of buttonImage
    Rect overRect;
    Rect downRect;
    Rect disabledRect;
    float opacity = 255.0f;
    bool inverted = false;  // swaps the pressed and unpressed looks
    bool btnNoDraw = false;
    bool frameNoDraw = false;  // no bevel in the imageless look
    ButtonListener* listener;
    double overAlpha = 0.0;             // current strength of the over face, 0..1
    double overAlphaSpeed = 0.0;        // fade-out step per update
    double overAlphaFadeInSpeed = 0.0;  // fade-in step per update

protected:
    // Creates the default label font when none is set and a label exists.
    void EnsureFont(int pointSize);
    // Baseline of the label, given the font's ascent padding to discount.
    int LabelBaseline(int ascentPadding);
    int LabelX();

private:
    void DrawImageLook(Graphics* g, bool pressed);
    void DrawImagelessLook(Graphics* g, bool pressed);
    void DrawLabel(Graphics* g, int colorIndex, int dx, int dy);
    // Draws one face: `img`, or its cell of buttonImage.
    void DrawFace(Graphics* g, Image* img, const Rect& cell, int x, int y);
    bool NeedsRedrawOnHover();
};

}  // namespace Qorlu

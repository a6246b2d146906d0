// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/button_widget.h"

#include <algorithm>

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/widgets/control_font.h"
#include "framework/widgets/listeners.h"
#include "framework/widgets/widget_manager.h"

namespace Qorlu {

namespace {
// Six RGB triples handed to SetColorsRGB in order, one for each colour index.
constexpr int kDefaultColors[][3] = {
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {255, 255, 255}, {132, 132, 132}, {212, 212, 212},
};
constexpr int kLabelFontSize = 10;
}  // namespace

ButtonWidget::ButtonWidget(int buttonId, ButtonListener* buttonListener) : id(buttonId), listener(buttonListener) {
    SetColorsRGB(kDefaultColors, static_cast<int>(std::size(kDefaultColors)));
}

// The widget owns its font: SetFont stores a duplicate, and EnsureFont creates one.
ButtonWidget::~ButtonWidget() { delete font; }

// The caller keeps ownership of f, because only a duplicate is stored. Passing null clears the
// font, and EnsureFont may then create a control font at the next Draw.
void ButtonWidget::SetFont(Font* f) {
    delete font;
    font = f ? f->Duplicate() : nullptr;
}

// A disabled button never looks pressed, and dragging the pointer off a held button shows it up
// again.
bool ButtonWidget::IsPressedLook() { return isDown && isOver && !disabled; }

// Hovering is redrawn only when it changes something: a held button, an over face, or a different
// hover label colour.
bool ButtonWidget::NeedsRedrawOnHover() {
    return isDown || HasOverFace() || GetColor(COLOR_LABEL) != GetColor(COLOR_LABEL_OVER);
}

// Resetting overAlpha keeps DrawImageLook out of its fading branch, so its plain over-face branch
// draws the face at full strength.
void ButtonWidget::OnMouseEnter() {
    // Without a fade-in the over face shows at once.
    if (overAlphaFadeInSpeed == 0 && overAlpha > 0) overAlpha = 0;
    if (NeedsRedrawOnHover()) Invalidate();
    if (listener) listener->OnButtonEnter(id);
}

// With a fade-out speed but no fade-in having run, overAlpha is set to 1 so that Update fades the
// over face out from full.
void ButtonWidget::OnMouseLeave() {
    if (overAlphaSpeed == 0 && overAlpha > 0)
        overAlpha = 0;
    else if (overAlphaSpeed > 0 && overAlpha == 0)
        overAlpha = 1;  // fade out from full
    if (NeedsRedrawOnHover()) Invalidate();
    if (listener) listener->OnButtonLeave(id);
}

void ButtonWidget::OnMouseMove(int mx, int my) {
    if (listener) listener->OnButtonMouseMove(id, mx, my);
}

void ButtonWidget::OnMouseDown(int, int, int, int clicks) {
    if (listener) listener->OnButtonPress(id, clicks);
    Invalidate();
}

void ButtonWidget::OnMouseUp(int, int, int, int) {
    // Releasing away from the button cancels it; so does a release that
    // arrives while the application is in the background.
    if (isOver && manager && manager->appHasFocus && listener) listener->OnButtonRelease(id);
    Invalidate();
}

// OnButtonHeld fires on every update while the button is held with the pointer over it. For
// example, fading out at 0.25 per update takes overAlpha from 1 to 0 in four updates, each one
// redrawn.
void ButtonWidget::Update() {
    Widget::Update();
    if (isDown && isOver && listener) listener->OnButtonHeld(id);
    if (!isOver && !isDown && overAlpha > 0) {
        overAlpha = overAlphaSpeed > 0 ? std::max(0.0, overAlpha - overAlphaSpeed) : 0.0;
        Invalidate();
    }
    if (isOver && overAlphaFadeInSpeed > 0 && overAlpha < 1) {
        overAlpha = std::min(1.0, overAlpha + overAlphaFadeInSpeed);
        Invalidate();
    }
}

void ButtonWidget::SetDisabled(bool d) {
    Widget::SetDisabled(d);
    if (HasDisabledFace()) Invalidate();
}

void ButtonWidget::EnsureFont(int pointSize) {
    if (!font && !label.empty()) font = CreateControlFont(pointSize);
}

// justify 0 centres the label, 1 aligns it right, and any other value aligns it left. With width
// 100 and text 40 wide, the label starts at 30 centred or at 60 aligned right.
int ButtonWidget::LabelX() {
    int textWidth = font ? font->StringWidth(label) : 0;
    if (justify == 0) return (width - textWidth) / 2;
    if (justify == 1) return width - textWidth;
    return 0;
}

// For example, ascent 12, height 30 and no padding give (12 + 30 - 2 - 0 - 1) / 2 = 19.
int ButtonWidget::LabelBaseline(int ascentPadding) {
    int ascent = font ? font->GetAscent() : 0;
    return (ascent + height - ascent / 6 - ascentPadding - 1) / 2;
}

void ButtonWidget::DrawLabel(Graphics* g, int colorIndex, int dx, int dy) {
    if (!font || label.empty()) return;
    g->SetFont(font);
    g->SetColor(GetColor(colorIndex));
    g->DrawString(label, LabelX() + dx, LabelBaseline(0) + dy);
}

// btnNoDraw skips everything, label included. The font is ensured before either look measures the
// label.
void ButtonWidget::Draw(Graphics* g) {
    if (btnNoDraw) return;
    EnsureFont(kLabelFontSize);
    const bool pressed = IsPressedLook();
    if (buttonImage || downImage)
        DrawImageLook(g, pressed);
    else
        DrawImagelessLook(g, pressed);
}

// A face with neither an image nor a sprite cell is skipped. fx and fy shift a stretched image.
void ButtonWidget::DrawFace(Graphics* g, Image* img, const Rect& cell, int fx, int fy) {
    if (!img && cell.width == 0) return;
    DrawButtonImage(g, img, cell, fx, fy);
}

// inverted swaps the up and down looks. Without a down face, the over or normal face is drawn
// shifted by one pixel so the button still appears pressed in.
void ButtonWidget::DrawImageLook(Graphics* g, bool pressed) {
    if (pressed != inverted) {
        if (HasDownFace())
            DrawFace(g, downImage, downRect, 0, 0);
        else if (HasOverFace())
            DrawFace(g, overImage, overRect, 1, 1);
        else
            DrawFace(g, buttonImage, normalRect, 1, 1);
        DrawLabel(g, COLOR_LABEL_OVER, 1, 1);
        return;
    }
    if (disabled && HasDisabledFace()) {
        DrawFace(g, disabledImage, disabledRect, 0, 0);
    } else if (overAlpha > 0 && HasOverFace()) {
        if (HasNormalFace() && overAlpha < 1) DrawFace(g, buttonImage, normalRect, 0, 0);
        // The white colour with the fade alpha is what DrawButtonImage draws with, unless opacity
        // is not 255, in which case its own colour replaces it.
        g->SetColorizeImages(true);
        g->SetColor(Color(255, 255, 255, static_cast<int>(overAlpha * 255)));
        DrawFace(g, overImage, overRect, 0, 0);
        g->SetColorizeImages(false);
    } else if ((isOver || isDown) && HasOverFace()) {
        DrawFace(g, overImage, overRect, 0, 0);
    } else {
        DrawFace(g, buttonImage, normalRect, 0, 0);
    }
    DrawLabel(g, isOver ? COLOR_LABEL_OVER : COLOR_LABEL, 0, 0);
}

// Colorizing is always switched off at the end, including when the caller switched it on.
void ButtonWidget::DrawButtonImage(Graphics* g, Image* img, const Rect& cell, int fx, int fy) {
    if (opacity != 255.0f) {
        g->SetColorizeImages(true);
        g->SetColor(Color(255, 255, 255, static_cast<int>(opacity)));
    }
    if (cell.width > 0) {
        if (buttonImage) g->DrawImage(buttonImage, Rect(0, 0, cell.width, cell.height), cell);
    } else if (img) {
        g->DrawImage(img, fx, fy, width, height);
    }
    g->SetColorizeImages(false);
}

// The raised look has light top and left lines and dark bottom and right lines with shadow inside
// them; the pressed look swaps them and puts the shadow at the top left. The full-length dark or
// light lines drawn last own the corners.
void ButtonWidget::DrawImagelessLook(Graphics* g, bool pressed) {
    const int w = width;
    const int h = height;
    auto fill = [g, this](int colorIndex, int fx, int fy, int fw, int fh) {
        g->SetColor(GetColor(colorIndex));
        g->FillRect(fx, fy, fw, fh);
    };
    // frameNoDraw drops the face and frame, but the label is still drawn.
    if (!frameNoDraw) fill(COLOR_FACE, 0, 0, w, h);
    const int labelColor = isOver ? COLOR_LABEL_OVER : COLOR_LABEL;
    if (pressed != inverted) {
        if (!frameNoDraw) {
            fill(COLOR_DARK_EDGE, 0, 0, w - 1, 1);
            fill(COLOR_DARK_EDGE, 0, 0, 1, h - 1);
            fill(COLOR_LIGHT_EDGE, 0, h - 1, w, 1);
            fill(COLOR_LIGHT_EDGE, w - 1, 0, 1, h);
            fill(COLOR_SHADOW, 1, 1, w - 3, 1);
            fill(COLOR_SHADOW, 1, 1, 1, h - 3);
        }
        DrawLabel(g, labelColor, 1, 1);
    } else {
        if (!frameNoDraw) {
            fill(COLOR_LIGHT_EDGE, 0, 0, w - 1, 1);
            fill(COLOR_LIGHT_EDGE, 0, 0, 1, h - 1);
            fill(COLOR_DARK_EDGE, 0, h - 1, w, 1);
            fill(COLOR_DARK_EDGE, w - 1, 0, 1, h);
            fill(COLOR_SHADOW, 1, h - 2, w - 2, 1);
            fill(COLOR_SHADOW, w - 2, 1, 1, h - 2);
        }
        DrawLabel(g, labelColor, 0, 0);
    }
}

}  // namespace Qorlu

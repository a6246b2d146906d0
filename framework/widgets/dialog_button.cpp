// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/dialog_button.h"

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"

namespace Qorlu {

namespace {
constexpr int kDefaultColors[][3] = {
    {255, 255, 255}, {255, 255, 255}, {0, 0, 0}, {255, 255, 255}, {132, 132, 132}, {212, 212, 212},
};
constexpr int kLabelFontSize = 12;
}  // namespace

DialogButton::DialogButton(Image* image, int buttonId, ButtonListener* buttonListener)
    : ButtonWidget(buttonId, buttonListener), componentImage(image) {
    // These are the default label, edge and face colours. A Dialog overrides the label colours
    // afterwards through SetColor.
    SetColorsRGB(kDefaultColors, static_cast<int>(std::size(kDefaultColors)));
    showsHandCursor = true;
}

void DialogButton::Draw(Graphics* g) {
    if (btnNoDraw) return;
    // Without a component image, all drawing, the label included, is left to ButtonWidget.
    if (!componentImage) {
        ButtonWidget::Draw(g);
        return;
    }
    EnsureFont(kLabelFontSize);
    const bool pressed = IsPressedLook();
    const Rect whole(0, 0, width, height);
    bool translated = false;
    // Cells are used when normalRect is set. The disabled cell wins only when it has real size;
    // otherwise a disabled button uses the pressed, over or normal cell.
    if (normalRect.width != 0) {
        const Rect* cell = nullptr;
        if (disabled && disabledRect.width > 0 && disabledRect.height > 0) {
            cell = &disabledRect;
        } else if (pressed) {
            cell = &downRect;
        } else if (overAlpha > 0) {
            // While the over face is partly faded in, the normal cell is drawn first and the over
            // cell is blended on top at overAlpha*255, so 0.5 gives 127. At full strength the
            // normal cell is skipped. This branch sets no cell, so nothing is translated.
            if (overAlpha < 1) g->DrawImageBox(whole, normalRect, componentImage);
            g->SetColorizeImages(true);
            g->SetColor(Color(255, 255, 255, static_cast<int>(overAlpha * 255)));
            g->DrawImageBox(whole, overRect, componentImage);
            g->SetColorizeImages(false);
        } else {
            cell = isOver ? &overRect : &normalRect;
        }
        if (cell) {
            g->DrawImageBox(whole, *cell, componentImage);
            // With cells the face is drawn before translating, so only the label shifts. The
            // whole-image case below translates first and shifts both.
            if (pressed) {
                g->Translate(translateX, translateY);
                translated = true;
            }
        }
    } else {
        if (pressed) {
            g->Translate(translateX, translateY);
            translated = true;
        }
        g->DrawImageBox(componentImage, whole);
    }
    if (font && !label.empty()) {
        g->SetFont(font);
        g->SetColor(GetColor(isOver ? COLOR_LABEL_OVER : COLOR_LABEL));
        // The label is centred across the whole width; an odd leftover loses its half pixel.
        // Example: width 100 and text width 37 give x = 31 plus textOffsetX.
        g->DrawString(label, textOffsetX + (width - font->StringWidth(label)) / 2,
                      textOffsetY + LabelBaseline(font->GetAscentPadding()));
    }
    // The shift is undone, so the caller gets its Graphics back unmoved.
    if (translated) g->Translate(-translateX, -translateY);
}

}  // namespace Qorlu

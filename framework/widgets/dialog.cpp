// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/dialog.h"

#include <algorithm>

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/widgets/control_font.h"
#include "framework/widgets/dialog_button.h"
#include "framework/widgets/widget_host.h"
#include "framework/widgets/widget_manager.h"

namespace Qorlu {

namespace {
// There is one row per Dialog::ColorIndex, in that order. The constructor walks this table by
// index, so a new colour index needs a row here.
constexpr int kDefaultColors[][3] = {
    {255, 255, 255}, {255, 255, 0}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}, {80, 80, 80}, {255, 255, 255},
};
constexpr int kHeaderFontSize = 14;
constexpr int kLinesFontSize = 12;
constexpr int kDefaultButtonHeight = 24;
constexpr int kGap = 8;         // between footer, text and buttons
constexpr int kDragMargin = 8;  // how far a dragged dialog may leave the screen
constexpr int kCursorArrow = 0;
constexpr int kCursorDragging = 2;

// This expects lo <= hi. If lo > hi, lo wins because max is applied last, which matters for a
// dialog narrower than twice the drag margin.
int ClampInto(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }
}  // namespace

// buttonHeight follows the button image's height, so the laid-out buttons match the art. Without
// an image it is kDefaultButtonHeight.
Dialog::Dialog(Image* frameImage, Image* buttonImage, int dialogId, bool modal, const std::wstring& headerText,
               const std::wstring& linesText, const std::wstring& footerText, int mode)
    : componentImage(frameImage),
      header(headerText),
      footer(footerText),
      lines(linesText),
      buttonMode(mode),
      buttonHeight(buttonImage ? buttonImage->GetHeight() : kDefaultButtonHeight),
      id(dialogId),
      isModal(modal) {
    hasAlpha = true;
    hasTransparencies = true;
    priority = 1;

    const wchar_t* yesLabel = nullptr;
    const wchar_t* noLabel = nullptr;
    if (mode == BUTTONS_YES_NO) {
        yesLabel = L"YES";
        noLabel = L"NO";
    } else if (mode == BUTTONS_OK_CANCEL) {
        yesLabel = L"OK";
        noLabel = L"CANCEL";
    }
    // BUTTONS_FOOTER makes one button labelled with the footer text, and Draw and
    // GetPreferredHeight then leave that footer out of the body. BUTTONS_NONE and any unlisted
    // mode make no button.
    if (yesLabel || mode == BUTTONS_FOOTER) {
        yesButton = new DialogButton(buttonImage, ID_YES, this);
        yesButton->label = yesLabel ? yesLabel : footer;
    }
    if (noLabel) {
        noButton = new DialogButton(buttonImage, ID_NO, this);
        noButton->label = noLabel;
    }

    // Through SetColor, so that the button label colours reach the buttons.
    // Imageless buttons have a light face: their labels turn black. This
    // holds for this dialog only, never for dialogs made later.
    for (int i = 0; i < static_cast<int>(std::size(kDefaultColors)); ++i) {
        const int* rgb = kDefaultColors[i];
        Color c(rgb[0], rgb[1], rgb[2]);
        if (!buttonImage && (i == COLOR_BUTTON_TEXT || i == COLOR_BUTTON_TEXT_OVER)) c = Color::Black;
        SetColor(i, c);
    }
}

Dialog::~Dialog() {
    // Leave the tree while still a Dialog, so that the buttons leave with it.
    if (parent) parent->RemoveChild(this);
    // Buttons and fonts are owned. Deleting a null pointer does nothing, so absent buttons or
    // never-created fonts need no check.
    delete yesButton;
    delete noButton;
    delete headerFont;
    delete linesFont;
}

// The buttons join the dialog's own container: its parent, or the manager when it has none. They
// copy its zOrder and are placed directly above it, so they stay on top of the modal base.
void Dialog::OnAttached(WidgetManager* m) {
    Widget::OnAttached(m);
    WidgetContainer* siblings = parent ? parent : m;
    for (DialogButton* button : {yesButton, noButton}) {
        if (!button) continue;
        button->zOrder = zOrder;
        siblings->AddChild(button);
        siblings->PlaceAbove(button, this);
    }
}

void Dialog::OnDetached(WidgetManager* m) {
    Widget::OnDetached(m);
    // Only buttons that still have a parent are removed, so a button already taken out elsewhere
    // is skipped.
    for (DialogButton* button : {yesButton, noButton})
        if (button && button->parent) button->parent->RemoveChild(button);
}

// The buttons are re-stacked whenever the dialog moves in its container's order. A button that is
// not in the dialog's container is left where it is.
void Dialog::OnStackOrderChanged() {
    if (!parent) return;
    for (DialogButton* button : {yesButton, noButton}) {
        if (!button || button->parent != parent) continue;
        button->zOrder = zOrder;
        parent->PlaceAbove(button, this);
    }
}

// Colour indices other than the two button text colours affect the dialog alone. The buttons
// already exist when the constructor calls this, so the initial label colours reach them too.
void Dialog::SetColor(int i, const Color& c) {
    Widget::SetColor(i, c);
    for (DialogButton* button : {yesButton, noButton}) {
        if (!button) continue;
        if (i == COLOR_BUTTON_TEXT) button->SetColor(ButtonWidget::COLOR_LABEL, c);
        if (i == COLOR_BUTTON_TEXT_OVER) button->SetColor(ButtonWidget::COLOR_LABEL_OVER, c);
    }
}

// Every change of bounds re-lays the buttons, because their bounds are absolute in the parent's
// space.
void Dialog::SetBounds(int newX, int newY, int w, int h) {
    Widget::SetBounds(newX, newY, w, h);
    LayoutButtons();
}

// The buttons are siblings, so their bounds are in the parent's space.
void Dialog::LayoutButtons() {
    const int left = backgroundInsets.left + contentInsets.left;
    const int right = backgroundInsets.right + contentInsets.right;
    const int bottom = backgroundInsets.bottom + contentInsets.bottom;
    // The button row sits the bottom insets above the dialog's bottom edge. Example: y=100,
    // height=200, bottom insets 0+24 and buttonHeight 24 give top = 100+200-24-24 = 252.
    const int top = y + height - bottom - buttonHeight;
    if (yesButton && noButton) {
        // Two buttons split the inner width equally after the side padding and the gap between
        // them; an odd remainder is dropped. Example: width 300, left=right=24, padding 0, spacing
        // 8 gives (300-48-8)/2 = 122 each. The no button then starts at x+24+122+8.
        const int buttonWidth = (width - 2 * buttonSidePadding - left - right - buttonHorzSpacing) / 2;
        yesButton->SetBounds(x + left + buttonSidePadding, top, buttonWidth, buttonHeight);
        noButton->SetBounds(yesButton->x + buttonWidth + buttonHorzSpacing, top, buttonWidth, buttonHeight);
    } else if (yesButton) {
        // A lone button spans the full inner width.
        yesButton->SetBounds(x + left, top, width - left - right, buttonHeight);
    }
}

// Each button keeps its own duplicate of f, so the caller still owns f.
void Dialog::SetButtonFont(Font* f) {
    if (yesButton) yesButton->SetFont(f);
    if (noButton) noButton->SetFont(f);
}

// Null clears the font; EnsureFonts later recreates the default.
void Dialog::SetHeaderFont(Font* f) {
    delete headerFont;
    headerFont = f ? f->Duplicate() : nullptr;
}

void Dialog::SetBodyFont(Font* f) {
    delete linesFont;
    linesFont = f ? f->Duplicate() : nullptr;
}

// This is called before any measuring or drawing, so both fonts exist from then on.
void Dialog::EnsureFonts() {
    if (!headerFont) headerFont = CreateControlFont(kHeaderFontSize);
    if (!linesFont) linesFont = CreateControlFont(kLinesFontSize);
}

// The vertical pieces are summed in the order Draw lays them out. The wrap width loses the insets
// plus the same 4 pixels Draw's text rectangle loses, 2 on each side.
int Dialog::GetPreferredHeight(int w) {
    EnsureFonts();
    const int left = backgroundInsets.left + contentInsets.left;
    const int right = backgroundInsets.right + contentInsets.right;
    int h = backgroundInsets.top + backgroundInsets.bottom + contentInsets.top + contentInsets.bottom;
    bool somethingAbove = false;
    if (!header.empty()) {
        // The header's ascent padding is left out, just as Draw advances textY past the header.
        h += headerFont->GetHeight() - headerFont->GetAscentPadding();
        somethingAbove = true;
    }
    if (!lines.empty()) {
        if (somethingAbove) h += spaceAfterHeader;
        Graphics measure;
        measure.SetFont(linesFont);
        h += MeasureWrappedText(&measure, w - left - right - 4, lines, linesFont->GetLineSpacing() + lineSpacingOffset);
        somethingAbove = true;
    }
    // In BUTTONS_FOOTER mode the footer is the button label, so it takes no line here.
    if (!footer.empty() && buttonMode != BUTTONS_FOOTER) {
        if (somethingAbove) h += kGap;
        h += headerFont->GetLineSpacing();
        somethingAbove = true;
    }
    if (yesButton || noButton) {
        if (somethingAbove) h += kGap;
        // One gap separates the row from the text above, and another follows below the row.
        h += buttonHeight + kGap;
    }
    return h;
}

void Dialog::Draw(Graphics* g) {
    const Rect frame(backgroundInsets.left, backgroundInsets.top,
                     width - backgroundInsets.left - backgroundInsets.right,
                     height - backgroundInsets.top - backgroundInsets.bottom);
    if (componentImage) {
        g->DrawImageBox(componentImage, frame);
    } else {
        // The imageless frame uses a fixed 12-pixel margin rather than backgroundInsets. It adds a
        // half-transparent black strip along the right and bottom edges, offset 12 pixels down and
        // right, as a shadow.
        g->SetColor(GetColor(COLOR_OUTLINE));
        g->DrawRect(12, 12, width - 25, height - 25);
        g->SetColor(GetColor(COLOR_BKG));
        g->FillRect(13, 13, width - 26, height - 26);
        g->SetColor(Color(0, 0, 0, 128));
        g->FillRect(width - 12, 24, 12, height - 36);
        g->FillRect(24, height - 12, width - 24, 12);
    }

    EnsureFonts();
    const int left = backgroundInsets.left + contentInsets.left;
    const int right = backgroundInsets.right + contentInsets.right;
    int textY = contentInsets.top + backgroundInsets.top;
    if (!header.empty()) {
        g->SetFont(headerFont);
        g->SetColor(GetColor(COLOR_HEADER));
        // DrawCenteredText takes a baseline. textY is the top of the text area, so the ascent is
        // added and the padding above the glyphs is removed.
        DrawCenteredText(g, textY - headerFont->GetAscentPadding() + headerFont->GetAscent(), header);
        // The header's height is measured without its ascent padding, matching GetPreferredHeight.
        textY += headerFont->GetHeight() - headerFont->GetAscentPadding() + spaceAfterHeader;
    }
    int wrappedHeight = 0;
    if (!lines.empty()) {
        g->SetFont(linesFont);
        g->SetColor(GetColor(COLOR_LINES));
        // The wrapped text starts 2 pixels inside the content area. Its returned height places the
        // footer below it.
        wrappedHeight = DrawWrappedText(g, Rect(left + 2, textY, width - left - right - 4, 0), lines,
                                        linesFont->GetLineSpacing() + lineSpacingOffset, textAlign);
    }
    if (!footer.empty() && buttonMode != BUTTONS_FOOTER) {
        g->SetFont(headerFont);
        g->SetColor(GetColor(COLOR_FOOTER));
        DrawCenteredText(g, textY + wrappedHeight + headerFont->GetLineSpacing() + kGap, footer);
    }
}

void Dialog::OnMouseDown(int mx, int my, int, int clicks) {
    // Only a single click starts a drag; a mouse-down with any other click count leaves the dialog
    // alone.
    if (clicks != 1) return;
    if (manager && manager->GetHost()) manager->GetHost()->SetCursorKind(kCursorDragging);
    dragging = true;
    // The grab point is stored in dialog coordinates.
    dragX = mx;
    dragY = my;
}

void Dialog::OnMouseDrag(int mx, int my) {
    if (!dragging) return;
    const int areaWidth = manager ? manager->width : 0;
    const int areaHeight = manager ? manager->height : 0;
    // The dialog may overhang each edge of the manager's area by kDragMargin. Example: area width
    // 800 and dialog width 300 keep x between -8 and 800+8-300 = 508. Without a manager the area
    // counts as 0 by 0.
    int newX = std::min(x + mx - dragX, areaWidth + kDragMargin - width);
    newX = std::max(newX, -kDragMargin);
    int newY = std::min(y + my - dragY, areaHeight + kDragMargin - height);
    newY = std::max(newY, -kDragMargin);
    // Where the mouse now lies on the moved dialog, kept off its very edge.
    dragX = ClampInto(x + mx - newX, kDragMargin, width - kDragMargin - 1);
    dragY = ClampInto(y + my - newY, kDragMargin, height - kDragMargin - 1);
    // MoveTo comes last, because both clamps above still need the old x and y. Example: x=500,
    // mx=20 and dragX=10 want 510, which is cut to 508. The mouse then lies at 500+20-508 = 12
    // inside, so when it turns back the dialog follows at once.
    MoveTo(newX, newY);
}

// This ends a drag whatever the button. A release without a drag leaves the cursor alone.
void Dialog::OnMouseUp(int, int, int, int) {
    if (!dragging) return;
    if (manager && manager->GetHost()) manager->GetHost()->SetCursorKind(kCursorArrow);
    dragging = false;
}

// An explicit dialogListener wins. Otherwise the host's listener is fetched on each call, and it
// is null while the dialog has no manager.
DialogListener* Dialog::ResolveListener() {
    if (dialogListener) return dialogListener;
    if (manager && manager->GetHost()) return manager->GetHost()->GetDialogListener();
    return nullptr;
}

void Dialog::OnButtonPress(int buttonId) {
    // OK and Cancel share the yes and no values, so every id other than those two is ignored.
    if (buttonId != ID_YES && buttonId != ID_NO) return;
    if (DialogListener* l = ResolveListener()) l->OnDialogButtonPress(id, buttonId);
}

void Dialog::OnButtonRelease(int buttonId) {
    if (buttonId != ID_YES && buttonId != ID_NO) return;
    // Only a release sets result; a press is just passed on. result is set before the listener is
    // told.
    result = buttonId;
    if (DialogListener* l = ResolveListener()) l->OnDialogButtonRelease(id, buttonId);
}

bool Dialog::IsModal() { return isModal; }

int Dialog::WaitForResult(bool autoClose) {
    WidgetHost* host = manager ? manager->GetHost() : nullptr;
    // Without a host, the current result is returned at once and no loop runs.
    if (!host) return result;
    // Each UpdateAppStep runs one step of the application, during which a release can set result.
    // A false return ends the wait, as does manager becoming null.
    while (result == kNoResult && manager && host->UpdateAppStep(nullptr)) {}
    // The answer is copied before CloseDialog, because the dialog must not be used after it.
    const int answer = result;
    if (autoClose) host->CloseDialog(id);
    return answer;
}

}  // namespace Qorlu

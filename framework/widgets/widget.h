// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A visible element of the widget tree: visibility, mouse and keyboard input,
// focus, a colour table and text drawing helpers. Boards, dialogs and
// controls derive from it.

#include <string>
#include <vector>

#include "framework/graphics/geometry.h"
#include "framework/widgets/widget_container.h"

namespace Qorlu {

class Font;
class Image;

class Widget : public WidgetContainer {
public:
    Widget() = default;
    ~Widget() override;

    virtual void OnStackOrderChanged();
    virtual void SetVisible(bool v);
    virtual void SetColorsRGBA(const int (*rgba)[4], int n);
    virtual void SetColorsRGB(const int (*rgb)[3], int n);
    virtual void SetColor(int i, const Color& c);
    virtual Color GetColorOr(int i, const Color& fallback);
    virtual const Color& GetColor(int i);
    virtual void SetDisabled(bool d);
    virtual void SetHandCursor(bool on);
    virtual void SetBounds(const Rect& r);
    virtual void SetBounds(int x, int y, int w, int h);
    virtual void MoveTo(int x, int y);
    virtual bool TakesKeyboardFocus();
    virtual void DrawOverlayAt(Graphics* g, int priority);
    virtual void DrawOverlay(Graphics* g);
    virtual void OnFocusGained();
    virtual void OnFocusLost();
    virtual void OnChar(wchar_t ch);
    virtual void OnKeyDown(int key);
    virtual void OnKeyUp(int key);
    virtual void OnMouseEnter();
    virtual void OnMouseLeave();
    virtual void OnMouseMove(int x, int y);
    // button 0 left, 1 right, 2 middle
    virtual void OnMouseDown(int x, int y, int button, int clicks);
    // Click codes: 1 left, 2 left double, -1 right, -2 right double, 3 middle.
    virtual void OnMouseDown(int x, int y, int clickCode);
    virtual void OnMouseUp(int x, int y, int button, int clicks);
    virtual void OnMouseUp(int x, int y, int clickCode);
    virtual void OnMouseUp(int x, int y);
    virtual void OnMouseDrag(int x, int y);
    virtual void OnMouseWheel(int delta);
    virtual bool AcceptsMouseAt(int x, int y);
    virtual Rect DrawCenteredTextWithShadow(Graphics* g, int y, const std::wstring& text, const Color& color,
                                            const Color& shadowColor, const Point& shadowOffset);
    virtual Rect DrawCenteredText(Graphics* g, int y, const std::wstring& text);
    // Text with colour escapes ("^RRGGBB^", "^oldclr^", "^^"); returns the width.
    virtual int DrawTextLine(Graphics* g, const std::wstring& text, int x, int y, int width, int justify,
                             bool draw = true, int offset = 0, int length = -1);
    virtual int DrawWrappedText(Graphics* g, const Rect& rect, const std::wstring& text, int lineSpacing = -1,
                                int justify = -1);
    virtual int MeasureWrappedText(Graphics* g, int width, const std::wstring& text, int lineSpacing = -1);
    virtual int CountDecimalDigits(int n);
    // `strip` holds the digits 0-9 side by side in cells of a tenth of its width.
    virtual void DrawNumberFromDigitStrip(Graphics* g, int n, int x, int y, Image* strip, int spacing);
    virtual bool ContainsPoint(int x, int y);
    virtual Rect GetInnerRect();

    // Asks the manager to call DrawOverlayAt(g, priority) later in this frame.
    void DeferOverlay(int priority);

    bool visible = true;
    bool mouseVisible = true;  // false: hits pass through this widget, not its children
    bool disabled = false;
    bool hasFocus = false;
    bool isDown = false;  // a mouse button went down on it and is still held
    bool isOver = false;
    bool hasTransparencies = false;
    std::vector<Color> colors;
    Insets insets;
    bool showsHandCursor = false;
    bool wantsFocus = false;
    Widget* tabPrev = nullptr;
    Widget* tabNext = nullptr;
};

}  // namespace Qorlu

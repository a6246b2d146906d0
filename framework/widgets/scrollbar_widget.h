// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scrollbar with two arrow buttons and a thumb whose length shows the visible
// share of the content. Clicking the track pages, and keeps paging while the
// button is held until the thumb reaches the mouse; holding an arrow steps
// repeatedly. Values run from 0 to maxValue - pageSize. A derived class may
// draw the thumb and size it differently (DrawThumb, GetThumbSize).

#include "framework/widgets/button_widget.h"
#include "framework/widgets/listeners.h"
#include "framework/widgets/widget.h"

namespace Qorlu {

class ScrollListener;

// Arrow button of a scrollbar: a bevelled box with a small triangle.
class ScrollbuttonWidget : public ButtonWidget {
public:
    // Which way the arrow points: by the button's id (0 back, else forward)
    // and the scrollbar's axis, unless the type forces it.
    enum Type { TYPE_AUTO = 0, TYPE_UP = 1, TYPE_DOWN = 2, TYPE_LEFT = 3, TYPE_RIGHT = 4 };

    ScrollbuttonWidget(ButtonListener* listener, int id);

    void Draw(Graphics* g) override;

    bool horizontal = false;
    int type = TYPE_AUTO;

private:
    bool PointsAlongX() const;
    bool PointsForward() const;
};

class ScrollbarWidget : public Widget, public ButtonListener {
public:
    enum UpdateMode { MODE_IDLE = 0, MODE_PAGING_BACK = 1, MODE_PAGING_FORWARD = 2 };
    enum ButtonId { ID_UP_BUTTON = 0, ID_DOWN_BUTTON = 1 };

    // Starts disabled, with nothing to scroll.
    ScrollbarWidget(int id, ScrollListener* listener);
    ~ScrollbarWidget() override;

    using Widget::OnMouseDown;
    using Widget::OnMouseUp;

    void Update() override;
    void Draw(Graphics* g) override;
    void OnMouseDown(int x, int y, int button, int clicks) override;
    void OnMouseUp(int x, int y, int button, int clicks) override;
    void OnMouseDrag(int x, int y) override;

    // The arrows, as the scrollbar's own button listener.
    using ButtonListener::OnButtonPress;
    void OnButtonPress(int buttonId) override;
    void OnButtonHeld(int buttonId) override;

    // Hides the bar and its arrows whenever there is nothing to scroll.
    virtual void SetInvisIfNoScroll(bool invisible);
    virtual void SetMaxValue(double v);
    virtual void SetPageSize(double v);
    // Clamps, then always reports the value to the listener.
    virtual void SetValue(double v);
    virtual void SetHorizontal(bool h);
    // Places the bar and lays out its arrows as squares at both ends.
    virtual void ResizeScrollbar(int x, int y, int w, int h);
    virtual bool AtBottom();
    virtual void GoToBottom();
    virtual void DrawThumb(Graphics* g, int x, int y, int w, int h);
    // Length between the arrows.
    virtual int GetTrackSize();
    // 0 when there is nothing to scroll.
    virtual int GetThumbSize();
    // Offset of the thumb along the axis, from the bar's start.
    virtual int GetThumbPosition();
    // Keeps the value in range and enables the bar only when there is
    // something to scroll; reports the value when clamping changed it.
    virtual void ClampValue();
    virtual void SetThumbPosition(int pos);
    // -1 before the thumb, 0 on it, 1 after it (along the axis).
    virtual int ThumbCompare(int x, int y);

    ScrollbuttonWidget* upButton;    // owned, a child
    ScrollbuttonWidget* downButton;  // owned, a child
    bool invisIfNoScroll = false;
    int id;
    double value = 0.0;
    double maxValue = 0.0;
    double pageSize = 0.0;
    bool horizontal = false;
    int thumbDownPos = 0;
    int mouseDownX = 0;
    int mouseDownY = 0;
    bool pressedOnThumb = false;
    int updateMode = MODE_IDLE;
    int updateAcc = 0;  // updates the track has been held
    int buttonAcc = 0;  // updates an arrow has been held
    int lastMouseX = 0;
    int lastMouseY = 0;
    ScrollListener* listener;

private:
    bool HasScroll() const { return maxValue > pageSize; }
    void StepByArrow(int buttonId);
    void ApplyEnabledState();
};

}  // namespace Qorlu

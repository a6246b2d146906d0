// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/scrollbar_widget.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/widgets/bevel_box.h"

namespace Qorlu {

namespace {
// Holding the track pages once after half a second, then every 5 updates.
constexpr int kPageRepeatDelay = 25;
// After each automatic page, Update() sets updateAcc back to this value, so repeats come every
// kPageRepeatDelay minus this many updates. The first page is taken by OnMouseDown itself, before
// any counting starts.
constexpr int kPageRepeatRestart = 20;
// Holding an arrow steps once per update after a quarter second.
constexpr int kArrowRepeatDelay = 25;
constexpr int kArrowRepeatRestart = 24;
// GetThumbSize never goes below this while there is something to scroll. For example, track 100,
// page 1 and max 1000 give 0.1, which rounds to 0 and is raised to 8.
constexpr int kMinThumbSize = 8;

// Draw fills the part of the track on the side being paged with kTrackPaging while the mouse holds
// it down, and the rest with kTrackIdle.
const Color kTrackIdle(232, 232, 232);
const Color kTrackPaging(48, 48, 48);
const Color kArrowDisabled(132, 132, 132);
const Color kPressedOutline(132, 132, 132);
const Color kFace(212, 212, 212);
}  // namespace

// The scrollbar passes itself as the listener, so each button's presses come back to OnButtonPress
// and OnButtonHeld.
ScrollbuttonWidget::ScrollbuttonWidget(ButtonListener* buttonListener, int buttonId)
    : ButtonWidget(buttonId, buttonListener) {}

// On a horizontal bar every arrow lies along X, whatever its type. On a vertical bar only
// TYPE_LEFT and TYPE_RIGHT do.
bool ScrollbuttonWidget::PointsAlongX() const { return horizontal || type == TYPE_LEFT || type == TYPE_RIGHT; }

// Id 0 (the up button) always points back, even with TYPE_DOWN or TYPE_RIGHT. Any other id points
// forward unless its type is up or left.
bool ScrollbuttonWidget::PointsForward() const { return id != 0 && type != TYPE_UP && type != TYPE_LEFT; }

void ScrollbuttonWidget::Draw(Graphics* g) {
    // A pressed button is drawn flat with a grey outline instead of bevelled, and its arrow is
    // shifted one pixel right and down.
    const bool pressed = IsPressedLook();
    if (pressed) {
        g->SetColor(kFace);
        g->FillRect(0, 0, width, height);
        g->SetColor(kPressedOutline);
        g->DrawRect(0, 0, width - 1, height - 1);
    } else {
        DrawBevelBox(g, 0, 0, width, height);
    }
    g->SetColor(disabled ? kArrowDisabled : Color::Black);
    const int shift = pressed ? 1 : 0;
    const bool forward = PointsForward();
    // Four rows of 1, 3, 5 and 7 pixels; the widest row is the arrow's base.
    for (int row = 0; row < 4; ++row) {
        const int length = 2 * row + 1;
        // Forward arrows put the 1-pixel tip at offset 3 and the 7-pixel base at 0, so the tip
        // faces increasing coordinates. For width 16 pointing forward along X, ax = 6 + 3 - row,
        // which puts the rows at x 9, 8, 7 and 6.
        const int offset = forward ? 3 - row : row;
        if (PointsAlongX()) {
            // (width - 4) / 2 centres the arrow, which is 4 pixels deep, across the button.
            const int ax = (width - 4) / 2 + offset + shift;
            g->FillRect(ax, (height - length) / 2 + shift, 1, length);
        } else {
            const int ay = (height - 4) / 2 + offset + shift;
            g->FillRect((width - length) / 2 + shift, ay, length, 1);
        }
    }
}

ScrollbarWidget::ScrollbarWidget(int scrollbarId, ScrollListener* scrollListener)
    : upButton(new ScrollbuttonWidget(this, ID_UP_BUTTON)),
      downButton(new ScrollbuttonWidget(this, ID_DOWN_BUTTON)),
      id(scrollbarId),
      listener(scrollListener) {
    // maxValue and pageSize both start at 0, so HasScroll is false and the bar and its arrows
    // begin disabled.
    SetDisabled(true);
    upButton->SetDisabled(true);
    downButton->SetDisabled(true);
    AddChild(upButton);
    AddChild(downButton);
}

// Each button's Widget destructor removes it from this bar's child list while the bar is still
// alive.
ScrollbarWidget::~ScrollbarWidget() {
    delete upButton;
    delete downButton;
}

void ScrollbarWidget::SetInvisIfNoScroll(bool invisible) {
    invisIfNoScroll = invisible;
    // Turning the option off must also bring back a bar it had hidden.
    const bool show = !invisible || HasScroll();
    SetVisible(show);
    upButton->SetVisible(show);
    downButton->SetVisible(show);
}

void ScrollbarWidget::SetMaxValue(double v) {
    maxValue = v;
    // ClampValue also rechecks whether there is anything to scroll, so changing the range can
    // disable or hide the bar. Shrinking the range below the current value pulls the value down
    // and reports it.
    ClampValue();
    Invalidate();
}

void ScrollbarWidget::SetPageSize(double v) {
    pageSize = v;
    ClampValue();
    Invalidate();
}

void ScrollbarWidget::SetValue(double v) {
    value = v;
    ClampValue();
    // The listener hears the value here on every call. If clamping changed v, ClampValue has
    // already reported the same value once.
    if (listener) listener->OnScrollPosition(id, value);
    Invalidate();
}

void ScrollbarWidget::SetHorizontal(bool h) {
    horizontal = h;
    // The arrows keep their own copy of the axis so that they draw along it.
    upButton->horizontal = h;
    downButton->horizontal = h;
    Invalidate();
}

void ScrollbarWidget::ResizeScrollbar(int bx, int by, int w, int h) {
    // The arrows are squares as thick as the bar. A vertical bar of 16 by 200 gets arrows at y 0
    // and y 184, which leaves a track of 200 - 32 = 168.
    SetBounds(bx, by, w, h);
    if (horizontal) {
        upButton->SetBounds(0, 0, h, h);
        downButton->SetBounds(w - h, 0, h, h);
    } else {
        upButton->SetBounds(0, 0, w, w);
        downButton->SetBounds(0, h - w, w, w);
    }
}

// Allows a slack of one unit. With max 100, page 20 and value 79.5, the gap is 0.5, so this counts
// as the bottom.
bool ScrollbarWidget::AtBottom() { return maxValue - pageSize - value <= 1; }

// SetValue clamps the target, so when max does not exceed the page the negative target becomes 0.
void ScrollbarWidget::GoToBottom() { SetValue(maxValue - pageSize); }

// upButton->width serves as the arrow length on both axes because ResizeScrollbar makes the arrows
// square.
int ScrollbarWidget::GetTrackSize() { return (horizontal ? width : height) - 2 * upButton->width; }

int ScrollbarWidget::GetThumbSize() {
    // A page as large as the content leaves nothing to scroll (and nothing
    // to divide by below).
    if (!HasScroll()) return 0;
    // The thumb takes the page's share of the track. A track of 168 with page 20 and max 100 gives
    // 33.6 + 0.5, which truncates to 34.
    return std::max(kMinThumbSize, static_cast<int>(GetTrackSize() * pageSize / maxValue + 0.5));
}

int ScrollbarWidget::GetThumbPosition() {
    if (!HasScroll()) return upButton->width;
    const int travel = GetTrackSize() - GetThumbSize();
    // The value maps linearly onto the travel left over by the thumb. Travel is 168 - 34 = 134;
    // value 40 out of a range of 80 gives 67, plus the arrow's 16, for 83.
    return static_cast<int>(travel * value / (maxValue - pageSize) + 0.5) + upButton->width;
}

void ScrollbarWidget::SetThumbPosition(int pos) {
    const int travel = GetTrackSize() - GetThumbSize();
    if (travel <= 0) return;  // the thumb fills the track: it cannot move
    // This is the inverse of GetThumbPosition: pos 83 gives 80 * 67 / 134 = 40. SetValue clamps
    // any position beyond either end.
    SetValue((maxValue - pageSize) * (pos - upButton->width) / travel);
}

void ScrollbarWidget::ClampValue() {
    const double before = value;
    // min is applied before max, so an empty range (max below page) leaves the value at 0, not
    // negative.
    value = std::max(std::min(value, maxValue - pageSize), 0.0);
    ApplyEnabledState();
    if (value != before && listener) listener->OnScrollPosition(id, value);
}

void ScrollbarWidget::ApplyEnabledState() {
    const bool off = !HasScroll();
    SetDisabled(off);
    upButton->SetDisabled(off);
    downButton->SetDisabled(off);
    if (invisIfNoScroll) {
        SetVisible(!off);
        upButton->SetVisible(!off);
        downButton->SetVisible(!off);
    }
}

int ScrollbarWidget::ThumbCompare(int mx, int my) {
    const int along = horizontal ? mx : my;
    const int thumbPos = GetThumbPosition();
    if (along < thumbPos) return -1;
    if (along < thumbPos + GetThumbSize()) return 0;
    return 1;
}

void ScrollbarWidget::OnMouseDown(int mx, int my, int, int) {
    if (!disabled) {
        // Only the coordinate along the axis matters, so a click anywhere across the bar's width
        // counts.
        switch (ThumbCompare(mx, my)) {
            case -1:
                // A track click pages once at once; the mode and the cleared counter then let
                // Update keep paging while the button is held.
                SetValue(value - pageSize);
                updateMode = MODE_PAGING_BACK;
                updateAcc = 0;
                break;
            case 0:
                pressedOnThumb = true;
                // The thumb's position at the press, and the mouse origin below, let OnMouseDrag
                // move the thumb by the mouse's displacement.
                thumbDownPos = GetThumbPosition();
                mouseDownX = mx;
                mouseDownY = my;
                break;
            default:
                SetValue(value + pageSize);
                updateMode = MODE_PAGING_FORWARD;
                updateAcc = 0;
                break;
        }
    }
    // Only OnMouseDown stores this point, so repeated paging heads toward where the press
    // happened. It is recorded even when the bar is disabled.
    lastMouseX = mx;
    lastMouseY = my;
}

void ScrollbarWidget::OnMouseDrag(int mx, int my) {
    if (!pressedOnThumb) return;
    // Dragging 10 pixels down from a thumb pressed at 83 asks for position 93.
    SetThumbPosition(thumbDownPos + (horizontal ? mx - mouseDownX : my - mouseDownY));
}

void ScrollbarWidget::OnMouseUp(int, int, int, int) {
    // Ends both paging and thumb dragging; the repaint returns the darkened track side to the idle
    // colour.
    updateMode = MODE_IDLE;
    pressedOnThumb = false;
    Invalidate();
}

void ScrollbarWidget::Update() {
    // This still counts updates for the base class before any paging logic runs.
    Widget::Update();
    if (updateMode == MODE_IDLE) return;
    // The side (-1 back, 1 forward) matches ThumbCompare's results, so it serves both as the test
    // and as the sign of the page step.
    const int side = updateMode == MODE_PAGING_BACK ? -1 : 1;
    if (ThumbCompare(lastMouseX, lastMouseY) != side) {
        updateMode = MODE_IDLE;  // the thumb has reached the mouse
        Invalidate();
        return;
    }
    // With the constants above, the first repeat comes 25 updates after the press and later ones
    // every 5.
    if (++updateAcc >= kPageRepeatDelay) {
        SetValue(value + side * pageSize);
        updateAcc = kPageRepeatRestart;
    }
}

// An arrow moves the value by one unit whatever pageSize is. The down button (id 1) moves forward;
// any other id moves back.
void ScrollbarWidget::StepByArrow(int buttonId) { SetValue(value + (buttonId == ID_DOWN_BUTTON ? 1 : -1)); }

void ScrollbarWidget::OnButtonPress(int buttonId) {
    StepByArrow(buttonId);
    // The press steps once immediately. The cleared counter makes OnButtonHeld wait
    // kArrowRepeatDelay updates before the next step.
    buttonAcc = 0;
}

void ScrollbarWidget::OnButtonHeld(int buttonId) {
    if (++buttonAcc >= kArrowRepeatDelay) {
        StepByArrow(buttonId);
        buttonAcc = kArrowRepeatRestart;
    }
}

void ScrollbarWidget::Draw(Graphics* g) {
    const int start = upButton->width;
    const int end = start + GetTrackSize();
    const int thumbPos = GetThumbPosition();
    const int thumbSize = GetThumbSize();
    auto fillTrack = [&](int from, int to, const Color& c) {
        if (to <= from) return;
        g->SetColor(c);
        if (horizontal)
            g->FillRect(from, 0, to - from, height);
        else
            g->FillRect(0, from, width, to - from);
    };
    // Two segments are filled, before and after the thumb. Only the segment on the side being
    // paged gets the dark colour.
    fillTrack(start, thumbPos, updateMode == MODE_PAGING_BACK ? kTrackPaging : kTrackIdle);
    fillTrack(thumbPos + thumbSize, end, updateMode == MODE_PAGING_FORWARD ? kTrackPaging : kTrackIdle);
    // The thumb size is 0 when there is nothing to scroll, so only the track is painted.
    if (thumbSize <= 0) return;
    if (horizontal)
        DrawThumb(g, thumbPos, 0, thumbSize, height);
    else
        DrawThumb(g, 0, thumbPos, width, thumbSize);
}

// Draws a plain bevelled box; a derived class may override this to draw its own thumb.
void ScrollbarWidget::DrawThumb(Graphics* g, int tx, int ty, int w, int h) { DrawBevelBox(g, tx, ty, w, h); }

}  // namespace Qorlu

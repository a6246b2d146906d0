// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choice and the scrolling of a list that shows a few rows of many:
// which row is chosen, which is the first one shown, and which row a point
// falls on. The chosen row is always one of the list's, or none.

namespace Qorlu {

class ScrollList {
public:
    explicit ScrollList(int visibleRows) : visible(visibleRows) {}

    // The list now has `count` rows: the choice and the scrolling stay
    // where they were as far as the new list allows.
    void SetCount(int count);
    // Chooses a row (-1: none) and scrolls it into view.
    void Select(int row);
    // Scrolls by `rows` (negative: up), never past either end.
    void Scroll(int rows);
    // The row under `offsetY` pixels below the list's top, with rows
    // `rowHeight` high; -1 below the last row or outside the list.
    int RowAt(int offsetY, int rowHeight) const;

    int Count() const { return count; }
    int Selected() const { return selected; }
    int First() const { return first; }
    int Visible() const { return visible; }
    bool CanScrollUp() const { return first > 0; }
    bool CanScrollDown() const { return first + visible < count; }

private:
    void ClampFirst();

    int visible;
    int count = 0;
    int selected = -1;
    int first = 0;
};

}  // namespace Qorlu

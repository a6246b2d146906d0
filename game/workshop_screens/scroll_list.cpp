// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop_screens/scroll_list.h"

#include <algorithm>

namespace Qorlu {

void ScrollList::SetCount(int rows) {
    count = std::max(rows, 0);
    // A shrinking list moves the choice to its new last row. A count of 0 leaves no row chosen.
    if (selected >= count) selected = count - 1;
    ClampFirst();
}

void ScrollList::Select(int row) {
    // A row outside the list clears the choice and leaves the scrolling as it was.
    selected = row >= 0 && row < count ? row : -1;
    if (selected < 0) return;
    if (selected < first) first = selected;
    // This scrolls the least needed: with 11 visible and first 0, choosing row 15 makes the first
    // row 5.
    if (selected >= first + visible) first = selected - visible + 1;
    ClampFirst();
}

void ScrollList::Scroll(int rows) {
    first += rows;
    ClampFirst();
}

int ScrollList::RowAt(int offsetY, int rowHeight) const {
    if (offsetY < 0 || rowHeight <= 0) return -1;
    const int shown = offsetY / rowHeight;
    if (shown >= visible) return -1;
    const int row = first + shown;
    return row < count ? row : -1;
}

// With 20 rows and 11 visible, the first row stays in 0 to 9. A list shorter than its view always
// starts at 0.
void ScrollList::ClampFirst() { first = std::clamp(first, 0, std::max(count - visible, 0)); }

}  // namespace Qorlu

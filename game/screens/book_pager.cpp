// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/book_pager.h"

namespace Qorlu {

// Negative page counts are clamped to zero, so a tab without pages shows LeftPage -1 and never
// pages forward.
BookPager::BookPager(int spellPages, int elementPages)
    : count{spellPages > 0 ? spellPages : 0, elementPages > 0 ? elementPages : 0} {}

void BookPager::Forward() {
    if (CanGoForward()) index[active] += 2;
}

void BookPager::Back() {
    if (CanGoBack()) index[active] -= 2;
}

int BookPager::LeftPage() const { return index[active] < count[active] ? index[active] : -1; }

// With five pages and index 4, the left page is 4 and the right page is -1, since 5 < 5 fails.
int BookPager::RightPage() const { return index[active] + 1 < count[active] ? index[active] + 1 : -1; }

void PageArrowFade::Advance(bool usable) {
    if (usable && steps < kSteps) ++steps;
    if (!usable && steps > 0) --steps;
}

}  // namespace Qorlu

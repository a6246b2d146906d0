// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paging of the spell book: two tabs, each with its own even page index
// (the left page of the open spread), and the fading page arrows.

namespace Qorlu {

class BookPager {
public:
    enum Tab { Spells = 0, Elements = 1 };

    BookPager(int spellPages, int elementPages);

    void SelectTab(Tab tab) { active = tab; }
    Tab ActiveTab() const { return active; }
    // Index of the left page; each tab keeps its own.
    int Index(Tab tab) const { return index[tab]; }
    int PageCount(Tab tab) const { return count[tab]; }

    bool CanGoBack() const { return index[active] > 0; }
    bool CanGoForward() const { return index[active] + 2 < count[active]; }
    // Both do nothing at the book's ends.
    void Forward();
    void Back();
    // The page shown on the right, or -1 when the spread has only its left page.
    int RightPage() const;
    // -1 when the tab has no pages at all.
    int LeftPage() const;

private:
    Tab active = Spells;
    int index[2] = {0, 0};
    int count[2];
};

// A page arrow fades in over a second while it can be used and out while
// not; it can be pressed only when fully shown.
class PageArrowFade {
public:
    static constexpr int kSteps = 100;  // updates from hidden to shown
    void Advance(bool usable);
    float Alpha() const { return float(steps) * 255.0f / float(kSteps); }
    bool Visible() const { return steps > 0; }
    bool Pressable() const { return steps == kSteps; }

private:
    int steps = 0;
};

}  // namespace Qorlu

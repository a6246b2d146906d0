// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/list_widget.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/util/check.h"
#include "framework/widgets/scrollbar_widget.h"

namespace Qorlu {

namespace {
// One RGB triple per ColorIndex, in enum order, passed to SetColorsRGB together with the row
// count.
constexpr int kDefaultColors[][3] = {
    {255, 255, 255}, {255, 255, 255}, {0, 0, 0}, {0, 192, 0}, {0, 0, 128}, {255, 255, 255},
};
// Inset in pixels between the widget's edges and its lines, used by hit testing, drawing and the
// page-size and optimal-height sums.
constexpr int kMargin = 4;
// Lines scrolled per wheel event; the size of the wheel delta is ignored, only its sign counts.
constexpr int kWheelStep = 5;

// Puts the elements of v into the order given by `order` (new position ->
// old index). Columns that are out of step with the first are left alone.
template <typename T>
void Rearrange(std::vector<T>& v, const std::vector<int>& order) {
    // A column whose length differs from the first column's would be scrambled by indices meant
    // for another length, so it is kept as is.
    if (v.size() != order.size()) return;
    std::vector<T> sorted;
    sorted.reserve(v.size());
    // Each old index is moved from once, so order must name every index exactly once.
    for (int from : order) sorted.push_back(std::move(v[from]));
    v = std::move(sorted);
}
}  // namespace

// itemHeight is fixed to the font's height here, or -1 when there is no font, in which case
// ItemHeight falls back to the font at each call.
ListWidget::ListWidget(int listId, Font* listFont, ListListener* listListener)
    : id(listId), font(listFont), listener(listListener), itemHeight(listFont ? listFont->GetHeight() : -1) {
    SetColorsRGB(kDefaultColors, static_cast<int>(std::size(kDefaultColors)));
}

// A positive fixed height wins; otherwise the current font's height is used, clamped to at least
// 1.
int ListWidget::ItemHeight() {
    if (itemHeight > 0) return itemHeight;
    // Never 0: positions are divided by it.
    return std::max(1, font ? font->GetHeight() : 0);
}

// Walks parentList up to the column with no parent, which is where every table-wide loop starts.
ListWidget* ListWidget::FirstColumn() {
    ListWidget* first = this;
    while (first->parentList) first = first->parentList;
    return first;
}

void ListWidget::UpdateScrollbars() {
    ForEachColumn([](ListWidget* column) {
        // Each column's own scrollbar, if it has one, gets its own line count as its maximum.
        if (column->scrollbar) column->scrollbar->SetMaxValue(static_cast<double>(column->lines.size()));
    });
}

std::wstring ListWidget::GetStringAt(int index) {
    if (index < 0 || index >= GetLineCount()) return {};
    return lines[index];
}

int ListWidget::GetLineCount() { return static_cast<int>(lines.size()); }

int ListWidget::GetLineIdx(const std::wstring& text) {
    auto it = std::find(lines.begin(), lines.end(), text);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

int ListWidget::AddLine(const std::wstring& text, bool alphabetical) {
    auto at = lines.end();
    // The comparison is std::wstring's ordering by character code. For example, lines {"b","d"}
    // with text "c" stop at "d", giving index 1.
    if (alphabetical) at = std::find_if(lines.begin(), lines.end(), [&](const std::wstring& l) { return l > text; });
    const size_t index = at - lines.begin();
    const Color color = GetColor(COLOR_TEXT);
    ForEachColumn([&](ListWidget* column) {
        // The index comes from this column, so a shorter column has the line appended at its end
        // instead.
        const size_t lineAt = std::min(index, column->lines.size());
        column->lines.insert(column->lines.begin() + lineAt, column == this ? text : std::wstring(L"-"));
        const size_t colorAt = std::min(index, column->lineColors.size());
        // Every column gets this column's COLOR_TEXT for the new line, not its own.
        column->lineColors.insert(column->lineColors.begin() + colorAt, color);
        column->Invalidate();
    });
    UpdateScrollbars();
    return static_cast<int>(index);
}

void ListWidget::SetLine(int index, const std::wstring& text) {
    // Only this column's text changes; the other columns keep theirs.
    if (!QORLU_CHECK(index >= 0 && index < GetLineCount(), "A line to change is one of the list's lines.")) return;
    lines[index] = text;
    Invalidate();
}

void ListWidget::SetLineColor(int index, const Color& c) {
    if (!QORLU_CHECK(index >= 0 && index < GetLineCount(), "A line to colour is one of the list's lines.")) return;
    ForEachColumn([&](ListWidget* column) {
        // The range is checked against this column only, so shorter columns skip an index they
        // lack.
        if (index < static_cast<int>(column->lineColors.size())) column->lineColors[index] = c;
        column->Invalidate();
    });
}

void ListWidget::SetColor(const std::wstring& text, const Color& c) {
    // Colouring by text asks whether the line is there; a missing one is no misuse.
    const int index = GetLineIdx(text);
    if (index >= 0) SetLineColor(index, c);
}

void ListWidget::RemoveLine(int index) {
    if (!QORLU_CHECK(index >= 0 && index < GetLineCount(), "A line to remove is one of the list's lines.")) return;
    ForEachColumn([&](ListWidget* column) {
        if (index < static_cast<int>(column->lines.size())) column->lines.erase(column->lines.begin() + index);
        if (index < static_cast<int>(column->lineColors.size()))
            column->lineColors.erase(column->lineColors.begin() + index);
        column->Invalidate();
    });
    UpdateScrollbars();
}

void ListWidget::RemoveAll() {
    ForEachColumn([](ListWidget* column) {
        column->lines.clear();
        column->lineColors.clear();
        // Hilite and selection are cleared because no line is left for them to refer to; the
        // scroll position is left unchanged.
        column->hiliteIdx = -1;
        column->selectIdx = -1;
        column->Invalidate();
    });
    UpdateScrollbars();
}

// No range check: -1 clears the selection, and every column gets the same index.
void ListWidget::SetSelect(int index) {
    ForEachColumn([&](ListWidget* column) {
        column->selectIdx = index;
        column->Invalidate();
    });
}

std::wstring ListWidget::GetSortKey(int index) {
    std::wstring key = GetStringAt(index);
    // Padding makes numbers compare by value: with maxNumericPlaces 3, "7" becomes "007" and sorts
    // before "012". Longer strings are left as they are.
    if (static_cast<int>(key.size()) < maxNumericPlaces) key.insert(0, maxNumericPlaces - key.size(), L'0');
    if (!childList) return key;
    const std::wstring following = childList->GetSortKey(index);
    // The keys are joined with no separator, so the following columns' key decides ties, or
    // decides first when sortFromChild is set.
    return sortFromChild ? following + key : key + following;
}

void ListWidget::Sort(bool ascending) {
    ListWidget* first = FirstColumn();
    const int count = first->GetLineCount();
    std::vector<std::wstring> keys;
    keys.reserve(count);
    // Keys start at the first column so each one covers the whole chain, whichever column Sort was
    // called on.
    for (int i = 0; i < count; ++i) keys.push_back(first->GetSortKey(i));
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // Stable, so equal keys keep their order, as swapping only neighbours
    // that are out of order would.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return ascending ? keys[a] < keys[b] : keys[b] < keys[a]; });
    ForEachColumn([&](ListWidget* column) {
        Rearrange(column->lines, order);
        Rearrange(column->lineColors, order);
        // The selection stays on its line, wherever the line went.
        if (column->selectIdx >= 0 && column->selectIdx < count)
            column->selectIdx =
                static_cast<int>(std::find(order.begin(), order.end(), column->selectIdx) - order.begin());
        column->Invalidate();
    });
}

void ListWidget::SetBounds(int bx, int by, int w, int h) {
    Widget::SetBounds(bx, by, w, h);
    const int ih = ItemHeight();
    // Counts only whole lines inside the margins, never fewer than 1. For example, height 108 and
    // item height 20 give (108-8)/20 = 5.
    pageSize = ih + 2 * kMargin < height ? static_cast<double>((height - 2 * kMargin) / ih) : 1.0;
    if (scrollbar) scrollbar->SetPageSize(pageSize);
}

void ListWidget::OnScrollPosition(int scrollbarId, double value) {
    // Each column forwards to its child first, so the value runs down the chain from the column
    // that received it.
    if (childList) childList->OnScrollPosition(scrollbarId, value);
    position = value;
    Invalidate();
}

void ListWidget::OnMouseWheel(int delta) {
    if (!scrollbar || delta == 0) return;
    scrollbar->SetValue(scrollbar->value + (delta > 0 ? -kWheelStep : kWheelStep));
}

void ListWidget::SetHilite(int index) {
    // Only this column's hilite is compared; each column then tells its own listener if its own
    // value changed.
    if (index == hiliteIdx) return;
    ForEachColumn([&](ListWidget* column) {
        const int old = column->hiliteIdx;
        column->hiliteIdx = index;
        if (old != index && column->listener) column->listener->OnListHighlightChanged(column->id, old, index);
        column->Invalidate();
    });
}

void ListWidget::OnMouseMove(int, int my) {
    // Converts the y coordinate to a line, offset by the scroll position. For example, my 50, item
    // height 20 and position 2.5 give floor(2.3+2.5) = 4. The top margin gives -1 at position 0,
    // which clears the hilite.
    const int line = static_cast<int>(std::floor(static_cast<double>(my - kMargin) / ItemHeight() + position));
    SetHilite(line >= 0 && line < GetLineCount() ? line : -1);
}

void ListWidget::OnMouseLeave() {
    SetHilite(-1);
    SetHandCursor(false);
}

void ListWidget::OnMouseDown(int, int, int, int clicks) {
    // The clicked line is the one hilited by the last mouse move, not one worked out from the
    // click's coordinates.
    if (hiliteIdx != -1 && listener) listener->OnListClick(id, hiliteIdx, clicks);
}

void ListWidget::OnDetached(WidgetManager* m) {
    Widget::OnDetached(m);
    if (listener) listener->OnListClosed(id);
}

void ListWidget::OnStackOrderChanged() {
    if (!parent) return;
    // Keeps the scrollbar and the next column above this list in the parent's stacking order, but
    // only when they share its parent.
    if (scrollbar && scrollbar->parent == parent) parent->PlaceAbove(scrollbar, this);
    if (childList && childList->parent == parent) parent->PlaceAbove(childList, this);
}

int ListWidget::GetOptimalWidth() {
    int widest = 0;
    if (font)
        for (const std::wstring& line : lines) widest = std::max(widest, font->StringWidth(line));
    // With no font or no lines, the result is just the 16-pixel allowance.
    return widest + 16;
}

int ListWidget::GetOptimalHeight() { return ItemHeight() * GetLineCount() + 2 * kMargin; }

void ListWidget::Draw(Graphics* g) {
    const int count = GetLineCount();
    if (font && count > 0) {
        // The selection clip spans the full width, while the text is also clipped inside the side
        // margins.
        Graphics selectionG(*g);
        selectionG.ClipRect(0, kMargin, width, height - 2 * kMargin);
        Graphics textG(*g);
        textG.ClipRect(kMargin, kMargin, width - 2 * kMargin, height - 2 * kMargin);
        textG.SetFont(font);
        const int first = std::max(0, static_cast<int>(position));
        // One line past the page is drawn so a line partly shown by a fractional position still
        // appears; the end is clamped to the last line.
        const int last = std::min(static_cast<int>(pageSize) + static_cast<int>(position) + 1, count - 1);
        for (int i = first; i <= last; ++i)
            DrawLine(selectionG, textG, i, static_cast<int>((i - position) * ItemHeight()));
    }
    if (drawOutline) {
        g->SetColor(GetColor(COLOR_OUTLINE));
        g->DrawRect(0, 0, width - 1, height - 1);
    }
}

void ListWidget::DrawLine(Graphics& selectionG, Graphics& textG, int index, int lineY) {
    const int ih = ItemHeight();
    const bool selected = index == selectIdx;
    if (selected || (drawSelectWhenHilited && index == hiliteIdx)) {
        if (selectImage) {
            selectionG.DrawImage(selectImage, 0, lineY + kMargin);
        } else {
            selectionG.SetColor(GetColor(COLOR_SELECT));
            selectionG.FillRect(0, lineY + kMargin, width, ih);
        }
    }
    Color color = GetColor(COLOR_TEXT);
    // Colour precedence: hilite, then selection (only if a COLOR_SELECT_TEXT colour exists), then
    // the line's own colour, then COLOR_TEXT.
    if (index == hiliteIdx)
        color = GetColor(COLOR_TEXT_HILITE);
    else if (selected && colors.size() > COLOR_SELECT_TEXT)
        color = GetColor(COLOR_SELECT_TEXT);
    else if (index < static_cast<int>(lineColors.size()))
        color = lineColors[index];

    const std::wstring& text = lines[index];
    const int textWidth = font->StringWidth(text);
    // Right alignment is the default for any justify value other than left or centre.
    int tx = width - textWidth - kMargin;
    if (justify == JUSTIFY_LEFT)
        tx = kMargin;
    else if (justify == JUSTIFY_CENTER)
        tx = (width - textWidth) / 2;
    int baseline = font->GetAscent() + lineY + kMargin;
    // With a fixed item height, the spare space is split evenly above and below the text. For
    // example, item height 24 and font height 16 lower the baseline by 4.
    if (itemHeight != -1) baseline += (ih - font->GetHeight()) / 2;
    textG.SetColor(color);
    textG.DrawString(text, tx, baseline);
}

}  // namespace Qorlu

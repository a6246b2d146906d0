// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scrolling list of text lines with a hilited line (under the mouse) and a
// selected line. Lists chained through parentList/childList behave as the
// columns of one table: adding, removing, colouring, hiliting, selecting,
// sorting and scrolling act on every column together.

#include <string>
#include <vector>

#include "framework/graphics/geometry.h"
#include "framework/widgets/listeners.h"
#include "framework/widgets/widget.h"

namespace Qorlu {

class Font;
class Image;
class ScrollbarWidget;

class ListWidget : public Widget, public ScrollListener {
public:
    enum ColorIndex {
        COLOR_BKG = 0,  // for the owner; the list does not fill its background
        COLOR_OUTLINE,
        COLOR_TEXT,
        COLOR_TEXT_HILITE,
        COLOR_SELECT,
        COLOR_SELECT_TEXT,
    };
    enum Justify { JUSTIFY_LEFT = 0, JUSTIFY_CENTER = 1 };  // any other value: right

    // The font is not owned and may be null (then nothing is written).
    ListWidget(int id, Font* font, ListListener* listener);

    using Widget::OnMouseDown;
    using Widget::SetBounds;
    using Widget::SetColor;

    void OnDetached(WidgetManager* m) override;
    void Draw(Graphics* g) override;
    void OnStackOrderChanged() override;
    void SetBounds(int x, int y, int w, int h) override;
    void OnMouseLeave() override;
    void OnMouseMove(int x, int y) override;
    void OnMouseDown(int x, int y, int button, int clicks) override;
    void OnMouseWheel(int delta) override;

    // The linked scrollbar moves every column of the table.
    void OnScrollPosition(int scrollbarId, double value) override;

    // The line padded with zeros to maxNumericPlaces, joined with the key of
    // the following columns.
    virtual std::wstring GetSortKey(int index);
    virtual void Sort(bool ascending);
    // Empty for an index out of range.
    virtual std::wstring GetStringAt(int index);
    // Alphabetical: before the first line that compares greater; else at the
    // end. The other columns get "-" at the same place. Returns the index.
    virtual int AddLine(const std::wstring& text, bool alphabetical);
    virtual void SetLine(int index, const std::wstring& text);
    virtual int GetLineCount();
    virtual int GetLineIdx(const std::wstring& text);
    virtual void SetColor(const std::wstring& text, const Color& c);
    virtual void SetLineColor(int index, const Color& c);
    virtual void RemoveLine(int index);
    virtual void RemoveAll();
    virtual int GetOptimalWidth();
    virtual int GetOptimalHeight();
    virtual void SetSelect(int index);

    int id;
    Font* font;                            // not owned
    ScrollbarWidget* scrollbar = nullptr;  // not owned
    int justify = JUSTIFY_LEFT;
    std::vector<std::wstring> lines;
    std::vector<Color> lineColors;
    double position = 0.0;  // first visible line
    double pageSize = 0.0;  // visible lines
    int hiliteIdx = -1;
    int selectIdx = -1;
    ListListener* listener;
    ListWidget* parentList = nullptr;  // columns of one table; not owned
    ListWidget* childList = nullptr;
    bool sortFromChild = false;  // the following columns' key sorts first
    bool drawOutline = true;
    int maxNumericPlaces = 0;
    int itemHeight;  // -1: the font's height at each use
    bool drawSelectWhenHilited = false;
    Image* selectImage = nullptr;  // drawn behind the selected line; not owned

protected:
    int ItemHeight();
    ListWidget* FirstColumn();
    // Calls visit on every column of the table, first to last.
    template <typename Visit>
    void ForEachColumn(Visit visit);

private:
    void SetHilite(int index);
    void UpdateScrollbars();
    void DrawLine(Graphics& selectionG, Graphics& textG, int index, int lineY);
};

template <typename Visit>
void ListWidget::ForEachColumn(Visit visit) {
    for (ListWidget* column = FirstColumn(); column; column = column->childList) visit(column);
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spell book, opened from a level: two tabs (spells and the awards'
// "elements") behind bookmarks, spreads of two pages, page arrows that fade
// in while they can be used. It opens after a short wait and closes by its
// close bookmark, which drops before the book fades out.

#include <functional>
#include <memory>

#include "framework/graphics/font.h"
#include "game/app/dialog_actions.h"
#include "game/screens/book_pager.h"
#include "game/screens/paper_dialog.h"

namespace Qorlu {

struct Book;

class CBookDialog : public CPaperDialog, public DialogStateSource {
public:
    enum ControlId { kSpellsBookmark = 1, kElementsBookmark, kCloseBookmark, kNextPage, kPreviousPage };
    static constexpr const char* kBackground = "images/mainmenu/book_menuparts/book";
    static constexpr double kOpeningWait = 0.8;
    static constexpr float kBookmarkDropMax = 24.0f;
    static constexpr float kBookmarkStep = 0.5f;
    // The close bookmark drops this far before the book fades out.
    static constexpr float kCloseDrop = 14.0f;

    // book: the pages, kept by reference (the application's own book).
    // onClosed: run once the book has faded out (the level clears its pause).
    CBookDialog(Image* background, const Book& book, std::function<void()> onClosed);
    static CBookDialog* Open(std::function<void()> onClosed);

    const BookPager& Pager() const { return pager; }
    float BookmarkDrop(int bookmark) const;
    const PageArrowFade& BackArrow() const { return backArrow; }
    const PageArrowFade& ForwardArrow() const { return forwardArrow; }
    bool IsClosing() const { return closing; }
    void WriteState(JsonWriter& json) const override;

protected:
    void DrawContent(Graphics* g) override;
    void OnPaperButton(int id) override;
    void OnEscape() override { OnPaperButton(kCloseBookmark); }
    void OnWaitOver() override;
    void OnPaperUpdate() override;
    void OnFadedOut() override;

private:
    void PlaceControls();
    void DrawPage(Graphics& g, int page, bool right);

    const Book& book;
    std::function<void()> onClosed;
    BookPager pager;
    PageArrowFade backArrow;
    PageArrowFade forwardArrow;
    float drops[3] = {0.0f, kBookmarkDropMax, 0.0f};  // spells, elements, close
    bool closing = false;
    Image* topLayer = nullptr;
    ButtonWidget* bookmarks[3] = {};
    ButtonWidget* previousButton = nullptr;
    ButtonWidget* nextButton = nullptr;
    // The headline font at the smaller size, for a header with a word wider
    // than its page.
    std::unique_ptr<Font> smallHeadline;
};

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/book_dialog.h"

#include "framework/fonts/image_font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/button_widget.h"
#include "game/app/game_app.h"
#include "game/app/ink_scope.h"
#include "game/app/json_writer.h"
#include "game/gamedata/book.h"
#include "game/screens/text_draw.h"

namespace Qorlu {

namespace {
constexpr const char* kParts = "images/mainmenu/book_menuparts/";
// Part("book_top") gives the full path of a piece under the book's folder.
std::string Part(const char* name) { return std::string(kParts) + name; }

constexpr int kSpellsBookmarkX = 53;
constexpr int kElementsBookmarkX = 148;
constexpr int kCloseBookmarkX = 388;
constexpr int kCloseBookmarkY = 5;
constexpr int kArrowInset = 33;

constexpr const char* kShowSound = "sounds/interface/021_spell_book_show";
constexpr const char* kHideSound = "sounds/interface/022_spell_book_hide";
constexpr const char* kTurnSound = "sounds/interface/023_spell_book_list";
constexpr const char* kBookmarkSound = "sounds/interface/024_bookmark_click";

// Each page's text keeps a margin from the fold (the spine at 271..289) and
// from the paper's outer rim (16 and 544), the same on both pages; the icon
// and the title stand centred over the text.
constexpr int kFoldMargin = 20, kRimMargin = 24;
// These give a left column of 40..251 and a right column of 309..520; both are 211 wide, with
// centres at 145 and 414.
constexpr int kSpineLeft = 271, kSpineRight = 289, kPaperLeft = 16, kPaperRight = 544;
struct PageColumn {
    int left, right;
    constexpr int Centre() const { return (left + right) / 2; }
    constexpr int Width() const { return right - left; }
};
constexpr PageColumn kColumns[2] = {{kPaperLeft + kRimMargin, kSpineLeft - kFoldMargin},     // left page
                                    {kSpineRight + kFoldMargin, kPaperRight - kRimMargin}};  // right page
// Heights on the page, by tab: spell icons are small, award icons tall.
struct PageHeights {
    int iconY, headerY, textBaseline;
};
// Row 0 is used for the spells tab and row 1 for the elements tab, as DrawPage chooses.
constexpr PageHeights kHeights[2] = {{112, 180, 210}, {92, 190, 220}};  // spells, elements

// The value moves by step toward the target without overshooting: from 3 toward 10 with step 4, it
// goes to 7 and then to 10, not 11.
float Toward(float value, float target, float step) {
    if (value < target) return value + step < target ? value + step : target;
    return value - step > target ? value - step : target;
}
}  // namespace

CBookDialog::CBookDialog(Image* background, const Book& pages, std::function<void()> whenClosed)
    : CPaperDialog(background, kDialogBook, kOpeningWait),
      book(pages),
      onClosed(std::move(whenClosed)),
      pager(int(pages.spells.size()), int(pages.awards.size())) {
    buttonOverSound.clear();
    // With the default sounds cleared, the book plays only its own sounds, which OnPaperButton
    // chooses for each control.
    buttonClickSound.clear();
    topLayer = gApp->GetCachedImage(Part("book_top"));
    bookmarks[0] = AddImageButton(kSpellsBookmark, Part("bookmark_spells"), kFacesOver);
    bookmarks[1] = AddImageButton(kElementsBookmark, Part("bookmark_elements"), kFacesOver);
    bookmarks[2] = AddImageButton(kCloseBookmark, Part("bookmark_close"), kFacesOver);
    previousButton = AddImageButton(kPreviousPage, Part("book_left_arrow"));
    nextButton = AddImageButton(kNextPage, Part("book_right_arrow"));
    // Controls are placed now so they already have positions before the first update.
    PlaceControls();
}

CBookDialog* CBookDialog::Open(std::function<void()> onClosed) {
    auto* dialog = new CBookDialog(gApp->GetCachedImage(kBackground), gApp->GetBook(), std::move(onClosed));
    dialog->Present();
    return dialog;
}

float CBookDialog::BookmarkDrop(int bookmark) const { return drops[bookmark]; }

void CBookDialog::PlaceControls() {
    const int xs[3] = {kSpellsBookmarkX, kElementsBookmarkX, kCloseBookmarkX};
    const int tops[3] = {0, 0, kCloseBookmarkY};
    for (int i = 0; i < 3; ++i)
        bookmarks[i]->SetBounds(xs[i], tops[i] + int(drops[i]), bookmarks[i]->width, bookmarks[i]->height);
    // The left arrow's right edge sits kArrowInset from the paper's left edge, and the right
    // arrow's left edge sits kArrowInset from the right edge; both are centred vertically.
    previousButton->SetBounds(kArrowInset - previousButton->width, (height - previousButton->height) / 2,
                              previousButton->width, previousButton->height);
    nextButton->SetBounds(width - kArrowInset, (height - nextButton->height) / 2, nextButton->width,
                          nextButton->height);
}

// The show sound waits for the opening delay to end rather than playing at construction.
void CBookDialog::OnWaitOver() { PlaySoundByName(kShowSound); }

void CBookDialog::OnPaperUpdate() {
    const bool spellsActive = pager.ActiveTab() == BookPager::Spells;
    // The active tab's bookmark rises to 0 while the other sinks to its maximum. The raised one is
    // disabled, so clicking the current tab does nothing.
    drops[0] = Toward(drops[0], spellsActive ? 0.0f : kBookmarkDropMax, kBookmarkStep);
    drops[1] = Toward(drops[1], spellsActive ? kBookmarkDropMax : 0.0f, kBookmarkStep);
    bookmarks[0]->SetDisabled(spellsActive);
    bookmarks[1]->SetDisabled(!spellsActive);
    if (closing) {
        const bool wasAbove = drops[2] <= kCloseDrop;
        drops[2] += kBookmarkStep;
        // Close is called only on the update where the drop first passes kCloseDrop; the wasAbove
        // check keeps later updates from calling it again.
        if (wasAbove && drops[2] > kCloseDrop) CPaperDialog::Close();
    }
    PlaceControls();

    backArrow.Advance(pager.CanGoBack());
    forwardArrow.Advance(pager.CanGoForward());
    // Visibility changes only while the dialog is fully shown, but opacity always follows the
    // arrows' fade.
    if (Fade().IsShown()) {
        previousButton->SetVisible(backArrow.Visible());
        nextButton->SetVisible(forwardArrow.Visible());
    }
    previousButton->opacity = backArrow.Alpha();
    nextButton->opacity = forwardArrow.Alpha();
    // The dialog redraws on every update, because the drops and arrow alphas may be moving.
    Invalidate();
}

void CBookDialog::OnPaperButton(int id) {
    // Once the close bookmark is pressed, all buttons are ignored, so pages can't turn during the
    // close.
    if (closing) return;
    switch (id) {
        case kSpellsBookmark:
        case kElementsBookmark:
            PlaySoundByName(kBookmarkSound);
            pager.SelectTab(id == kSpellsBookmark ? BookPager::Spells : BookPager::Elements);
            return;
        case kNextPage:
            // A press on an arrow that is not pressable is dropped without a sound or a page turn.
            if (!forwardArrow.Pressable()) return;
            PlaySoundByName(kTurnSound);
            pager.Forward();
            return;
        case kPreviousPage:
            if (!backArrow.Pressable()) return;
            PlaySoundByName(kTurnSound);
            pager.Back();
            return;
        case kCloseBookmark:
            PlaySoundByName(kHideSound);
            closing = true;
            return;
    }
}

void CBookDialog::OnFadedOut() {
    // The callback runs after the fade-out ends, and only when one was given.
    if (onClosed) onClosed();
}

void CBookDialog::DrawPage(Graphics& g, int page, bool right) {
    const bool spells = pager.ActiveTab() == BookPager::Spells;
    const std::vector<BookEntry>& entries = spells ? book.spells : book.awards;
    // A page index outside the active tab's entries draws nothing, for example a right page past
    // the last entry.
    if (page < 0 || page >= int(entries.size())) return;
    const BookEntry& entry = entries[size_t(page)];
    const PageColumn& column = kColumns[right ? 1 : 0];
    const PageHeights& at = kHeights[spells ? 0 : 1];
    if (!entry.icon.empty())
        if (Image* icon = gApp->GetCachedImage(entry.icon))
            g.DrawImage(icon, column.Centre() - icon->GetWidth() / 2, at.iconY);
    // A title wider than its page breaks onto more lines rather than run
    // over the spine into the facing page; the text moves down under it.
    Font* headline = FontThatFits(gApp->GetFont(kFontHeadline), smallHeadline, entry.header, column.Width());
    const std::vector<std::wstring> header = FitLines(headline, entry.header, column.Width());
    const int headerLine = headline ? headline->GetLineSpacing() : 0;
    for (size_t i = 0; i < header.size(); ++i)
        DrawTextCentred(g, headline, header[i], float(column.Centre()), float(at.headerY + int(i) * headerLine),
                        kInkOnPaper);

    Font* font = gApp->GetFont(kFontDialogs);
    if (!font) return;
    const InkScope ink(font, kInkOnPaper);
    g.PushState();
    g.SetFont(font);
    g.SetColor(kInkOnPaper);
    // The wrapper puts the first baseline an ascent (less its padding) below the top.
    const int below = int(header.size() - 1) * headerLine;
    // Each extra title line pushes the text down one title line spacing. Subtracting the ascent,
    // less its padding, makes the first baseline land at textBaseline plus that push.
    const int top = at.textBaseline + below - (font->GetAscent() - font->GetAscentPadding());
    // The zero height sets no lower limit on the rectangle, so the text wraps only at the column's
    // width.
    g.WriteWordWrapped(Rect(column.left, top, column.Width(), 0), entry.text);
    g.PopState();
}

void CBookDialog::DrawContent(Graphics* g) {
    // The top layer is drawn before the pages, so page text and icons lie over it.
    if (topLayer) g->DrawImage(topLayer, 0, 0);
    DrawPage(*g, pager.LeftPage(), false);
    DrawPage(*g, pager.RightPage(), true);
}

void CBookDialog::WriteState(JsonWriter& json) const {
    WritePaperState(json);
    // The tab is written as a name, not as its enum value.
    json.Field("tab", pager.ActiveTab() == BookPager::Spells ? "spells" : "elements");
    json.Field("spells_index", pager.Index(BookPager::Spells));
    json.Field("elements_index", pager.Index(BookPager::Elements));
    json.Field("closing", closing);
    json.Key("bookmark_drops").BeginArray();
    for (float drop : drops) json.Number(drop);
    json.EndArray();
    WriteControl(json, "spells_bookmark", bookmarks[0]);
    WriteControl(json, "elements_bookmark", bookmarks[1]);
    WriteControl(json, "close_bookmark", bookmarks[2]);
    WriteControl(json, "previous_page", previousButton);
    WriteControl(json, "next_page", nextButton);
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
// Edit field: what can be typed, selection with Shift, word jumps, the
// clipboard through the host, undo, limits, the owner's vetoes and the mouse.

#include <gtest/gtest.h>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/edit_widget.h"
#include "widget_test_support.h"

namespace Qorlu::Testing {
namespace {

// Key codes passed to OnKeyDown; the Ctrl helper also passes the letters 'C', 'X', 'V' and 'Z'
// themselves as key codes.
constexpr int kShift = 16;
constexpr int kCtrl = 17;
constexpr int kBack = 8;
constexpr int kEnter = 13;
constexpr int kEnd = 35;
constexpr int kHome = 36;
constexpr int kLeft = 37;
constexpr int kRight = 39;
constexpr int kDelete = 46;

// Records each entered text. It refuses digits only when rejectDigits is set, refuses any text
// containing "bad", and refuses blockedKey, whose default of -1 blocks nothing.
class EditEvents : public EditListener {
public:
    void OnEditText(int id, const std::wstring& text) override { entered.emplace_back(id, text); }
    bool AllowChar(int, wchar_t ch) override { return !rejectDigits || ch < L'0' || ch > L'9'; }
    bool AllowText(int, const std::wstring& text) override { return text.find(L"bad") == std::wstring::npos; }
    bool AllowKey(int, int key) override { return key != blockedKey; }

    std::vector<std::pair<int, std::wstring>> entered;
    bool rejectDigits = false;
    int blockedKey = -1;
};

// Digits cannot be drawn in this font.
class NoDigitsFont : public FixedFont {
public:
    // A width of 0 is how this font reports a character it cannot draw; every other glyph is 6
    // pixels wide, like FixedFont's.
    int CharWidth(wchar_t ch) override { return ch >= L'0' && ch <= L'9' ? 0 : 6; }
    // Returns a copy of the same type, so a duplicate still has zero-width digits.
    Font* Duplicate() override { return new NoDigitsFont(*this); }
};

// A focused 200 x 20 field at (10, 10) whose font makes every glyph 6 pixels
// wide: characters start at x = 4 + 6 i inside the field.
class EditTest : public ::testing::Test, public ManagerFixture {
protected:
    EditTest() {
        edit->SetFont(&font);
        edit->SetBounds(10, 10, 200, 20);
        manager.AddChild(edit);
        // Focus is given to the field so that keys and characters sent to the manager reach it.
        manager.SetFocusWidget(edit);
    }
    ~EditTest() override { delete edit; }

    void Type(const std::wstring& chars) {
        for (wchar_t ch : chars) manager.OnChar(ch);
    }
    void Key(int key, const std::vector<int>& modifiers = {}) {
        // Modifiers go down before the key and come up after it, so the key is seen with them
        // held.
        for (int m : modifiers) manager.OnKeyDown(m);
        manager.OnKeyDown(key);
        manager.OnKeyUp(key);
        for (int m : modifiers) manager.OnKeyUp(m);
    }
    // Ctrl+letter, as the keyboard delivers it: the key, then its control character.
    void Ctrl(char letter) {
        manager.OnKeyDown(kCtrl);
        manager.OnKeyDown(letter);
        // Letter minus 'A' plus 1 gives the control code: 'C' becomes 3 and 'V' becomes 22.
        manager.OnChar(static_cast<wchar_t>(letter - 'A' + 1));
        manager.OnKeyUp(letter);
        manager.OnKeyUp(kCtrl);
    }
    void Start(const std::wstring& text, int cursor) {
        // SetText selects everything, so the cursor is set afterwards and a hilitePos of -1 clears
        // the selection.
        edit->SetText(text);
        edit->cursorPos = cursor;
        edit->hilitePos = -1;
    }
    std::wstring Selected() const {
        if (edit->hilitePos == -1) return L"";
        // The selection runs between hilitePos and the cursor, in either order.
        int a = std::min(edit->hilitePos, edit->cursorPos);
        int b = std::max(edit->hilitePos, edit->cursorPos);
        return edit->text.substr(a, b - a);
    }

    FixedFont font;
    EditEvents listener;
    // Declared after font and listener, so both already exist when the field is built and given
    // the listener's address.
    EditWidget* edit = new EditWidget(6, &listener);
};

TEST_F(EditTest, OnlyLettersAndUnderscoreCanBeTyped) {
    struct Case {
        wchar_t ch;
        bool typed;
    } cases[] = {
        {L'a', true},   {L'Z', true},   {L'_', true},    {0x0410, true},  {0x044F, true},
        {0x0451, true}, {0x00E9, true}, {0x00DF, true},  {0x0141, true},  {0x0142, true},
        {L'5', false},  {L' ', false},  {L'.', false},   {0x00D7, false}, {0x00F7, false},
        {L'\t', false}, {L'\r', false}, {0x00AB, false}, {0x2014, false}, {0x0460, false},
    };
    for (const Case& c : cases) {
        // Clears the field before each character so every case starts from empty text.
        edit->SetText(L"", true);
        Type(std::wstring(1, c.ch));
        // On failure the message shows the character's code point.
        EXPECT_EQ(edit->text, c.typed ? std::wstring(1, c.ch) : L"") << int(c.ch);
    }
}

TEST_F(EditTest, SetTextSelectsEverythingSoTheFirstLetterReplacesIt) {
    edit->SetText(L"Player");
    EXPECT_EQ(Selected(), L"Player");
    // The first letter replaces the whole selected text, and the second is appended after it,
    // leaving the cursor at 2.
    Type(L"Bo");
    EXPECT_EQ(edit->text, L"Bo");
    EXPECT_EQ(edit->cursorPos, 2);
    EXPECT_FALSE(edit->HasSelection());
}

TEST_F(EditTest, ShiftWithArrowsHomeAndEndSelects) {
    struct Press {
        int key;
        std::vector<int> modifiers;
    };
    struct Case {
        const char* what;
        int start;
        std::vector<Press> presses;
        int cursor;
        std::wstring selected;
    } cases[] = {
        {"shift+left x3", 11, {{kLeft, {kShift}}, {kLeft, {kShift}}, {kLeft, {kShift}}}, 8, L"rld"},
        {"left collapses to the start", 11, {{kLeft, {kShift}}, {kLeft, {kShift}}, {kLeft, {}}}, 9, L""},
        {"right collapses to the end", 2, {{kRight, {kShift}}, {kRight, {kShift}}, {kRight, {}}}, 4, L""},
        {"shift+home", 5, {{kHome, {kShift}}}, 0, L"hello"},
        {"shift+end", 6, {{kEnd, {kShift}}}, 11, L"world"},
        {"back to where it began", 3, {{kRight, {kShift}}, {kLeft, {kShift}}}, 3, L""},
        {"ctrl+shift+left", 11, {{kLeft, {kCtrl, kShift}}}, 6, L"world"},
        {"ctrl+shift+right twice", 0, {{kRight, {kCtrl, kShift}}, {kRight, {kCtrl, kShift}}}, 11, L"hello world"},
        {"left at the start stays", 0, {{kLeft, {}}}, 0, L""},
        {"right at the end stays", 11, {{kRight, {}}}, 11, L""},
    };
    // Trace of the second case: two Shift+Left presses from 11 select 9..11, then a plain Left
    // collapses the selection to its start, 9. Ctrl+Shift+Left from 11 stops at 6, the start of
    // "world".
    for (const Case& c : cases) {
        Start(L"hello world", c.start);
        for (const Press& p : c.presses) Key(p.key, p.modifiers);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(edit->cursorPos, c.cursor);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(edit->text, L"hello world");
    }
}

TEST_F(EditTest, CtrlArrowsJumpWordByWord) {
    // Positions: "one" 0-2, space 3, "two_three" 4-12, ',' 13, space 14, "four" 15-18.
    const std::wstring text = L"one two_three, four";
    struct Case {
        int key;
        int start;
        int cursor;
    } cases[] = {
        {kRight, 0, 4},  {kRight, 2, 4}, {kRight, 4, 15}, {kRight, 8, 15}, {kRight, 15, 19}, {kRight, 19, 19},
        {kLeft, 19, 15}, {kLeft, 15, 4}, {kLeft, 6, 4},   {kLeft, 4, 0},   {kLeft, 0, 0},
    };
    for (const Case& c : cases) {
        // Ctrl+Right goes to the start of the next word, skipping the comma and the space, so from
        // 4 it lands on 15; the underscore counts as part of a word, so "two_three" is crossed in
        // one jump. Ctrl+Left from inside a word, such as 6, goes to that word's start, 4.
        Start(text, c.start);
        Key(c.key, {kCtrl});
        EXPECT_EQ(edit->cursorPos, c.cursor) << (c.key == kLeft ? "left from " : "right from ") << c.start;
    }
}

TEST_F(EditTest, CopyAndCutPutTheSelectionOnTheHostClipboard) {
    Start(L"hello world", 11);
    // Five Shift+Left presses from the end, at 11, select "world".
    for (int i = 0; i < 5; ++i) Key(kLeft, {kShift});
    Ctrl('C');
    EXPECT_EQ(host.clipboard, "world");
    EXPECT_EQ(Selected(), L"world");
    EXPECT_EQ(edit->text, L"hello world");

    host.clipboard.clear();
    Ctrl('X');
    EXPECT_EQ(host.clipboard, "world");
    EXPECT_EQ(edit->text, L"hello ");
    EXPECT_EQ(edit->cursorPos, 6);
    EXPECT_FALSE(edit->HasSelection());

    host.clipboard = "keep";
    // After the cut nothing is selected, so this copy leaves the clipboard as it was.
    Ctrl('C');  // nothing selected: the clipboard stays
    EXPECT_EQ(host.clipboard, "keep");

    // A Cyrillic name leaves in the clipboard's code page, Windows-1251.
    Start(L"\u0418\u0432\u0430\u043D", 4);
    // With the cursor at 4 and hilitePos at 0, the whole name is selected.
    edit->hilitePos = 0;
    Ctrl('C');
    EXPECT_EQ(host.clipboard, "\xC8\xE2\xE0\xED");
}

TEST_F(EditTest, PasteTakesTheFirstLineOfWhatTheFontAndOwnerAccept) {
    struct Case {
        const char* what;
        std::string clipboard;
        bool rejectDigits;
        bool noDigitsFont;
        std::wstring text;
        int cursor;
    } cases[] = {
        {"plain", "xyz", false, false, L"abxyzcd", 5},
        {"first line only", "x y\r\nsecond", false, false, L"abx ycd", 5},
        {"line feed alone", "q\nr", false, false, L"abqcd", 3},
        {"digits and spaces are fine when allowed", "1 2", false, false, L"ab1 2cd", 5},
        {"owner refuses digits", "a1b2", true, false, L"ababcd", 4},
        {"font cannot draw digits", "a1b2", false, true, L"ababcd", 4},
        {"nothing left", "12", true, false, L"abcd", 2},
        {"Cyrillic in the clipboard's code page", "\xC8\xE2\xE0\xED", false, false, L"ab\u0418\u0432\u0430\u043Dcd", 6},
    };
    NoDigitsFont noDigits;
    for (const Case& c : cases) {
        // The cast gives both branches of the conditional the same type, Font*.
        edit->SetFont(c.noDigitsFont ? static_cast<Font*>(&noDigits) : &font);
        listener.rejectDigits = c.rejectDigits;
        // Each paste lands at position 2 of "abcd", so the cursor ends at 2 plus the number of
        // characters kept: "x y" keeps 3 and ends at 5, while "a1b2" with digits refused keeps
        // "ab" and ends at 4.
        Start(L"abcd", 2);
        host.clipboard = c.clipboard;
        Ctrl('V');
        SCOPED_TRACE(c.what);
        EXPECT_EQ(edit->text, c.text);
        EXPECT_EQ(edit->cursorPos, c.cursor);
    }
}

TEST_F(EditTest, PasteReplacesTheSelection) {
    edit->SetText(L"old name");
    host.clipboard = "new";
    Ctrl('V');
    EXPECT_EQ(edit->text, L"new");
    EXPECT_FALSE(edit->HasSelection());
}

TEST_F(EditTest, UndoSwapsWithTheStateBeforeTheLastEdit) {
    Type(L"abc");
    Ctrl('Z');
    // Three typed letters form a single undo step, so one undo clears all of them.
    EXPECT_EQ(edit->text, L"");  // the run of typing is one step
    Ctrl('Z');
    EXPECT_EQ(edit->text, L"abc");  // and undo undoes itself

    Start(L"hello", 5);
    Key(kBack);
    Key(kBack);
    Key(kBack);
    EXPECT_EQ(edit->text, L"he");
    Ctrl('Z');
    EXPECT_EQ(edit->text, L"hello");  // a run of backspaces too
    EXPECT_EQ(edit->cursorPos, 5);

    Start(L"hello", 5);
    Key(kHome);
    Type(L"x");
    Key(kEnd);
    Type(L"y");
    Ctrl('Z');
    // Moving with Home and End between the letters splits them into two steps, so the undo removes
    // only the y.
    EXPECT_EQ(edit->text, L"xhello");  // typing elsewhere starts a new step
}

TEST_F(EditTest, BackspaceAndDelete) {
    struct Case {
        const char* what;
        int key;
        int start;
        int hilite;
        std::wstring text;
        int cursor;
    } cases[] = {
        {"backspace at the start", kBack, 0, -1, L"abcd", 0},
        {"backspace", kBack, 2, -1, L"acd", 1},
        {"backspace a selection", kBack, 3, 1, L"ad", 1},
        {"delete at the end", kDelete, 4, -1, L"abcd", 4},
        {"delete", kDelete, 1, -1, L"acd", 1},
        {"delete a selection", kDelete, 1, 3, L"ad", 1},
    };
    for (const Case& c : cases) {
        Start(L"abcd", c.start);
        edit->hilitePos = c.hilite;
        // A marker value: it is still there when a key changes nothing, which shows that such a
        // key saves no undo state.
        edit->undoText = L"untouched";
        Key(c.key);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(edit->text, c.text);
        EXPECT_EQ(edit->cursorPos, c.cursor);
        EXPECT_FALSE(edit->HasSelection());
        if (c.text == L"abcd") {
            EXPECT_EQ(edit->undoText, L"untouched");
        }
    }
}

TEST_F(EditTest, ShiftBackspaceDeletesOneCharacterAndSelectsNothing) {
    Start(L"abcd", 2);
    Key(kBack, {kShift});
    EXPECT_EQ(edit->text, L"acd");
    EXPECT_FALSE(edit->HasSelection());
}

TEST_F(EditTest, CharacterLimitCutsPastesAndNeverDropsExistingText) {
    edit->maxChars = 10;
    host.clipboard = "abcdefghijklmno";
    // A 15-letter paste into an empty field with a limit of 10 keeps only the first 10 letters.
    Ctrl('V');
    EXPECT_EQ(edit->text, L"abcdefghij");
    EXPECT_EQ(edit->cursorPos, 10);

    // Full: a letter typed in the middle is refused rather than pushing the
    // last one out.
    Key(kHome);
    Type(L"z");
    EXPECT_EQ(edit->text, L"abcdefghij");

    // A paste into the middle keeps what fits of the paste.
    Start(L"abcdefgh", 4);
    host.clipboard = "XYZ";
    Ctrl('V');
    // With 8 characters and a limit of 10, only "XY" of the paste fits; it is inserted at 4 and
    // leaves the cursor at 6.
    EXPECT_EQ(edit->text, L"abcdXYefgh");
    EXPECT_EQ(edit->cursorPos, 6);

    // Text set by the owner beyond the limit is cut at the next edit.
    edit->SetText(L"0123456789012", true);
    // Even End, which changes no text, cuts the 13 characters down to 10.
    Key(kEnd);
    EXPECT_EQ(edit->text, L"0123456789");
    EXPECT_EQ(edit->cursorPos, 10);
}

TEST_F(EditTest, PixelLimitsCutUntilTheTextFits) {
    NoDigitsFont wideCheck;  // same 6-pixel letters
    struct Case {
        const char* what;
        int maxPixels;
        bool checkFont;
        int checkLimit;
        size_t length;
    } cases[] = {
        {"field font", 60, false, -1, 10},
        {"field font, not a whole glyph", 65, false, -1, 10},
        {"check font takes maxPixels", 30, true, -1, 5},
        {"check font with its own limit", 60, true, 24, 4},
        {"no limit", -1, false, -1, 15},
    };
    // At 6 pixels per glyph, 60 allows 10 glyphs, and 65 still allows 10 because an 11th would
    // need 66. A check font with limit -1 uses maxPixels: 30 / 6 = 5. Its own limit of 24 gives 4,
    // below the 10 that maxPixels would allow. A maxPixels of -1 keeps all 15 letters.
    for (const Case& c : cases) {
        edit->SetFont(&font, c.checkFont ? &wideCheck : nullptr);
        // widthCheckList gets its first entry only when a check font is passed, so it is touched
        // only in those cases; second holds that font's own pixel limit.
        if (c.checkFont) edit->widthCheckList[0].second = c.checkLimit;
        edit->maxPixels = c.maxPixels;
        edit->SetText(L"", true);
        host.clipboard = "abcdefghijklmno";
        Ctrl('V');
        EXPECT_EQ(edit->text.size(), c.length) << c.what;
    }
}

TEST_F(EditTest, OwnerVetoesRestoreTheTextAndBlockKeys) {
    Start(L"ba", 2);
    Type(L"d");
    // Typing d would make "bad", which AllowText refuses, so both the text and the cursor go back
    // to where they were.
    EXPECT_EQ(edit->text, L"ba");  // "bad" refused
    EXPECT_EQ(edit->cursorPos, 2);

    listener.blockedKey = kHome;
    Key(kHome);
    // The owner blocks Home, so the key does not move the cursor.
    EXPECT_EQ(edit->cursorPos, 2);
}

TEST_F(EditTest, EnterHandsTheTextToTheOwner) {
    Start(L"name", 4);
    Key(kEnter);
    manager.OnChar(L'\r');  // the character that follows the key is not typed
    ASSERT_EQ(listener.entered.size(), 1u);
    // Enter reports the text once, with the field's id 6, and leaves the text in the field.
    EXPECT_EQ(listener.entered[0], (std::pair<int, std::wstring>{6, L"name"}));
    EXPECT_EQ(edit->text, L"name");
}

TEST_F(EditTest, MouseSetsTheCursorDragsSelectAndDoubleClickTakesAWord) {
    Start(L"one two", 0);
    struct Case {
        int localX;
        int cursor;
    } cases[] = {{0, 0}, {7, 0}, {8, 1}, {13, 1}, {14, 2}, {190, 7}};
    for (const Case& c : cases) {
        manager.OnMouseDown(10 + c.localX, 15, 1);
        manager.OnMouseUp(10 + c.localX, 15, 1);
        EXPECT_EQ(edit->cursorPos, c.cursor) << c.localX;
        EXPECT_FALSE(edit->HasSelection());
    }
    manager.OnMouseDown(10 + 8, 15, 1);
    // The drag runs from x 8 (position 1) to x 34 (position 5, since 4 + 6 * 5 = 34), which
    // selects characters 1 to 4.
    manager.OnMousePosition(10 + 34, 15);
    manager.OnMouseUp(10 + 34, 15, 1);
    EXPECT_EQ(Selected(), L"ne t");

    // x 35 falls inside "two", and a double click there selects the whole word.
    manager.OnMouseDown(10 + 35, 15, 2);
    manager.OnMouseUp(10 + 35, 15, 2);
    EXPECT_EQ(Selected(), L"two");
}

TEST_F(EditTest, LongTextScrollsToKeepTheCursorVisible) {
    edit->SetBounds(10, 10, 50, 20);  // 42 pixels of text: 7 glyphs
    Type(L"abcdefghijklmnopqrst");
    auto cursorVisible = [&] {
        // The cursor counts as visible when it is not left of the first shown character and lies
        // less than 42 pixels into the text area.
        const int shown = (edit->cursorPos - edit->leftPos) * 6;
        return edit->leftPos <= edit->cursorPos && shown < 42;
    };
    EXPECT_TRUE(cursorVisible());
    Key(kHome);
    EXPECT_EQ(edit->leftPos, 0);
    Key(kEnd);
    EXPECT_TRUE(cursorVisible());
    // Clicking at the field's left edge keeps the view where it is.
    const int left = edit->leftPos;
    // x 1 is left of the first shown glyph, so the click puts the cursor on leftPos without
    // scrolling.
    manager.OnMouseDown(10 + 1, 15, 1);
    manager.OnMouseUp(10 + 1, 15, 1);
    EXPECT_EQ(edit->cursorPos, left);
    EXPECT_EQ(edit->leftPos, left);
}

TEST_F(EditTest, AFieldNarrowerThanOneGlyphStillTakesText) {
    edit->SetBounds(10, 10, 12, 20);
    Type(L"abcdef");
    EXPECT_EQ(edit->text, L"abcdef");
    // Even when no whole glyph fits, the view never starts past the cursor.
    EXPECT_LE(edit->leftPos, edit->cursorPos);
}

TEST_F(EditTest, PasswordFieldShowsItsCharacterAndKeepsTheClipboardOut) {
    edit->passwordChar = L'*';
    edit->SetText(L"secret");
    // The display shows one password character for each character of the text.
    EXPECT_EQ(edit->GetDisplayString(), L"******");
    host.clipboard = "before";
    Ctrl('C');
    Ctrl('X');
    // In a password field, copy and cut neither fill the clipboard nor remove any text.
    EXPECT_EQ(host.clipboard, "before");
    EXPECT_EQ(edit->text, L"secret");
    Key(kBack);
    // Backspace still deletes a character, and the display shrinks with the text.
    EXPECT_EQ(edit->GetDisplayString(), L"*****");
}

TEST_F(EditTest, CursorBlinksWhileFocused) {
    EXPECT_TRUE(edit->showingCursor);
    // The cursor stays shown through 40 frames and turns off on the 41st.
    for (int i = 0; i < 40; ++i) manager.UpdateFrame();
    EXPECT_TRUE(edit->showingCursor);
    manager.UpdateFrame();
    EXPECT_FALSE(edit->showingCursor);
    Key(kLeft);  // moving the cursor shows it at once
    Type(L"a");
    EXPECT_TRUE(edit->showingCursor);
    manager.SetFocusWidget(nullptr);
    // Losing focus hides the cursor at once.
    EXPECT_FALSE(edit->showingCursor);
}

TEST_F(EditTest, SelectionIsFilledOnlyWhileFocused) {
    edit->SetText(L"hello");  // all selected: x 0..30 inside the text area
    MemoryImage image;
    image.Create(200, 20);
    auto draw = [&] {
        std::fill_n(image.GetBits(), 200 * 20, 0u);
        image.CommitBits();
        Graphics g(&image);
        edit->Draw(&g);
        // (20, 10) lies inside the five selected glyphs, while (40, 10) lies past them.
        return std::make_pair(image.GetPixel(20, 10), image.GetPixel(40, 10));
    };
    // The image is cleared to 0 before each draw, so a non-zero pixel at (20, 10) means the
    // selection fill was drawn.
    EXPECT_EQ(draw(), std::make_pair(0xFF000000u, 0u));
    manager.SetFocusWidget(nullptr);
    EXPECT_EQ(draw(), std::make_pair(0u, 0u));
    edit->drawSelOverride = true;
    // drawSelOverride draws the selection fill even without focus.
    EXPECT_EQ(draw(), std::make_pair(0xFF000000u, 0u));
}

}  // namespace
}  // namespace Qorlu::Testing

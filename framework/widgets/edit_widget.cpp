// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/edit_widget.h"

#include <algorithm>
#include <cstdlib>

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/util/letters.h"
#include "framework/widgets/control_font.h"
#include "framework/widgets/listeners.h"
#include "framework/widgets/widget_host.h"
#include "framework/widgets/widget_manager.h"

namespace Qorlu {

namespace {
// This is the default colour table, applied by the constructor through SetColorsRGB.
constexpr int kDefaultColors[][3] = {
    {255, 255, 255}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {255, 255, 255},
};
constexpr int kFontSize = 10;
constexpr int kTextInset = 4;
constexpr int kBigJump = 10;
constexpr int kCursorWidth = 2;
// Below this width there is no room to scroll the text into view.
constexpr int kMinScrollWidth = 9;

enum Key {
    KEY_BACK = 8,
    KEY_RETURN = 13,
    KEY_SHIFT = 16,
    KEY_CONTROL = 17,
    KEY_END = 35,
    KEY_HOME = 36,
    KEY_LEFT = 37,
    KEY_RIGHT = 39,
    KEY_DELETE = 46,
};
// Letter keys come back as characters, so their key-downs are left alone.
constexpr int kFirstLetterKey = 65;
constexpr int kLastLetterKey = 89;

// Ctrl+letter arrives as the letter's control character.
enum ControlChar : wchar_t { CHAR_COPY = 3, CHAR_PASTE = 22, CHAR_CUT = 24, CHAR_UNDO = 26 };
}  // namespace

EditWidget::EditWidget(int editId, EditListener* editListener) : id(editId), listener(editListener) {
    SetColorsRGB(kDefaultColors, static_cast<int>(std::size(kDefaultColors)));
}

EditWidget::~EditWidget() = default;

// The default font is made on first use. Every measurement through DisplayWidth, FitsLimits or
// Draw comes here.
Font* EditWidget::EnsureFont() {
    if (!font) font.reset(CreateControlFont(kFontSize));
    return font.get();
}

// The widget keeps duplicates of both fonts, so the caller keeps ownership of its own. Any earlier
// check fonts are discarded. The new entry's limit is -1, so FitsLimits measures it against
// maxPixels.
void EditWidget::SetFont(Font* f, Font* widthCheckFont) {
    font.reset(f ? f->Duplicate() : nullptr);
    widthCheckList.clear();
    if (widthCheckFont) widthCheckList.emplace_back(std::unique_ptr<Font>(widthCheckFont->Duplicate()), -1);
    Invalidate();
}

const std::wstring& EditWidget::GetDisplayString() {
    // With no password character the real text is shown. Otherwise a cached string of passwordChar
    // of the same length is returned. It is rebuilt when the length or the mask character differs.
    if (passwordChar == 0) return text;
    if (passwordDisplayString.size() != text.size() ||
        (!passwordDisplayString.empty() && passwordDisplayString[0] != passwordChar))
        passwordDisplayString.assign(text.size(), passwordChar);
    return passwordDisplayString;
}

// Both ends are clamped into the display string, so out-of-range or reversed positions measure as
// zero instead of reaching substr out of range. Widths come from the masked string, which is what
// Draw shows.
int EditWidget::DisplayWidth(int from, int to) {
    const std::wstring& display = GetDisplayString();
    const int len = static_cast<int>(display.size());
    from = std::clamp(from, 0, len);
    to = std::clamp(to, from, len);
    return EnsureFont()->StringWidth(display.substr(from, to - from));
}

void EditWidget::SetText(const std::wstring& newText, bool leftPosToZero) {
    text = newText;
    // The cursor goes to the end of the new text.
    cursorPos = static_cast<int>(text.size());
    // Everything is selected so that typing replaces it; an empty text has
    // nothing to select and keeps its cursor visible.
    hilitePos = text.empty() ? -1 : 0;
    // leftPosToZero scrolls back to the start. Otherwise the view scrolls in big steps until the
    // cursor at the end shows.
    if (leftPosToZero)
        leftPos = 0;
    else
        FocusCursor(true);
    Invalidate();
}

bool EditWidget::IsPartOfWord(wchar_t ch) { return IsWordLetter(ch); }

// With no check fonts, the widget's own font is measured against maxPixels. With check fonts, each
// is measured against its own positive limit or else maxPixels, and the widget's font is not
// measured. A limit of zero or less means no limit, and a negative maxChars means no count limit.
bool EditWidget::FitsLimits(const std::wstring& candidate) {
    if (maxChars >= 0 && static_cast<int>(candidate.size()) > maxChars) return false;
    if (widthCheckList.empty()) return maxPixels <= 0 || EnsureFont()->StringWidth(candidate) <= maxPixels;
    for (auto& [checkFont, ownLimit] : widthCheckList) {
        const int limit = ownLimit > 0 ? ownLimit : maxPixels;
        if (limit > 0 && checkFont && checkFont->StringWidth(candidate) > limit) return false;
    }
    return true;
}

void EditWidget::CutToLimits() {
    // The text is cut by count first, then trimmed from the end until it also fits in width.
    // ProcessKey calls this after every key.
    if (maxChars >= 0 && static_cast<int>(text.size()) > maxChars) text.resize(maxChars);
    while (!text.empty() && !FitsLimits(text)) text.pop_back();
}

int EditWidget::SelectionStart() const { return HasSelection() ? std::min(hilitePos, cursorPos) : cursorPos; }
int EditWidget::SelectionEnd() const { return HasSelection() ? std::max(hilitePos, cursorPos) : cursorPos; }

// With no selection, start and end are equal and nothing is erased.
void EditWidget::DeleteSelection() {
    const int start = SelectionStart();
    text.erase(start, SelectionEnd() - start);
    cursorPos = start;
    hilitePos = -1;
}

// The selection is replaced, or the text is inserted at the cursor. Example: "abcd" with the
// selection 1..3 and the insert "XY" gives "aXYd" with the cursor at 3, unless the limits trim
// "XY". The result is false when nothing fits, and the text is then untouched.
bool EditWidget::InsertAtCursor(const std::wstring& inserted) {
    const int start = SelectionStart();
    const int end = SelectionEnd();
    const std::wstring before = text.substr(0, start);
    const std::wstring after = text.substr(end);
    // Whatever does not fit is dropped from what is being inserted, never
    // from the text already there.
    std::wstring kept = inserted;
    while (!kept.empty() && !FitsLimits(before + kept + after)) kept.pop_back();
    if (kept.empty()) return false;
    text = before + kept + after;
    cursorPos = start + static_cast<int>(kept.size());
    hilitePos = -1;
    return true;
}

void EditWidget::CopySelection() {
    // A password never leaves the field.
    if (passwordChar != 0 || SelectionStart() == SelectionEnd()) return;
    WidgetHost* host = manager ? manager->GetHost() : nullptr;
    if (host)
        host->CopyToClipboard(WideToClipboardText(text.substr(SelectionStart(), SelectionEnd() - SelectionStart())));
}

bool EditWidget::Paste() {
    WidgetHost* host = manager ? manager->GetHost() : nullptr;
    if (!host) return false;
    std::wstring pasted = ClipboardTextToWide(host->GetClipboard());
    // Only the first line is kept. Without a line break, find_first_of gives npos and substr keeps
    // the whole string.
    pasted = pasted.substr(0, pasted.find_first_of(L"\r\n"));
    Font* f = EnsureFont();
    std::wstring kept;
    for (wchar_t ch : pasted)
        if (f->CharWidth(ch) != 0 && (!listener || listener->AllowChar(id, ch))) kept += ch;
    return !kept.empty() && InsertAtCursor(kept);
}

// The cursor first skips the non-word characters to its left, then the word before them. It ends
// on that word's first character, or at 0.
void EditWidget::MoveWordLeft() {
    while (cursorPos > 0 && !IsPartOfWord(text[cursorPos - 1])) --cursorPos;
    while (cursorPos > 0 && IsPartOfWord(text[cursorPos - 1])) --cursorPos;
}

void EditWidget::MoveWordRight() {
    // Stops on the last character before the next word; the plain step that
    // follows lands on the word's start.
    const int last = static_cast<int>(text.size()) - 1;
    while (cursorPos < last && IsPartOfWord(text[cursorPos + 1])) ++cursorPos;
    while (cursorPos < last && !IsPartOfWord(text[cursorPos + 1])) ++cursorPos;
}

// This handles both key-downs (ch 0) and characters (keyCode 0). A character is matched against
// the control characters first, and keyCode is consulted only when ch matches none.
void EditWidget::ProcessKey(int keyCode, wchar_t ch) {
    if (keyCode == KEY_SHIFT || keyCode == KEY_CONTROL) return;
    const bool shift = manager && manager->IsKeyDown(KEY_SHIFT);
    const bool ctrl = manager && manager->IsKeyDown(KEY_CONTROL);
    // Shift with no selection anchors one at the cursor, so the movement below extends it.
    if (shift && !HasSelection()) hilitePos = cursorPos;

    // The state before the key is kept for the listener's veto and for undo.
    const std::wstring oldText = text;
    const int oldCursor = cursorPos;
    const int oldHilite = hilitePos;
    bool clearSelection = !shift;
    bool modified = false;
    // This is computed after the Shift anchor is set. That anchor equals the cursor, so it still
    // counts as an empty selection.
    const bool selectionNonEmpty = SelectionStart() != SelectionEnd();

    switch (ch) {
        case CHAR_COPY:
            CopySelection();
            clearSelection = false;
            break;
        case CHAR_CUT:
            if (selectionNonEmpty && passwordChar == 0) {
                CopySelection();
                DeleteSelection();
                modified = true;
            }
            break;
        case CHAR_PASTE: modified = Paste(); break;
        // Undo swaps the current and saved states, so a second undo redoes. Resetting
        // lastModifyIdx makes the next edit start a new undo step.
        case CHAR_UNDO:
            std::swap(text, undoText);
            std::swap(cursorPos, undoCursor);
            std::swap(hilitePos, undoHilitePos);
            lastModifyIdx = -1;
            clearSelection = false;
            break;
        default:
            switch (keyCode) {
                case KEY_BACK:
                    if (selectionNonEmpty) {
                        DeleteSelection();
                        modified = true;
                    } else if (cursorPos > 0) {
                        // A run of backspaces is one undo step.
                        modified = cursorPos != lastModifyIdx + 1;
                        // Example: a backspace at 5 sets lastModifyIdx to 3. The next one, now at
                        // 4, sees 4 == 3+1, so modified stays false and undo keeps the text from
                        // before the first.
                        lastModifyIdx = cursorPos - 2;
                        text.erase(cursorPos - 1, 1);
                        --cursorPos;
                        hilitePos = -1;  // an anchor Shift just set would select past the deleted character
                    }
                    break;
                case KEY_RETURN:
                    // Return hands the current text to the listener and changes nothing.
                    if (listener) listener->OnEditText(id, text);
                    break;
                case KEY_END: cursorPos = static_cast<int>(text.size()); break;
                case KEY_HOME: cursorPos = 0; break;
                // Without Ctrl and with a selection, Left jumps to the selection's start instead
                // of stepping. A step past 0 is clamped after the switch.
                case KEY_LEFT:
                    if (ctrl)
                        MoveWordLeft();
                    else if (shift || !HasSelection())
                        --cursorPos;
                    else
                        cursorPos = SelectionStart();
                    break;
                case KEY_RIGHT:
                    if (ctrl) MoveWordRight();
                    if (shift || !HasSelection())
                        ++cursorPos;
                    else
                        cursorPos = SelectionEnd();
                    break;
                case KEY_DELETE:
                    if (selectionNonEmpty) {
                        DeleteSelection();
                        modified = true;
                    } else if (cursorPos < static_cast<int>(text.size())) {
                        // Delete leaves the cursor in place, so a repeat at the same index
                        // continues the same undo run.
                        modified = cursorPos != lastModifyIdx;
                        lastModifyIdx = cursorPos;
                        text.erase(cursorPos, 1);
                        hilitePos = -1;
                    }
                    break;
                default:
                    // Only characters IsPartOfWord accepts can be typed. The listener may still
                    // refuse one, and a character that does not fit the limits is reported through
                    // OnCharRefused.
                    if (IsPartOfWord(ch) && (!listener || listener->AllowChar(id, ch))) {
                        const int typedAt = cursorPos;
                        if (InsertAtCursor(std::wstring(1, ch))) {
                            // A run of typed characters is one undo step.
                            modified = selectionNonEmpty || typedAt != lastModifyIdx + 1;
                            if (!selectionNonEmpty) lastModifyIdx = typedAt;
                        } else if (listener) {
                            listener->OnCharRefused(id, ch);
                        }
                        hilitePos = -1;
                        FocusCursor(false);
                    } else {
                        // Other printable characters, those from space upward except DEL, are
                        // reported as refused. Keeping the selection means stray characters do not
                        // lose it.
                        if (listener && ch >= L' ' && ch != 127) listener->OnCharRefused(id, ch);
                        clearSelection = false;
                    }
                    break;
            }
            break;
    }

    // This runs after every key: the text is trimmed to the limits and both positions are brought
    // back into range.
    CutToLimits();
    const int len = static_cast<int>(text.size());
    cursorPos = std::clamp(cursorPos, 0, len);
    if (hilitePos > len) hilitePos = len;
    // A cursor that moved restarts the blink in the shown state.
    if (cursorPos != oldCursor) {
        blinkAcc = 0;
        showingCursor = true;
    }
    FocusCursor(true);
    // Actions without Shift drop the selection. An anchor equal to the cursor is no selection
    // either.
    if (clearSelection || hilitePos == cursorPos) hilitePos = -1;
    // The listener may veto the whole result. The old state is then restored, and undo is not
    // recorded.
    if (listener && !listener->AllowText(id, text)) {
        text = oldText;
        cursorPos = oldCursor;
        // An old anchor equal to the old cursor is the empty one Shift set, so it is dropped.
        hilitePos = oldHilite == oldCursor ? -1 : oldHilite;
    } else if (modified) {
        undoText = oldText;
        undoCursor = oldCursor;
        undoHilitePos = oldHilite;
    }
    Invalidate();
}

// leftPos, the first visible character, is scrolled until the cursor is in view. It moves left
// while the cursor is before it, and right while the text from leftPos to the cursor is at least
// the inner width. bigJump moves ten characters per step.
void EditWidget::FocusCursor(bool bigJump) {
    const int step = bigJump ? kBigJump : 1;
    while (cursorPos < leftPos) {
        leftPos = std::max(0, leftPos - step);
        Invalidate();
    }
    // Until the font exists, only the leftward scroll runs.
    if (!font || width < kMinScrollWidth) return;
    // leftPos never passes the cursor (nor the last character), so a text
    // wider than the field cannot keep this loop going.
    const int limit = std::min(cursorPos, static_cast<int>(GetDisplayString().size()) - 1);
    // Example: width 100 leaves an inner width of 100-8 = 92. Scrolling continues while the width
    // from leftPos to the cursor is 92 or more.
    while (leftPos < limit && DisplayWidth(0, cursorPos) - DisplayWidth(0, leftPos) >= width - 2 * kTextInset) {
        leftPos = std::min(leftPos + step, limit);
        Invalidate();
    }
}

// Each visible character is split at its middle, shifted by the text inset plus one pixel.
// Example: leftPos 0 and characters 6 wide put the first middle at 3+4+1 = 8 and the second at 9+5
// = 14, so a click at x 9 gives position 1.
int EditWidget::GetCharAt(int mx, int) {
    const int len = static_cast<int>(GetDisplayString().size());
    // Left of the first visible character is the first visible position,
    // not the hidden start of the text.
    int result = std::min(leftPos, len);
    for (int i = leftPos; i < len; ++i) {
        const int middle = (DisplayWidth(leftPos, i) + DisplayWidth(leftPos, i + 1)) / 2 + kTextInset + 1;
        if (mx >= middle) result = i + 1;
    }
    return result;
}

// The word around cursorPos is selected: the anchor moves to the word's start, and the cursor to
// just past its end. A cursor at or past the end of the text selects nothing.
void EditWidget::HiliteWord() {
    const int len = static_cast<int>(text.size());
    if (cursorPos < 0 || cursorPos >= len) return;
    hilitePos = cursorPos;
    while (hilitePos > 0 && IsPartOfWord(text[hilitePos - 1])) --hilitePos;
    while (cursorPos < len - 1 && IsPartOfWord(text[cursorPos + 1])) ++cursorPos;
    ++cursorPos;
}

void EditWidget::OnMouseDown(int mx, int my, int, int clicks) {
    hilitePos = -1;
    cursorPos = GetCharAt(mx, my);
    // A second click selects the word and marks the press so that OnMouseUp selects it again.
    if (clicks > 1) {
        hadDoubleClick = true;
        HiliteWord();
    }
    Invalidate();
    FocusCursor(false);
}

void EditWidget::OnMouseDrag(int mx, int my) {
    // The first drag step anchors the selection at the position of the mouse-down.
    if (!HasSelection()) hilitePos = cursorPos;
    cursorPos = GetCharAt(mx, my);
    Invalidate();
    FocusCursor(false);
}

void EditWidget::OnMouseUp(int mx, int my, int, int) {
    if (hilitePos == cursorPos) hilitePos = -1;
    if (hadDoubleClick) {
        // Dragging after a double click must not lose the word.
        hadDoubleClick = false;
        hilitePos = -1;
        cursorPos = GetCharAt(mx, my);
        HiliteWord();
    }
    Invalidate();
}

void EditWidget::OnKeyDown(int key) {
    // Letter keys are skipped because they arrive through OnChar, and the listener may veto any
    // other key. The base handler still receives every key.
    if ((key < kFirstLetterKey || key > kLastLetterKey) && (!listener || listener->AllowKey(id, key)))
        ProcessKey(key, 0);
    Widget::OnKeyDown(key);
}

void EditWidget::OnChar(wchar_t ch) { ProcessKey(0, ch); }

bool EditWidget::TakesKeyboardFocus() { return true; }

void EditWidget::OnFocusGained() {
    Widget::OnFocusGained();
    showingCursor = true;
    blinkAcc = 0;
    Invalidate();
}

void EditWidget::OnFocusLost() {
    Widget::OnFocusLost();
    showingCursor = false;
    Invalidate();
}

void EditWidget::Update() {
    Widget::Update();
    if (!hasFocus) return;
    // blinkAcc counts updates while focused. The cursor toggles on the update that takes it past
    // blinkDelay.
    if (++blinkAcc > blinkDelay) {
        showingCursor = !showingCursor;
        blinkAcc = 0;
        Invalidate();
    }
}

void EditWidget::Invalidate() {
    // A see-through background shows what lies below, which must be redrawn too.
    if (GetColor(COLOR_BKG).alpha == 255)
        Widget::Invalidate();
    else
        InvalidateFully();
}

void EditWidget::SetBounds(int bx, int by, int w, int h) {
    Widget::SetBounds(bx, by, w, h);
    FocusCursor(false);
}

// The text is drawn twice: first plainly, clipped to the inset area, then again clipped to the
// selection or cursor span. That second pass gives the glyphs inside the span the highlight text
// colour.
void EditWidget::Draw(Graphics* g) {
    Font* f = EnsureFont();
    const std::wstring& display = GetDisplayString();
    // The line is centred vertically, and the baseline lies an ascent below its top.
    const int top = (height - f->GetHeight()) / 2;
    const int baseline = top + f->GetAscent();
    const std::wstring visible = display.substr(std::min<size_t>(leftPos, display.size()));

    Graphics textG(*g);
    textG.ClipRect(kTextInset, 0, width - 2 * kTextInset, height);
    textG.SetFont(f);
    textG.SetColor(GetColor(COLOR_TEXT));
    textG.DrawString(visible, kTextInset, baseline);

    // The cursor is a selection two pixels wide; while it blinks off it
    // collapses to nothing.
    const int scroll = DisplayWidth(0, leftPos);
    const int cursorX = DisplayWidth(0, cursorPos) - scroll;
    // Without a selection, the span is the cursor, kCursorWidth wide. While blinking off,
    // shownCursorX moves to the span's end, leaving it empty. Example: cursorX 30 gives 30..32
    // when shown and 32..32 when hidden.
    const int endX = HasSelection() ? DisplayWidth(0, hilitePos) - scroll : cursorX + kCursorWidth;
    const int shownCursorX = cursorX + (showingCursor ? 0 : kCursorWidth);
    const int maxX = std::max(0, width - 2 * kTextInset);
    // Both ends are clamped to the inner width, so a span scrolled out of view shrinks to nothing.
    const int a = std::clamp(shownCursorX, 0, maxX);
    const int b = std::clamp(endX, 0, maxX);
    Graphics hiliteG(*g);
    hiliteG.ClipRect(std::min(a, b) + kTextInset, top, std::abs(b - a), f->GetHeight());
    hiliteG.SetFont(f);
    // Without focus and without drawSelOverride nothing is filled. The second pass then redraws
    // the span in the plain text colour, hiding the selection.
    if (hasFocus || drawSelOverride) {
        hiliteG.SetColor(GetColor(COLOR_HILITE));
        hiliteG.FillRect(std::min(a, b) + kTextInset, top, std::abs(b - a), f->GetHeight());
        hiliteG.SetColor(GetColor(COLOR_HILITE_TEXT));
    } else {
        hiliteG.SetColor(GetColor(COLOR_TEXT));
    }
    hiliteG.DrawString(visible, kTextInset, baseline);
}

}  // namespace Qorlu

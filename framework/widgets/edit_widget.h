// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One-line text field: a blinking cursor, a selection made with the mouse or
// Shift, word jumps with Ctrl, cut, copy and paste through the application's
// clipboard, one step of undo (Ctrl+Z swaps back and forth), an optional
// password character, and limits on the number of characters and on the
// text's width in pixels. Only letters (Latin and Cyrillic) and '_' can be
// typed; pasted text may hold anything the owner's AllowChar accepts.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/widgets/widget.h"

namespace Qorlu {

class EditListener;
class Font;

class EditWidget : public Widget {
public:
    enum ColorIndex { COLOR_BKG = 0, COLOR_OUTLINE, COLOR_TEXT, COLOR_HILITE, COLOR_HILITE_TEXT };

    EditWidget(int id, EditListener* listener);
    ~EditWidget() override;

    using Widget::OnMouseDown;
    using Widget::OnMouseUp;
    using Widget::SetBounds;

    void Invalidate() override;
    void Update() override;
    void Draw(Graphics* g) override;
    void SetBounds(int x, int y, int w, int h) override;
    bool TakesKeyboardFocus() override;
    void OnFocusGained() override;
    void OnFocusLost() override;
    void OnChar(wchar_t ch) override;
    void OnKeyDown(int key) override;
    void OnMouseDown(int x, int y, int button, int clicks) override;
    void OnMouseUp(int x, int y, int button, int clicks) override;
    void OnMouseDrag(int x, int y) override;

    // One edit: a key code (with ch 0) or a character (with keyCode 0).
    virtual void ProcessKey(int keyCode, wchar_t ch);
    // Selects the word around the cursor.
    virtual void HiliteWord();
    // Keeps copies; the text must also fit `widthCheckFont` within maxPixels.
    virtual void SetFont(Font* f, Font* widthCheckFont = nullptr);
    // Selects the whole new text, so that typing replaces it.
    virtual void SetText(const std::wstring& newText, bool leftPosToZero = true);
    virtual bool IsPartOfWord(wchar_t ch);
    // Cursor position for a point in the widget.
    virtual int GetCharAt(int x, int y);
    // Scrolls the text so that the cursor is visible, by 10 characters at a
    // time with bigJump, else by one.
    virtual void FocusCursor(bool bigJump);

    bool HasSelection() const { return hilitePos != -1; }
    // The characters drawn: the text, or the password character repeated.
    const std::wstring& GetDisplayString();

    int id;
    std::wstring text;
    std::wstring passwordDisplayString;  // cache for GetDisplayString
    std::unique_ptr<Font> font;          // created on first draw when null
    // Further fonts the text must fit; a limit of -1 means maxPixels.
    std::vector<std::pair<std::unique_ptr<Font>, int>> widthCheckList;
    EditListener* listener;
    bool showingCursor = false;
    bool drawSelOverride = false;  // draw the selection even without focus
    bool hadDoubleClick = false;
    int cursorPos = 0;
    int hilitePos = -1;  // -1: no selection; else it runs to cursorPos
    int blinkAcc = 0;
    int blinkDelay = 40;  // updates per blink phase
    int leftPos = 0;      // first visible character
    int maxChars = -1;    // -1: unlimited
    int maxPixels = -1;   // -1: unlimited
    wchar_t passwordChar = 0;
    std::wstring undoText;
    int undoCursor = 0;
    int undoHilitePos = -1;
    int lastModifyIdx = 0;  // where the last typed run ended, to merge it into one undo step

private:
    Font* EnsureFont();
    int DisplayWidth(int from, int to);
    bool FitsLimits(const std::wstring& candidate);
    void CutToLimits();
    // Replaces the selection (or inserts at the cursor) with as much of
    // `inserted` as the limits allow; false when nothing could go in.
    bool InsertAtCursor(const std::wstring& inserted);
    void DeleteSelection();
    int SelectionStart() const;
    int SelectionEnd() const;
    void CopySelection();
    bool Paste();
    void MoveWordLeft();
    void MoveWordRight();
};

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modal or modeless message dialog with a header, wrapped body lines, a footer
// and up to two buttons; the base of every game dialog. Its buttons are not
// its children but siblings kept directly above it, so that they receive the
// mouse while the dialog is the modal base.

#include <climits>
#include <string>

#include "framework/graphics/geometry.h"
#include "framework/widgets/listeners.h"
#include "framework/widgets/widget.h"

namespace Qorlu {

class DialogButton;
class Font;
class Image;

class Dialog : public Widget, public ButtonListener {
public:
    enum ButtonMode { BUTTONS_NONE = 0, BUTTONS_YES_NO = 1, BUTTONS_OK_CANCEL = 2, BUTTONS_FOOTER = 3 };
    enum ButtonId { ID_YES = 1000, ID_NO = 1001, ID_OK = 1000, ID_CANCEL = 1001 };
    enum ColorIndex {
        COLOR_HEADER = 0,
        COLOR_LINES,
        COLOR_FOOTER,
        COLOR_BUTTON_TEXT,
        COLOR_BUTTON_TEXT_OVER,
        COLOR_BKG,
        COLOR_OUTLINE,
    };
    static constexpr int kNoResult = INT_MAX;

    // Both images may be null (a plain drawn frame and imageless buttons).
    Dialog(Image* componentImage, Image* buttonImage, int id, bool isModal, const std::wstring& header,
           const std::wstring& lines, const std::wstring& footer, int buttonMode);
    ~Dialog() override;

    using Widget::OnMouseDown;
    using Widget::OnMouseUp;
    using Widget::SetBounds;

    void OnAttached(WidgetManager* m) override;
    void OnDetached(WidgetManager* m) override;
    void Draw(Graphics* g) override;
    void OnStackOrderChanged() override;
    void SetColor(int i, const Color& c) override;
    void SetBounds(int x, int y, int w, int h) override;
    void OnMouseDown(int x, int y, int button, int clicks) override;
    void OnMouseUp(int x, int y, int button, int clicks) override;
    void OnMouseDrag(int x, int y) override;

    using ButtonListener::OnButtonPress;
    void OnButtonPress(int buttonId) override;
    void OnButtonRelease(int buttonId) override;

    virtual void SetButtonFont(Font* f);
    virtual void SetHeaderFont(Font* f);
    virtual void SetBodyFont(Font* f);
    virtual int GetPreferredHeight(int width);
    virtual bool IsModal();
    // Runs the application's loop until a button answers, the dialog leaves
    // the widget tree or the application quits; returns the answer (kNoResult
    // when there was none). With autoClose the dialog is closed afterwards
    // (and deleted later by the application): do not touch it after that.
    virtual int WaitForResult(bool autoClose);

    // Null means the application's listener (asked of the host when needed).
    DialogListener* dialogListener = nullptr;
    Image* componentImage;              // not owned
    DialogButton* yesButton = nullptr;  // owned
    DialogButton* noButton = nullptr;   // owned
    std::wstring header;
    std::wstring footer;
    std::wstring lines;
    int buttonMode;
    Font* headerFont = nullptr;  // owned, created on first use
    Font* linesFont = nullptr;   // owned, created on first use
    int textAlign = 0;
    int lineSpacingOffset = 0;
    int buttonHeight;
    Insets backgroundInsets;               // between the bounds and the drawn frame
    Insets contentInsets{24, 24, 24, 24};  // between the frame and the content
    int spaceAfterHeader = 10;
    bool dragging = false;
    int dragX = 0;  // grab point inside the dialog
    int dragY = 0;
    int id;
    bool isModal;
    int result = kNoResult;
    int buttonHorzSpacing = 8;
    int buttonSidePadding = 0;

protected:
    void EnsureFonts();
    DialogListener* ResolveListener();

private:
    void LayoutButtons();
};

}  // namespace Qorlu

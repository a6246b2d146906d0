// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player manager of the main menu: the list of players with the active
// one selected, and buttons to choose, create and delete a player. It
// appears and goes at once.

#include <memory>
#include <string>

#include "framework/widgets/listeners.h"
#include "framework/widgets/scrollbar_widget.h"
#include "game/app/dialog_actions.h"
#include "game/screens/paper_dialog.h"

namespace Qorlu {

class Font;
class ListWidget;

// The list's scroll bar: only the game's thumb picture, moved by the
// dialog's own arrow buttons, the mouse and the wheel.
class CScrollbarWidget : public ScrollbarWidget {
public:
    CScrollbarWidget(int id, ScrollListener* listener, Image* thumb);

    using ScrollbarWidget::SetBounds;
    void SetBounds(int x, int y, int w, int h) override;
    void Draw(Graphics* g) override;
    int GetThumbSize() override;

private:
    Image* thumb;
};

class CUserManagerDialog : public CPaperDialog, public ListListener, public DialogStateSource {
public:
    enum ControlId { kOkButton = 1, kNewPlayerButton, kDeletePlayerButton, kUpArrow, kDownArrow, kList, kScrollbar };
    static constexpr const char* kBackground = "images/mainmenu/profile_menuparts/change_player";
    static constexpr int kHeaderText = 54;
    // The selection is shown as this line of the visible ones.
    static constexpr int kSelectionLine = 4;

    explicit CUserManagerDialog(Image* background);
    ~CUserManagerDialog() override;

    // Fills the list with the players in profile order, selects the active
    // one and scrolls it into view. Called again after a player was created
    // or deleted.
    void Refresh();

    void OnListClick(int id, int index, int clickCount) override;
    void WriteState(JsonWriter& json) const override;

    ListWidget* List() const { return list; }
    CScrollbarWidget* Scrollbar() const { return scrollbar; }
    std::wstring SelectedName() const;

protected:
    void DrawContent(Graphics* g) override;
    void OnPaperButton(int id) override;
    void OnEscape() override { Close(); }

private:
    // The list writes its names in ink with this copy of the small font;
    // it draws only while the dialog lives.
    std::unique_ptr<Font> listFont;
    ListWidget* list = nullptr;  // children, owned by the paper dialog
    CScrollbarWidget* scrollbar = nullptr;
};

}  // namespace Qorlu

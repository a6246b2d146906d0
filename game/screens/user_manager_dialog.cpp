// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/user_manager_dialog.h"

#include "framework/fonts/image_font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/button_widget.h"
#include "framework/widgets/list_widget.h"
#include "game/app/game_app.h"
#include "game/app/ink_scope.h"
#include "game/app/json_writer.h"
#include "game/profiles/profile_manager.h"
#include "game/screens/profile_dialogs.h"
#include "game/screens/text_draw.h"

namespace Qorlu {

namespace {
constexpr const char* kParts = "images/mainmenu/profile_menuparts/";
// Prefixes a part name with the profile menu parts folder.
std::string Part(const char* name) { return std::string(kParts) + name; }

const Rect kListRect(23, 65, 221, 168);
constexpr int kScrollbarRightInset = 41, kScrollbarY = 81, kScrollbarHeight = 134;
constexpr int kArrowRightInset = 51, kUpArrowY = 55, kDownArrowY = 214;
constexpr int kButtonsBottomInset = 75;
constexpr int kButtonGap = 8;
constexpr int kHeaderY = 33;
constexpr const char* kStoneOver = "sounds/interface/010_stone_button_over";
constexpr const char* kStoneClick = "sounds/interface/011_stone_button_click";
}  // namespace

CScrollbarWidget::CScrollbarWidget(int id, ScrollListener* listener, Image* thumbImage)
    : ScrollbarWidget(id, listener), thumb(thumbImage) {
    // The dialog places its own arrow buttons, so the bar's built-in ones are hidden.
    upButton->SetVisible(false);
    downButton->SetVisible(false);
}

void CScrollbarWidget::SetBounds(int bx, int by, int w, int h) {
    ScrollbarWidget::SetBounds(bx, by, w, h);
    // The dialog has its own arrows; the bar's track is its whole length.
    upButton->SetBounds(0, 0, 0, 0);
    downButton->SetBounds(0, h, 0, 0);
}

int CScrollbarWidget::GetThumbSize() {
    // The thumb size is 0 when every line fits in one page or there is no thumb image. Draw then
    // draws nothing.
    if (maxValue <= pageSize || !thumb) return 0;
    return thumb->GetHeight();
}

void CScrollbarWidget::Draw(Graphics* g) {
    // Only the thumb is drawn: no track and no buttons.
    if (thumb && GetThumbSize() > 0) g->DrawImage(thumb, 0, GetThumbPosition());
}

CUserManagerDialog::CUserManagerDialog(Image* background)
    : CPaperDialog(background, kDialogUserManager, PaperFade::Instant()) {
    // This dialog's buttons play the stone sounds on hover and click.
    buttonOverSound = kStoneOver;
    buttonClickSound = kStoneClick;

    listFont = InkCopy(gApp->GetFont(kFontSimpleSmall));
    list = new ListWidget(kList, listFont.get(), this);
    // All three text colours are the same ink, so a selected name looks the same as the others.
    // The selection shows only through the select_line image.
    list->SetColor(ListWidget::COLOR_TEXT, kInkOnPaper);
    list->SetColor(ListWidget::COLOR_TEXT_HILITE, kInkOnPaper);
    list->SetColor(ListWidget::COLOR_SELECT_TEXT, kInkOnPaper);
    list->drawOutline = false;
    list->selectImage = gApp->GetCachedImage(Part("select_line"));
    Image* thumb = gApp->GetCachedImage(Part("slider"));
    // The list is the bar's listener and holds the bar through list->scrollbar, so each follows
    // the other's scrolling.
    scrollbar = new CScrollbarWidget(kScrollbar, list, thumb);
    list->scrollbar = scrollbar;
    AddControl(list);
    AddControl(scrollbar);
    // The bar takes the thumb's width, or 0 without a thumb, and sits 41 pixels in from the right
    // edge.
    scrollbar->SetBounds(width - kScrollbarRightInset, kScrollbarY, thumb ? thumb->GetWidth() : 0, kScrollbarHeight);
    list->SetBounds(kListRect);

    ButtonWidget* up = AddImageButton(kUpArrow, Part("arrow_up"));
    ButtonWidget* down = AddImageButton(kDownArrow, Part("arrow_down"));
    up->SetBounds(width - kArrowRightInset, kUpArrowY, up->width, up->height);
    down->SetBounds(width - kArrowRightInset, kDownArrowY, down->width, down->height);

    ButtonWidget* row[3] = {AddImageButton(kNewPlayerButton, Part("button_new_player")),
                            AddImageButton(kDeletePlayerButton, Part("button_delete_player")),
                            AddImageButton(kOkButton, Part("button_ok"))};
    // The row width is the three button widths plus two gaps. For example, widths 80, 80 and 60
    // give 236; on a 300-wide dialog the row then starts at x = 32.
    int rowWidth = 2 * kButtonGap;
    for (ButtonWidget* b : row) rowWidth += b->width;
    int x = (width - rowWidth) / 2;
    for (ButtonWidget* b : row) {
        b->SetBounds(x, height - kButtonsBottomInset, b->width, b->height);
        x += b->width + kButtonGap;
    }
    // This runs last, once the list and the bar both exist.
    Refresh();
}

CUserManagerDialog::~CUserManagerDialog() {
    // The scroll bar goes before the list that points at it.
    list->scrollbar = nullptr;
}

void CUserManagerDialog::Refresh() {
    const ProfileManager& profiles = gApp->Profiles();
    // The list is emptied before it is refilled, so Refresh can run again after a player is
    // created or deleted.
    list->RemoveAll();
    int active = -1;
    for (int i = 0; i < profiles.ProfileCount(); ++i) {
        const std::wstring& name = profiles.ProfileAt(i)->name;
        list->AddLine(name, false);
        // The first profile whose name equals the active user's name is selected. Without an
        // active profile, active stays -1 and SetSelect(-1) is called.
        if (active < 0 && profiles.ActiveProfile() && name == profiles.ActiveUserName()) active = i;
    }
    list->SetSelect(active);
    // Scrolls so the selection sits on line kSelectionLine. For example, active 10 scrolls to 6,
    // and any active up to 4 scrolls to 0.
    scrollbar->SetValue(active > kSelectionLine ? active - kSelectionLine : 0);
}

// Callers check selectIdx >= 0 before calling this.
std::wstring CUserManagerDialog::SelectedName() const { return list->GetStringAt(list->selectIdx); }

// A click only selects; the active user changes only on OK.
void CUserManagerDialog::OnListClick(int, int index, int) { list->SetSelect(index); }

void CUserManagerDialog::DrawContent(Graphics* g) {
    DrawTextCentred(*g, gApp->GetFont(kFontSimple), gApp->GetText(kHeaderText), width / 2.0f, kHeaderY, kInkOnPaper);
}

void CUserManagerDialog::OnPaperButton(int id) {
    switch (id) {
        case kOkButton:
            // OK with nothing selected closes and leaves the active user as it was.
            if (list->selectIdx >= 0) gApp->Profiles().SetActiveUser(SelectedName());
            Close();
            return;
        case kNewPlayerButton:
            // This dialog closes before the create dialog is shown.
            Close();
            ShowCreateUser();
            return;
        case kDeletePlayerButton:
            // Delete with nothing selected does nothing, and the dialog stays open.
            if (list->selectIdx >= 0) ShowDeleteUser(SelectedName());
            return;
        // The arrows move the scroll value one line at a time.
        case kUpArrow: scrollbar->SetValue(scrollbar->value - 1); return;
        case kDownArrow: scrollbar->SetValue(scrollbar->value + 1); return;
    }
}

void CUserManagerDialog::WriteState(JsonWriter& json) const {
    WritePaperState(json);
    // The state records the names in list order, the selection, the scroll value and each control.
    json.Key("names").BeginArray();
    for (const std::wstring& line : list->lines) json.String(line);
    json.EndArray();
    json.Field("selected", list->selectIdx);
    json.Field("scroll", scrollbar->value);
    WriteControl(json, "list", list);
    WriteControl(json, "ok_button", FindButton(kOkButton));
    WriteControl(json, "new_player_button", FindButton(kNewPlayerButton));
    WriteControl(json, "delete_player_button", FindButton(kDeletePlayerButton));
    WriteControl(json, "up_arrow", FindButton(kUpArrow));
    WriteControl(json, "down_arrow", FindButton(kDownArrow));
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/side_buttons.h"

#include "framework/graphics/image.h"
#include "framework/widgets/button_widget.h"
#include "framework/widgets/widget_manager.h"
#include "game/field/board_services.h"
#include "game/levels/level_model.h"

namespace Qorlu {

SideButtons::SideButtons(BoardServices& services, const LevelModel& level) : services(services), level(level) {}

// Defined here, where ButtonWidget is a complete type, so that the unique_ptr members can be
// destroyed.
SideButtons::~SideButtons() = default;

void SideButtons::Attach(WidgetManager& manager, ButtonListener* listener) {
    menu = std::make_unique<ButtonWidget>(kMenuId, listener);
    menu->buttonImage = services.GetImage("images/mainmenu/gui/part_10_menu");
    menu->overImage = services.GetImage("images/mainmenu/gui/part_10_menu_over");
    menu->downImage = services.GetImage("images/mainmenu/gui/part_10_menu_clicked");
    book = std::make_unique<ButtonWidget>(kBookId, listener);
    book->buttonImage = services.GetImage("images/mainmenu/gui/part_11_book");
    book->overImage = services.GetImage("images/mainmenu/gui/part_11_book_over");
    book->downImage = services.GetImage("images/mainmenu/gui/part_11_book_clicked");
    book->disabledImage = services.GetImage("images/mainmenu/gui/part_11_book_disabled");
    for (ButtonWidget* b : {menu.get(), book.get()}) {
        const Image* img = b->buttonImage;
        // The menu starts at x 850 and the book at x -200, off the panels, each sized to its
        // normal image (0 by 0 when that image is missing) until Place moves them.
        b->SetBounds(b == menu.get() ? 850 : -200, b == menu.get() ? 4 : 5, img ? img->GetWidth() : 0,
                     img ? img->GetHeight() : 0);
        manager.AddChild(b);
    }
}

void SideButtons::Detach(WidgetManager& manager) {
    DiscardButton(manager, services, menu);
    DiscardButton(manager, services, book);
}

void SideButtons::Place(float offset, FieldPoint shake) {
    const BoardSize size = level.state.settings.boardSize;
    const bool big = size == BoardSize::Big;
    const bool small = size == BoardSize::Small;
    if (menu) {
        // The menu moves right by offset and the book left, so both ride out with the side panels.
        // Big moves each 40 further outward and Small moves each 40 down; Medium takes the
        // remaining case.
        menu->MoveTo(int((big ? 684.0f : 644.0f) + offset + shake.x), int((small ? 44.0f : 4.0f) + shake.y));
        menu->SetVisible(true);
    }
    if (book) {
        book->MoveTo(int((big ? 23.0f : 63.0f) - offset + shake.x), int((small ? 45.0f : 5.0f) + shake.y));
        book->SetVisible(true);
    }
}

// False when the book was never attached or has been detached.
bool SideButtons::BookDisabled() const { return book && book->disabled; }

// Removes the button from the manager only while it is still on one, then hands the raw pointer to
// the services. The unique_ptr is left empty, so a second call does nothing.
void DiscardButton(WidgetManager& manager, BoardServices& services, std::unique_ptr<ButtonWidget>& button) {
    if (!button) return;
    if (button->manager) manager.RemoveChild(button.get());
    services.DiscardWidget(button.release());
}

}  // namespace Qorlu

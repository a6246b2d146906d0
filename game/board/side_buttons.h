// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu and book buttons on the level's side panels: they join the
// screen with the level, ride on the side panels as those slide, and leave
// with the level.

#include <memory>

#include "game/field/basket_row.h"

namespace Qorlu {

class BoardServices;
class ButtonListener;
class ButtonWidget;
class LevelModel;
class WidgetManager;

class SideButtons {
public:
    static constexpr int kMenuId = 10;
    static constexpr int kBookId = 11;

    // level: its board size places the buttons.
    SideButtons(BoardServices& services, const LevelModel& level);
    ~SideButtons();

    // Made and shown off the panels until the first Place.
    void Attach(WidgetManager& manager, ButtonListener* listener);
    void Detach(WidgetManager& manager);
    // offset: how far the side panels lie out; shake: the screen's shake.
    void Place(float offset, FieldPoint shake);
    bool BookDisabled() const;

private:
    BoardServices& services;
    const LevelModel& level;
    std::unique_ptr<ButtonWidget> menu;
    std::unique_ptr<ButtonWidget> book;
};

// Takes a button off the screen and hands it to the services, which free it
// once the screen is done with it.
void DiscardButton(WidgetManager& manager, BoardServices& services, std::unique_ptr<ButtonWidget>& button);

}  // namespace Qorlu

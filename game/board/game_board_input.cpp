// SPDX-License-Identifier: GPL-3.0-or-later
// The player's keys, clicks and button releases on a level.

#include "framework/app/key_codes.h"
#include "framework/widgets/button_widget.h"
#include "game/app/game_ids.h"
#include "game/board/game_board.h"
#include "game/dialogs/level_dialogs.h"
#include "game/field/board_services.h"

namespace Qorlu {

namespace {

// Function keys follow one another.
constexpr int kKeyF2 = KEYCODE_F1 + 1;

}  // namespace

void CGameBoard::OnKeyDown(int key) {
    if (leaving) return;
    if (key == KEYCODE_ESCAPE) {
        // A lesson read before goes at once; anything else pauses.
        if (boardState == kStateDialogShown && dialogs->SkipIfRead()) return;
        OpenMenu();
        return;
    }
    if (key >= '1' && key <= '6') {
        spells->CastByKey(key - '1');
        return;
    }
    const std::wstring developer = services.DeveloperName();
    if (developer.empty() || services.PlayerName() != developer) return;
    if (key == KEYCODE_F1) {
        services.PlayMusic("sounds/interface/win_melody.ogg");
        // A living boss takes hits until it dies; elsewhere spawning ends.
        if (!(boss && boss->DefeatAtOnce())) field->StopSpawning();
    } else if (key == kKeyF2) {
        debugShapes = true;
    }
}

void CGameBoard::OnKeyUp(int key) {
    if (key == kKeyF2) debugShapes = false;
}

void CGameBoard::OnMouseDown(int x, int y, int clickCode) {
    if (leaving) return;
    if (banners->win.IsShowing()) winTimer = 1000;
    if (banners->start.IsShowing()) banners->start.RequestHide();

    const bool left = clickCode == 1 || clickCode == 2;
    switch (boardState) {
        case kStateStartHelp:
            if (left) hurried = true;
            break;
        case kStateDialogShown:
            if (left) dialogs->OnClick(x, y);
            break;
        case kStatePlay:
            // A field that stops or stands still takes no new turn: the turn
            // could not be finished until it moves again.
            if (left && !hazards->ClickBee(x, y) && !speed.Stopped() && !lesson.At(TutorialStage::kBrickContact))
                field->ClickBrick(float(x), float(y));
            break;
        case kStateHammerAim:
        case kStateChangeBasket:
        case kStateKeyAim: spells->AimClick(x, y, clickCode); break;
        default: break;
    }
}

void CGameBoard::OnButtonRelease(int id) {
    if (leaving) return;
    if (id == SideButtons::kBookId) {
        if (dialogs->IsOpen()) return;
        services.PlaySoundByName("sounds/interface/011_stone_button_click");
        paused = true;
        services.OpenSpellBook([this] { paused = false; });
        return;
    }
    if (id == SideButtons::kMenuId) {
        if (boardState == kStateMenuOpen) return;
        services.PlaySoundByName("sounds/interface/011_stone_button_click");
        OpenMenu();
        return;
    }
    if (!dialogs->IsOpen()) spells->CastPanelSpell(id);
}

}  // namespace Qorlu

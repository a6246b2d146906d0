// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_view.h"

#include "framework/widgets/button_widget.h"
#include "game/board/game_board.h"
#include "game/dialogs/dialog.h"
#include "game/dialogs/level_dialogs.h"
#include "game/dialogs/small_dialog.h"

namespace Qorlu {

namespace {

// A paused or leaving board reads as Waiting whatever its state. Apart from play and the two aim
// states, every other state also reads as Waiting.
FieldView::Mode ModeOf(const CGameBoard& board) {
    if (board.IsPaused() || board.IsLeaving()) return FieldView::Mode::Waiting;
    switch (board.State()) {
        case kStatePlay: return FieldView::Mode::Play;
        case kStateKeyAim: return FieldView::Mode::KeyAim;
        case kStateHammerAim: return FieldView::Mode::HammerAim;
        default: return FieldView::Mode::Waiting;
    }
}

}  // namespace

FieldView SeeBoard(CGameBoard& board, long timeMs) {
    FieldView view;
    view.timeMs = timeMs;
    view.mode = ModeOf(board);

    // basketLeft gets one entry per slot of row.order, in the same order, from PlaceX of that
    // index. So basketOrder[i] and basketLeft[i] describe the same place.
    BasketRow& row = board.GetField().Row();
    view.basketWidth = BasketRow::kBasketWidth;
    view.basketOrder = row.order;
    for (size_t i = 0; i < row.order.size(); ++i) view.basketLeft.push_back(row.PlaceX(int(i)));

    for (const auto& ball : board.GetField().Balls()) {
        // Killed and vanishing balls are left out. The last field is set when the ball has a
        // collect target or its body has been removed.
        if (ball->killed || ball->vanishing) continue;
        view.balls.push_back({ball->kind, ball->x, ball->y, ball->HasCollectTarget() || ball->bodyRemoved});
    }

    BrickGrid& grid = board.GetField().Grid();
    for (int i = 0; i < grid.Count(); ++i) {
        const Brick& b = grid.At(i);
        BrickSeen seen;
        seen.x = b.X();
        seen.y = b.Y();
        // Slope follows the brick's target, not its current pose: +1 for a positive target and -1
        // otherwise, so it is never 0. A brick in mid-turn already leans the way it is turning to,
        // with turning set.
        seen.slope = b.Target() > 0 ? 1 : -1;
        seen.turning = b.IsTurning();
        seen.locked = b.IsLocked();
        // Iced counts ice still to come as well as intact ice: a pending freeze delay or a queued
        // freeze marks the brick iced already.
        seen.iced = b.IceIntact() || b.FreezeDelay() > 0 || b.IsFreezeQueued();
        view.bricks.push_back(seen);
    }

    view.bossLevel = board.IsBossLevel();
    // Escaping bees are skipped. The last field tells whether the bee carries something.
    for (const auto& bee : board.Hazards().Bees())
        if (bee->GetMode() != FlyingBee::Mode::Escaping)
            view.bees.push_back({bee->X(), bee->Y(), bee->Carried() != nullptr});
    if (const CBaseBoss* boss = board.Boss()) {
        BossSeen seen;
        seen.number = boss->Number();
        seen.x = boss->X();
        // The boss extents are offsets from its x; adding them gives the absolute left and right
        // edges of where it can be hit.
        seen.hitLeft = boss->X() + float(boss->ExtentLeft());
        seen.hitRight = boss->X() + float(boss->ExtentRight());
        seen.lineY = boss->BallLineY();
        seen.shielded = boss->IsShielded();
        seen.frozen = boss->IsFrozen();
        // Beaten means health at or below zero.
        seen.beaten = boss->GetHP() <= 0;
        view.boss = seen;
    }

    SpellPanel& panel = board.Spells().Panel();
    for (int i = 0; i < panel.Count(); ++i) {
        // Only ready spells enter the panel, each placed at the centre of its button's bounds.
        if (!panel.IsReady(i)) continue;
        const Rect bounds = panel.Button(i).GetBounds();
        view.panel.push_back(
            {panel.SpellAt(i), float(bounds.x + bounds.width / 2), float(bounds.y + bounds.height / 2)});
    }

    if (const CBaseDialog* open = board.Dialogs().OpenDialog()) {
        DialogSeen seen;
        seen.closing = open->IsClosing();
        // A small dialog is a tip: it carries its text id and is ready once fully opaque. A paged
        // dialog is ready only while it shows a page, has stopped typing and is fully opaque. Any
        // other dialog keeps DialogSeen's default for ready.
        if (const auto* tip = dynamic_cast<const CSmallDialog*>(open)) {
            seen.tip = true;
            seen.textId = tip->TextId();
            seen.ready = tip->Alpha() >= 255.0f;
        } else if (const auto* paged = dynamic_cast<const CDialog*>(open)) {
            seen.ready = paged->ShowsPage() && !paged->IsTyping() && paged->Alpha() >= 255.0f;
        }
        view.dialog = seen;
    }
    // The lesson stage is filled in only on the first level.
    if (board.Lesson().IsFirstLevel()) view.lesson = board.Lesson().Stage();
    return view;
}

}  // namespace Qorlu

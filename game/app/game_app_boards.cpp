// SPDX-License-Identifier: GPL-3.0-or-later
// Screen changes: the one current board and the software cursor above it.

#include <cstdio>

#include "framework/app/crash_report.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/widgets/widget_manager.h"
#include "game/app/game_app.h"
#include "game/profiles/profile_manager.h"

namespace Qorlu {

// Builds the board for a path through boardFactory and makes it the one current board. When no
// factory is set, or the factory returns null, nothing changes and the old board (null if there
// was none) is returned.
CBaseBoard* CGameApp::LoadBoard(const std::string& requested, bool checkStartStory) {
    std::string path = requested;
    // The path may be replaced by ApplyStartStoryRule, which is given the current profile's level
    // file, or kFirstLevelPath when there are no profiles.
    if (checkStartStory)
        path = ApplyStartStoryRule(path, profiles ? profiles->CurrentLevelFile() : std::string(kFirstLevelPath));

    const BoardKind kind = BoardKindOf(path);
    std::unique_ptr<CBaseBoard> next = boardFactory ? boardFactory(kind, path) : nullptr;
    if (!next) {
        std::fprintf(stderr, "No screen for %s; the current one stays\n", path.c_str());
        return currentBoard;
    }
    CrashReport::SetScreen(path);
    if (kind == BoardKind::MainMenu) lastScreen = LastScreen::Menu;
    if (kind == BoardKind::Level) lastScreen = LastScreen::Game;

    // The old board leaves the widget manager before its deletion is scheduled, and the pointer is
    // cleared before the new board is installed.
    if (currentBoard) {
        widgetManager->RemoveChild(currentBoard);
        DeleteWidgetLater(currentBoard);
        currentBoard = nullptr;
    }
    currentBoard = next.release();

    // The cursor widget is made on the first board change only and stays across every later board.
    if (!mouseWidget) {
        mouseWidget = std::make_unique<CMouseWidget>();
        widgetManager->AddChild(mouseWidget.get());
    }
    // InitBoard runs before the board is sized to the whole window, added and given focus.
    currentBoard->InitBoard();
    currentBoard->SetBounds(0, 0, width, height);
    widgetManager->AddChild(currentBoard);
    widgetManager->SetFocusWidget(currentBoard);
    return currentBoard;
}

CMouseWidget::CMouseWidget() {
    // Never a target of the mouse: hits pass to what lies below.
    mouseVisible = false;
}

// Invalidating on every update repaints the cursor each frame, wherever the mouse moved.
void CMouseWidget::Update() {
    Widget::Update();
    Invalidate();
}

// Nothing is drawn in place: the cursor is painted later as an overlay, at kOverlayPriority.
void CMouseWidget::Draw(Graphics* /*g*/) { DeferOverlay(kOverlayPriority); }

void CMouseWidget::DrawOverlay(Graphics* g) {
    Image* picture = gApp && manager ? gApp->Cursors().Picture() : nullptr;
    if (!picture) return;
    // PictureOrigin turns the manager's last recorded mouse position into the picture's top-left
    // corner.
    const Point origin = CursorSet::PictureOrigin(*picture, manager->lastMouseX, manager->lastMouseY);
    g->DrawImage(picture, origin.x, origin.y);
}

}  // namespace Qorlu

// Screen changes: the one current board and the software cursor above it.

#include <cstdio>

#include "app/game_app.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/widgets/widget_manager.h"
#include "profiles/profile_manager.h"
#include "board/game_board.h"
#include "screens/end_story_board.h"
#include "screens/hall_of_fame_board.h"
#include "screens/load_screen_board.h"
#include "screens/map_board.h"
#include "screens/menu_board.h"
#include "screens/story_board.h"

namespace Qorlu {

namespace {

// The board class of each kind.
std::unique_ptr<CBaseBoard> CreateBoard(BoardKind kind, const std::string& path) {
    // Each kind maps to one board class, and level boards here are built from the path alone.
    switch (kind) {
        case BoardKind::LoadScreen: return std::make_unique<CLoadScreen>(path);
        case BoardKind::MainMenu: return std::make_unique<CMenuBoard>(path);
        case BoardKind::Level: return std::make_unique<CGameBoard>(path);
        case BoardKind::Map: return std::make_unique<CMapBoard>(path);
        case BoardKind::Story: return std::make_unique<CStoryBoard>(path);
        case BoardKind::EndStory: return std::make_unique<CEndStoryBoard>(path);
        case BoardKind::HallOfFame: return std::make_unique<CHallOfFameBoard>(path);
    }
    return nullptr;
}

// Lists the same seven kinds that CreateBoard builds. LoadBoard relies on the two agreeing, since
// it uses CreateBoard's result without checking it.
bool HasBoardClass(BoardKind kind) {
    return kind == BoardKind::LoadScreen || kind == BoardKind::MainMenu || kind == BoardKind::Level ||
           kind == BoardKind::Map || kind == BoardKind::Story || kind == BoardKind::EndStory ||
           kind == BoardKind::HallOfFame;
}

}  // namespace

// Replaces the current board with a new one for the path and returns the board now shown. When
// asked, the path is first passed through the start-story rule, using the profile's current level
// or, without a profile manager, the first level.
CBaseBoard* CGameApp::LoadBoard(const std::string& requested, bool checkStartStory) {
    std::string path = requested;
    if (checkStartStory)
        path = ApplyStartStoryRule(path, profiles ? profiles->CurrentLevelFile() : std::string(kFirstLevelPath));

    // A screen not built yet leads to the main menu; with no main menu either
    // the current screen stays, rather than leaving the player on nothing.
    if (!HasBoardClass(BoardKindOf(path))) {
        std::fprintf(stderr, "No screen for %s yet; showing the main menu instead\n", path.c_str());
        path = kMainMenuPath;
        if (!HasBoardClass(BoardKind::MainMenu))
            return currentBoard;
    }

    // The old board leaves the widget manager before its deferred delete, so from here on only the
    // new board gets focus and drawing.
    if (currentBoard) {
        widgetManager->RemoveChild(currentBoard);
        DeleteWidgetLater(currentBoard);
        currentBoard = nullptr;
    }
    currentBoard = CreateBoard(BoardKindOf(path), path).release();

    // The cursor widget is created only on the first board load and then kept in the manager
    // across every later screen change.
    if (!mouseWidget) {
        mouseWidget = std::make_unique<CMouseWidget>();
        widgetManager->AddChild(mouseWidget.get());
    }
    // InitBoard runs before the bounds are set and before the board joins the manager.
    currentBoard->InitBoard();
    currentBoard->SetBounds(0, 0, width, height);
    widgetManager->AddChild(currentBoard);
    // Focus moves to the new board so that keyboard input reaches it.
    widgetManager->SetFocusWidget(currentBoard);
    return currentBoard;
}

CMouseWidget::CMouseWidget() {
    // Never a target of the mouse: hits pass to what lies below.
    mouseVisible = false;
}

void CMouseWidget::Update() {
    Widget::Update();
    // Invalidated on every update, so the cursor is redrawn wherever the mouse has moved.
    Invalidate();
}

void CMouseWidget::Draw(Graphics* /*g*/) {
    // Nothing is painted in the normal pass; the cursor is queued as an overlay at
    // kOverlayPriority, and DrawOverlay paints it above the board.
    DeferOverlay(kOverlayPriority);
}

void CMouseWidget::DrawOverlay(Graphics* g) {
    if (!gApp || !gApp->customCursorsEnabled || !manager)
        return;
    const int n = gApp->cursorNum;
    // Cursor numbers out of range, or a cursor with no loaded image, draw nothing.
    if (n < 0 || n >= AppBase::kCursorCount || !gApp->cursorImages[n])
        return;
    Image* image = gApp->cursorImages[n];
    // The image is centred on the last mouse position: a 32 x 32 cursor with the mouse at (100,
    // 50) is drawn from (84, 34).
    g->DrawImage(image, manager->lastMouseX - image->GetWidth() / 2, manager->lastMouseY - image->GetHeight() / 2);
}

}  // namespace Qorlu

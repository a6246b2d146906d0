// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assembly/board_factory.h"

#include "game/assembly/app_board_services.h"
#include "game/board/game_board.h"
#include "game/screens/end_story_board.h"
#include "game/screens/hall_of_fame_board.h"
#include "game/screens/load_screen_board.h"
#include "game/screens/map_board.h"
#include "game/screens/menu_board.h"
#include "game/screens/story_board.h"
#include "game/workshop/workshop_session.h"
#include "game/workshop_screens/workshop_board.h"

namespace Qorlu {

namespace {

// The player's levels and the workshop's level in the making, kept while
// the game runs: the workshop's and the level's boards come and go.
WorkshopSession& Session() {
    static WorkshopSession session(LevelLibrary::FolderIn(gApp->GetAppDataFolder()));
    return session;
}

}  // namespace

BoardFactory GameBoardFactory() {
    return [](BoardKind kind, const std::string& path) -> std::unique_ptr<CBaseBoard> {
        switch (kind) {
            case BoardKind::LoadScreen: return std::make_unique<CLoadScreen>(path);
            case BoardKind::MainMenu: return std::make_unique<CMenuBoard>(path);
            case BoardKind::Level: return std::make_unique<CGameBoard>(path, ApplicationBoardServices());
            case BoardKind::Map: return std::make_unique<CMapBoard>(path);
            case BoardKind::Story: return std::make_unique<CStoryBoard>(path);
            case BoardKind::EndStory: return std::make_unique<CEndStoryBoard>(path);
            case BoardKind::HallOfFame: return std::make_unique<CHallOfFameBoard>(path);
            case BoardKind::Workshop:
                return std::make_unique<CWorkshopBoard>(path, Session(), ApplicationBoardServices());
        }
        return nullptr;
    };
}

}  // namespace Qorlu

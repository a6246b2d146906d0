// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/assembly/board_factory.h"

#include "app/assembly/app_board_services.h"
#include "board/game/game_board.h"
#include "screens/end_story_board.h"
#include "screens/hall_of_fame_board.h"
#include "screens/load_screen_board.h"
#include "screens/map_board.h"
#include "screens/menu_board.h"
#include "screens/story_board.h"

namespace Qorlu {

// Builds the factory that turns a board kind and a resource path into a new screen. Only level
// boards also receive the application's board services; every other kind takes just the path.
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
        }
        // Reached only for a value outside the listed kinds, such as one cast from an integer, so
        // callers must be ready for a null board.
        return nullptr;
    };
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assembly/board_factory.h"

#include <memory>

#include "game/assembly/app_board_services.h"
#include "game/assembly/player_level_board.h"
#include "game/board/game_board.h"
#include "game/screens/end_story_board.h"
#include "game/screens/hall_of_fame_board.h"
#include "game/screens/load_screen_board.h"
#include "game/screens/map_board.h"
#include "game/screens/menu_board.h"
#include "game/screens/story_board.h"
#include "game/workshop_screens/my_levels_board.h"
#include "game/workshop_screens/workshop_board.h"

namespace Qorlu {

// The shared source is captured by value, so it lives as long as any copy of the returned factory
// does.
BoardFactory GameBoardFactory(std::shared_ptr<WorkshopSessionSource> workshop) {
    // Each call returns a new board for the kind and path. When IfMade gives null, or the session
    // has no play for the path, the kind alone decides.
    return [workshop](BoardKind kind, const std::string& path) -> std::unique_ptr<CBaseBoard> {
        // A player's level is asked for first: its name may be any screen's.
        if (WorkshopSession* session = workshop->IfMade())
            if (const PlayerLevelPlay* play = session->PlayFor(path))
                return std::make_unique<CPlayerLevelBoard>(*session, *play);
        switch (kind) {
            case BoardKind::LoadScreen: return std::make_unique<CLoadScreen>(path);
            case BoardKind::MainMenu: return std::make_unique<CMenuBoard>(path);
            // Only the level and workshop boards are handed the application's services; the other
            // screens are built from their path alone.
            case BoardKind::Level: return std::make_unique<CGameBoard>(path, ApplicationBoardServices());
            case BoardKind::Map: return std::make_unique<CMapBoard>(path);
            case BoardKind::Story: return std::make_unique<CStoryBoard>(path);
            case BoardKind::EndStory: return std::make_unique<CEndStoryBoard>(path);
            case BoardKind::HallOfFame: return std::make_unique<CHallOfFameBoard>(path);
            case BoardKind::Workshop:
                // Workshop and My levels use Get, whereas the player's-level check above only uses
                // a session IfMade already has.
                return std::make_unique<CWorkshopBoard>(path, workshop->Get(), ApplicationBoardServices());
            case BoardKind::MyLevels: return std::make_unique<CMyLevelsBoard>(path, workshop->Get());
        }
        // A kind outside the listed cases yields no board.
        return nullptr;
    };
}

}  // namespace Qorlu

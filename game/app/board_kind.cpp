// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/board_kind.h"

#include <cstdio>

namespace Qorlu {

BoardKind BoardKindOf(std::string_view path) {
    struct Screen {
        const char* name;
        BoardKind kind;
    };
    // The entries follow the enum's order, and the first substring found wins.
    static constexpr Screen kScreens[] = {
        {"mainmenu.xml", BoardKind::MainMenu},     {"map.xml", BoardKind::Map},
        {"start_story.xml", BoardKind::Story},     {"end_story.xml", BoardKind::EndStory},
        {"loadscreen.xml", BoardKind::LoadScreen}, {"hall_of_fame.xml", BoardKind::HallOfFame},
        {"workshop.xml", BoardKind::Workshop},     {"my_levels.xml", BoardKind::MyLevels},
    };
    // The screens are files of the game's own data, named relative to it; a
    // file anywhere else (a player's level in the data folder) is a level,
    // whatever it is called.
    if (!path.empty() && path.front() == '/') return BoardKind::Level;
    // A match is a substring anywhere in the path, not a whole file name: "data/worldmap.xml"
    // contains "map.xml" and so is the map.
    for (const Screen& screen : kScreens)
        if (path.find(screen.name) != std::string_view::npos) return screen.kind;
    // Also reached by an empty path. A relative path that names no screen lands here too, e.g.
    // "data/levels/level_3.xml".
    return BoardKind::Level;
}

const char* BoardKindName(BoardKind kind) {
    switch (kind) {
        case BoardKind::Level: return "level";
        case BoardKind::MainMenu: return "main_menu";
        case BoardKind::Map: return "map";
        case BoardKind::Story: return "story";
        case BoardKind::EndStory: return "end_story";
        case BoardKind::LoadScreen: return "load_screen";
        case BoardKind::HallOfFame: return "hall_of_fame";
        case BoardKind::Workshop: return "workshop";
        case BoardKind::MyLevels: return "my_levels";
    }
    // Every enumerator returns inside the switch, so only a value cast from outside the enum, such
    // as BoardKind(42), reaches this fallback.
    return "level";
}

std::string LevelPath(int level) {
    char path[64];
    // 64 bytes hold any int: the longest result, with level -2147483648, is 33 characters. The
    // number is not checked, so 0 or a negative level is formatted as it is; level 7 gives
    // "data/levels/level_7.xml".
    std::snprintf(path, sizeof path, "data/levels/level_%i.xml", level);
    return path;
}

// checkStartStory is true only for the menu's way to the map or to the hall of fame, and for the
// end story's way to the hall of fame. `level` is read only by the map's ToGame, and on the map
// ToMap leads to the main menu.
std::optional<BoardTransition> TransitionFor(BoardKind from, std::string_view command, int level) {
    switch (from) {
        case BoardKind::MainMenu:
            if (command == Command::ToMap) return BoardTransition{kMapPath, true};
            if (command == Command::ShowHallOfFame) return BoardTransition{kHallOfFamePath, true};
            if (command == Command::ToWorkshop) return BoardTransition{kWorkshopPath, false};
            if (command == Command::ToMyLevels) return BoardTransition{kMyLevelsPath, false};
            break;
        case BoardKind::MyLevels:
            if (command == Command::ToMainMenu) return BoardTransition{kMainMenuPath, false};
            if (command == Command::ToWorkshop) return BoardTransition{kWorkshopPath, false};
            break;
        case BoardKind::Map:
            if (command == Command::ToGame) return BoardTransition{LevelPath(level), false};
            if (command == Command::ToMap) return BoardTransition{kMainMenuPath, false};
            break;
        case BoardKind::Story:
            if (command == Command::ToGame) return BoardTransition{kMapPath, false};
            break;
        case BoardKind::EndStory:
            if (command == Command::ToGame) return BoardTransition{kHallOfFamePath, true};
            break;
        case BoardKind::Level:
            if (command == Command::ToMainMenu) return BoardTransition{kMainMenuPath, false};
            if (command == Command::ToMap) return BoardTransition{kMapPath, false};
            break;
        case BoardKind::Workshop:
        // These screens turn no command into a board change, so every command on them gives
        // nullopt.
        case BoardKind::LoadScreen:
        case BoardKind::HallOfFame: break;
    }
    return std::nullopt;
}

std::string ApplyStartStoryRule(const std::string& path, const std::string& currentLevelFile) {
    // Both strings must match exactly. A map path with current level file
    // "data/levels/level_1.xml" gives "data/start_story.xml"; any other pair returns `path`
    // unchanged.
    if (path == kMapPath && currentLevelFile == kFirstLevelPath) return kStartStoryPath;
    return path;
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which screen a board file path stands for, and where each screen's
// commands lead. Screens are chosen by substring of their file path, so a
// level path can never be mistaken for a screen unless it names one; an
// absolute path (a player's level) never names a screen.

#include <optional>
#include <string>
#include <string_view>

namespace Qorlu {

enum class BoardKind {
    Level = 0,  // any path that names no screen: a level file
    MainMenu = 1,
    Map = 2,
    Story = 3,
    EndStory = 4,
    LoadScreen = 5,
    HallOfFame = 6,
    Workshop = 7,
    MyLevels = 8,  // the player's own and imported levels
};

// Tested in the order of the enum values above, so a path naming two
// screens is the lower one ("data/levels/mainmenu.xml" is the main menu).
// Every screen's path is relative to the game's data.
BoardKind BoardKindOf(std::string_view path);
const char* BoardKindName(BoardKind kind);

inline constexpr const char* kLoadScreenPath = "data/loadscreen.xml";
inline constexpr const char* kMainMenuPath = "data/mainmenu.xml";
// The load screen's own way to the menu; still the main menu by kind.
inline constexpr const char* kLoadScreenExitPath = "data/levels/mainmenu.xml";
inline constexpr const char* kMapPath = "data/map.xml";
inline constexpr const char* kStartStoryPath = "data/start_story.xml";
inline constexpr const char* kEndStoryPath = "data/end_story.xml";
inline constexpr const char* kHallOfFamePath = "data/hall_of_fame.xml";
// The level workshop, and the list of the player's own levels.
inline constexpr const char* kWorkshopPath = "data/workshop.xml";
inline constexpr const char* kMyLevelsPath = "data/my_levels.xml";
inline constexpr const char* kFirstLevelPath = "data/levels/level_1.xml";

// "data/levels/level_<n>.xml"
std::string LevelPath(int level);

// Screen commands: set on a board, carried out once the screen fade is idle.
namespace Command {
inline constexpr const char* ToGame = "to_game";
inline constexpr const char* ToMap = "to_map";
inline constexpr const char* ToMainMenu = "to_main_menu";
inline constexpr const char* ToSurvive = "to_survive";
inline constexpr const char* ShowHallOfFame = "show_hall_of_fame";
inline constexpr const char* StartOptions = "start_options";
inline constexpr const char* CloseOptions = "close_options";
inline constexpr const char* StartCredits = "start_credits";
inline constexpr const char* CloseCredits = "close_credits";
inline constexpr const char* RestartLevel = "restart_level";
inline constexpr const char* EndSurvive = "end_survive";
inline constexpr const char* RestartGame = "restart_game";
inline constexpr const char* ToWorkshop = "to_workshop";
inline constexpr const char* ToMyLevels = "to_my_levels";
}  // namespace Command

// A LoadBoard call a command turns into.
struct BoardTransition {
    std::string path;
    bool checkStartStory = false;
    bool operator==(const BoardTransition&) const = default;
};

// Where `command` leads from a board of kind `from` when it leads straight
// to another board; nothing for commands the board handles itself (dialogs,
// survival, restarts). `level` is the level chosen on the map.
std::optional<BoardTransition> TransitionFor(BoardKind from, std::string_view command, int level = 0);

// The start story comes before the map for a player who has not passed
// level 1: the map path then becomes the start story.
std::string ApplyStartStoryRule(const std::string& path, const std::string& currentLevelFile);

}  // namespace Qorlu

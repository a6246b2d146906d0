// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/app/board_kind.h"

namespace Qorlu {
namespace {

// Relative paths are matched by name anywhere in the path, as data/levels/mainmenu.xml shows.
// Every absolute path in the table gives Level, /srv/data/loadscreen.xml included. Anything
// unmatched, the empty path included, also falls back to Level.
TEST(BoardKindTest, PathSelectsScreenBySubstringInOrder) {
    const struct {
        const char* path;
        BoardKind kind;
    } cases[] = {
        {"data/mainmenu.xml", BoardKind::MainMenu},
        {"data/levels/mainmenu.xml", BoardKind::MainMenu},
        {"data/map.xml", BoardKind::Map},
        {"data/start_story.xml", BoardKind::Story},
        {"data/end_story.xml", BoardKind::EndStory},
        {"data/loadscreen.xml", BoardKind::LoadScreen},
        {"data/hall_of_fame.xml", BoardKind::HallOfFame},
        {"data/my_levels.xml", BoardKind::MyLevels},
        {"data/workshop.xml", BoardKind::Workshop},
        {"data/levels/level_7.xml", BoardKind::Level},
        {"data/levels/survival_big.xml", BoardKind::Level},
        {"", BoardKind::Level},
        // "mainmenu.xml" is tested before "map.xml".
        {"x/mainmenu.xml/map.xml", BoardKind::MainMenu},
        // Only the full screen name counts.
        {"data/mainmenu.xm", BoardKind::Level},
        // A player's levels lie in the data folder, named by absolute
        // paths: whatever a level is called, it is a level.
        {"/home/p/.local/share/Qorlu/levels/map.xml", BoardKind::Level},
        {"/home/p/.local/share/Qorlu/levels/mainmenu.xml", BoardKind::Level},
        {"/home/p/.local/share/Qorlu/levels/my_map.xml", BoardKind::Level},
        {"/home/p/.local/share/Qorlu/levels/hall_of_fame.xml", BoardKind::Level},
        {"/srv/data/loadscreen.xml", BoardKind::Level},
    };
    for (const auto& c : cases) EXPECT_EQ(BoardKindOf(c.path), c.kind) << c.path;
}

// TransitionFor maps a board kind and a command to the next board's path plus a flag, or to
// nullopt when that board does not handle the command. The same command depends on the board:
// to_map opens the map from the main menu, returns to the main menu from the map, and does nothing
// from MyLevels or the load screen. From the map, to_game builds the level path from the number,
// so 12 gives data/levels/level_12.xml.
TEST(BoardKindTest, CommandsLeadToTheirBoards) {
    const struct {
        BoardKind from;
        const char* command;
        int level;
        std::optional<BoardTransition> expected;
    } cases[] = {
        {BoardKind::MainMenu, "to_map", 0, BoardTransition{"data/map.xml", true}},
        {BoardKind::MainMenu, "show_hall_of_fame", 0, BoardTransition{"data/hall_of_fame.xml", true}},
        {BoardKind::MainMenu, "to_my_levels", 0, BoardTransition{"data/my_levels.xml", false}},
        {BoardKind::MainMenu, "to_workshop", 0, BoardTransition{"data/workshop.xml", false}},
        {BoardKind::MyLevels, "to_main_menu", 0, BoardTransition{"data/mainmenu.xml", false}},
        {BoardKind::MyLevels, "to_map", 0, std::nullopt},
        {BoardKind::MainMenu, "to_survive", 0, std::nullopt},
        {BoardKind::MainMenu, "start_options", 0, std::nullopt},
        {BoardKind::MainMenu, "close_credits", 0, std::nullopt},
        {BoardKind::Map, "to_game", 12, BoardTransition{"data/levels/level_12.xml", false}},
        {BoardKind::Map, "to_map", 0, BoardTransition{"data/mainmenu.xml", false}},
        {BoardKind::Map, "start_options", 0, std::nullopt},
        {BoardKind::Story, "to_game", 0, BoardTransition{"data/map.xml", false}},
        {BoardKind::EndStory, "to_game", 0, BoardTransition{"data/hall_of_fame.xml", true}},
        {BoardKind::Level, "to_main_menu", 0, BoardTransition{"data/mainmenu.xml", false}},
        {BoardKind::Level, "to_map", 0, BoardTransition{"data/map.xml", false}},
        {BoardKind::Level, "restart_game", 0, std::nullopt},
        {BoardKind::Level, "end_survive", 0, std::nullopt},
        {BoardKind::Level, "to_game", 0, std::nullopt},
        {BoardKind::LoadScreen, "to_map", 0, std::nullopt},
        {BoardKind::HallOfFame, "to_main_menu", 0, std::nullopt},
        {BoardKind::MainMenu, "", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        // On failure the message names the board kind and the command.
        EXPECT_EQ(TransitionFor(c.from, c.command, c.level), c.expected) << BoardKindName(c.from) << " " << c.command;
    }
}

// Only the exact map path paired with level 1 as the current level is redirected to the start
// story. A later level, another map path or another screen is returned unchanged.
TEST(BoardKindTest, StartStoryComesBeforeTheMapUntilLevelOneIsPassed) {
    const struct {
        const char* path;
        const char* currentLevelFile;
        const char* expected;
    } cases[] = {
        {"data/map.xml", "data/levels/level_1.xml", "data/start_story.xml"},
        {"data/map.xml", "data/levels/level_2.xml", "data/map.xml"},
        {"data/map.xml", "data/levels/level_10.xml", "data/map.xml"},
        // Only the exact map path and the exact first level count.
        {"data/levels/map.xml", "data/levels/level_1.xml", "data/levels/map.xml"},
        {"data/hall_of_fame.xml", "data/levels/level_1.xml", "data/hall_of_fame.xml"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplyStartStoryRule(c.path, c.currentLevelFile), c.expected) << c.path << " " << c.currentLevelFile;
}

// Ties the shared constants to the rules. The start-story rule applied to kMapPath and
// kFirstLevelPath must give a path BoardKindOf reads as Story, and the load screen's exit path
// must read as the main menu.
TEST(BoardKindTest, StoryPathFromTheRuleIsTheStoryBoard) {
    EXPECT_EQ(BoardKindOf(ApplyStartStoryRule(kMapPath, kFirstLevelPath)), BoardKind::Story);
    EXPECT_EQ(BoardKindOf(kLoadScreenExitPath), BoardKind::MainMenu);
}

}  // namespace
}  // namespace Qorlu

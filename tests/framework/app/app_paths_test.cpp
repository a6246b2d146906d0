// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/app_paths.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace Qorlu {
namespace {

TEST(AppPaths, SettingsKeyStaysInsideTheConfigFolder) {
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    const std::pair<const char*, const char*> cases[] = {
        {"Qorlu", "/cfg/Qorlu/settings.ini"},
        {"Company\\Qorlu", "/cfg/Company/Qorlu/settings.ini"},
        {"", ""},
        {"..", ""},
        {"a\\..\\..\\x", ""},
        {"a\\\\b", ""},
        {"a/./b", ""},
    };
    for (const auto& [key, path] : cases) EXPECT_EQ(SettingsFilePath(key), path) << key;
}

TEST(AppPaths, DataFolderHasOneLevelPerNonEmptyName) {
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(AppDataFolderPath("Company", "Qorlu"), "/data/Company/Qorlu/");
    EXPECT_EQ(AppDataFolderPath("", "Qorlu"), "/data/Qorlu/");
    EXPECT_EQ(AppDataFolderPath("..", "Qorlu"), "/data/_/Qorlu/");
}

// Files the game can make again (decoded sounds) go to the cache folder,
// never among the player's own files.
TEST(AppPaths, CacheFolderFollowsXdgCacheHome) {
    setenv("XDG_CACHE_HOME", "/cache", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(AppCacheFolderPath("", "Qorlu"), "/cache/Qorlu/");
    EXPECT_EQ(AppCacheFolderPath("Company", ".."), "/cache/Company/_/");
    const char* home = std::getenv("HOME");
    const std::string previousHome = home ? home : "";
    setenv("HOME", "/home/ann", 1);
    setenv("XDG_CACHE_HOME", "relative/cache", 1);  // ignored, as the XDG rules say
    EXPECT_EQ(AppCacheFolderPath("", "Qorlu"), "/home/ann/.cache/Qorlu/");
    unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(AppCacheFolderPath("", "Qorlu"), "/home/ann/.cache/Qorlu/");
    setenv("HOME", previousHome.c_str(), 1);
}

// A build folder keeps its data beside the binary; an installed binary finds
// it under its prefix, wherever that prefix was put.
TEST(AppPaths, DataFolderBesideTheProgramOrUnderItsPrefix) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("qorlu-datafolder-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "build" / "data");
    fs::create_directories(root / "prefix" / "bin");
    fs::create_directories(root / "prefix" / "share" / "qorlu" / "data");

    const std::string build = (root / "build").string();
    const std::string bin = (root / "prefix" / "bin").string();
    EXPECT_EQ(DataFolderBeside(build, "data", "../share/qorlu"), build);
    EXPECT_EQ(DataFolderBeside(bin, "data", "../share/qorlu"), (root / "prefix" / "share" / "qorlu").string());
    EXPECT_EQ(DataFolderBeside(bin, "data", "../share/qorlu/"), (root / "prefix" / "share" / "qorlu").string());
    EXPECT_EQ(DataFolderBeside(bin, "data", ""), bin);
    fs::remove_all(root);
}

TEST(AppPaths, WindowPlacement) {
    Rect work(0, 30, 1920, 1050);
    // No preference: centred, top at the golden section of the free height.
    EXPECT_EQ(PlaceWindow(work, 800, 600, -1, -1), Point(560, 30 + int(450 * 0.382)));
    EXPECT_EQ(PlaceWindow(work, 800, 600, 100, 200), Point(100, 200));
    // Kept at least 4 pixels inside the work area, with room for the title bar above.
    EXPECT_EQ(PlaceWindow(work, 800, 600, -50, 5000), Point(4, 30 + 1050 - 600 - 4));
    EXPECT_EQ(PlaceWindow(work, 800, 600, 5000, 0), Point(1920 - 800 - 4, 30 + 32));
}

}  // namespace
}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole game application on the headless backend, with its data folder
// and settings in a temporary folder, and the numbered sounds it plays
// recorded. Without the data pack every picture is missing, so dialogs and
// buttons have no size: tests act on them through their handlers.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/app/clock.h"
#include "framework/platform/headless_backend.h"
#include "framework/widgets/widget_manager.h"
#include "game/app/game_app.h"
#include "game/assembly/board_factory.h"
#include "game/profiles/profile_manager.h"

namespace Qorlu {

class RecordingGameApp : public CGameApp {
public:
    explicit RecordingGameApp(const std::filesystem::path& folder) : CGameApp(GameBoardFactory()) {
        SetPlatform(std::make_unique<HeadlessBackend>(std::make_unique<FakeClock>()));
        registryKey = "QorluMenusTest";
        onlyOneInstance = false;
        autoStartLoadingThread = false;
        noSound = true;
        SetAppDataFolder(folder.string() + "/");
        ParseCommandLine(std::string());
        workingDir.clear();
    }
    void PlaySound(int id) override { played.push_back(id); }
    // Counted, not carried out: the test goes on with the application.
    void Shutdown() override { ++shutdownRequests; }
    void SetLastScreen(LastScreen screen) { lastScreen = screen; }
    int TimesPlayed(int id) const {
        int n = 0;
        for (int p : played) n += p == id;
        return n;
    }

    std::vector<int> played;
    int shutdownRequests = 0;
};

class GameAppTest : public ::testing::Test {
protected:
    GameAppTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("qorlu-menus-app-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(folder);
        // Settings go to the temporary folder, never the user's own.
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        app = std::make_unique<RecordingGameApp>(folder);
        app->Init();
    }
    ~GameAppTest() override {
        app.reset();
        std::filesystem::remove_all(folder);
    }

    // n logical updates of the widget tree.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) app->GetWidgetManager()->UpdateFrame();
    }
    ProfileManager& Profiles() { return app->Profiles(); }
    void AddPlayers(std::initializer_list<const wchar_t*> names) {
        for (const wchar_t* name : names) Profiles().AddProfile(name);
    }

    std::filesystem::path folder;
    std::unique_ptr<RecordingGameApp> app;
};

}  // namespace Qorlu

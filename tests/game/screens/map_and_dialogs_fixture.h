// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless game for the world map and the result dialogs: profiles in a
// temporary folder that is also the working folder (so level files written
// there make boss levels, and no data pack is found), map markers of the
// test's choosing, and a stand-in for the board the dialogs report to.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/app/dialog_actions.h"
#include "game/gamedata/game_settings.h"
#include "tests/game/screens/game_app_fixture.h"

namespace Qorlu {

class CampaignApp : public RecordingGameApp {
public:
    using CGameApp::ScanBossLevels;
    using RecordingGameApp::RecordingGameApp;
};

// Updates of a result or replay dialog's fade, and from its opening until
// it is fully shown: 0.6 s waiting, 0.6 s fading in.
constexpr int kFade = 60;
constexpr int kUntilShown = 120;

// Records what a dialog asked of its board or map, in order.
struct RecordingActions : ResultDialogActions, ReplayDialogActions {
    void StartLevelEnd() override { calls.push_back("end"); }
    void SetPaused(bool paused) override { calls.push_back(paused ? "pause" : "unpause"); }
    void LeaveToMap() override { calls.push_back("map"); }
    void Restart() override { calls.push_back("restart"); }
    void StartLevel(int level) override { calls.push_back("level " + std::to_string(level)); }
    std::vector<std::string> calls;
};

class CampaignTest : public ::testing::Test {
protected:
    CampaignTest()
        : folder(std::filesystem::temp_directory_path() /
                 ("qorlu-campaign-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          savedCwd(std::filesystem::current_path()),
          savedMarkers(GetGameSettings().mapSettings) {
        std::filesystem::create_directories(folder / "data" / "levels");
        std::filesystem::current_path(folder);
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        app = std::make_unique<CampaignApp>(folder);
        app->Init();
        // The load screen would run the one screen fade a second time in
        // every update; the boards under test stand alone.
        if (CBaseBoard* loadScreen = app->CurrentBoard()) app->GetWidgetManager()->RemoveChild(loadScreen);
    }
    ~CampaignTest() override {
        app.reset();
        GetGameSettings().mapSettings = savedMarkers;
        std::filesystem::current_path(savedCwd);
        std::filesystem::remove_all(folder);
    }

    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) app->GetWidgetManager()->UpdateFrame();
    }
    // Steps until cond holds; the number of updates it took, or -1.
    template <typename Cond>
    int StepUntil(Cond cond, int limit = 2000) {
        for (int n = 0; n < limit; ++n) {
            if (cond()) return n;
            Step();
        }
        return -1;
    }
    ProfileManager& Profiles() { return app->Profiles(); }
    void AddPlayer(int currentLevel = 1) {
        Profiles().AddProfile(L"Mira");
        for (int level = 1; level < currentLevel; ++level) Profiles().LevelCompleted(level);
    }
    // Levels with a boss, as the loading scan finds them.
    void SetBossLevels(std::initializer_list<std::pair<int, int>> levelBoss) {
        for (const auto& [level, boss] : levelBoss)
            std::ofstream(folder / "data" / "levels" / ("level_" + std::to_string(level) + ".xml"))
                << "<level boss_level=\"1\" boss_number=\"" << boss << "\"/>";
        app->ScanBossLevels();
    }
    void SetMouse(int x, int y) {
        app->GetWidgetManager()->lastMouseX = x;
        app->GetWidgetManager()->lastMouseY = y;
    }

    std::filesystem::path folder;
    std::filesystem::path savedCwd;
    std::vector<MapSetting> savedMarkers;
    std::unique_ptr<CampaignApp> app;
};

}  // namespace Qorlu

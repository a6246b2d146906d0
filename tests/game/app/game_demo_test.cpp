// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own -record and -play options, on the headless backend: the
// game loads its pack on a free-running loading thread (not paced as in the
// simulator), a run is recorded from the command line and played back from
// it, and the playback ends on the same screen and state as the recording,
// in a viewer's window of another size, in the viewer's own screen mode and
// without opening the viewer's browser.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>

#include "framework/app/clock.h"
#include "framework/app/key_codes.h"
#include "framework/graphics/memory_image.h"
#include "framework/platform/headless_backend.h"
#include "framework/widgets/widget_manager.h"
#include "game/app/game_app.h"
#include "game/app/json_writer.h"
#include "game/assembly/board_factory.h"
#include "game/profiles/profile_manager.h"

namespace Qorlu {
namespace {

namespace fs = std::filesystem;

// The game as tools/game/main.cpp runs it, on the headless backend; input
// arrives at given updates after loading, as if from the window.
class HeadlessGame : public CGameApp {
public:
    HeadlessGame(const std::string& commandLine, std::map<int, std::vector<AppMessage>> input, int quitAfter,
                 Rect viewport = {})
        : CGameApp(GameBoardFactory()), input(std::move(input)), quitAfter(quitAfter) {
        auto owned = std::make_unique<HeadlessBackend>(std::make_unique<FakeClock>());
        backend = owned.get();
        backend->scaledViewport = viewport;
        SetPlatform(std::move(owned));
        onlyOneInstance = false;
        noSound = true;
        workingDir = QORLU_BUILD_DIR;
        ParseCommandLine(commandLine);
    }

    void UpdateFrame() override {
        CGameApp::UpdateFrame();
        if (!Loading().Finished()) return;
        if (loadedAt < 0) {
            loadedAt = updateCount;
            windowedAtLoad = backend->IsWindowed();
        }
        auto due = input.find(updateCount - loadedAt);
        if (due != input.end())
            for (const AppMessage& m : due->second) {
                backend->SetMouseInWindow(true, m.x, m.y);
                backend->InjectMessage(m);
            }
        if (updateCount - loadedAt == kLinkAt) OpenUrl("https://example.org/qorlu", false);
        if (quitAfter > 0 && updateCount - loadedAt >= quitAfter) Shutdown();
    }
    static constexpr int kLinkAt = 200;
    const HeadlessBackend& Backend() const { return *backend; }
    bool ScreenModeChanged() const { return backend->IsWindowed() != windowedAtLoad; }

    std::string State() {
        JsonWriter json;
        json.BeginObject();
        WriteState(json);
        json.EndObject();
        return json.Text();
    }
    std::vector<uint32_t> Screen() {
        widgetManager->DrawScreen();
        return GetScreenImage()->bits;
    }

private:
    HeadlessBackend* backend = nullptr;
    std::map<int, std::vector<AppMessage>> input;
    int quitAfter;
    int loadedAt = -1;
    bool windowedAtLoad = false;
};

// The state without the screen mode, which is the viewer's own.
std::string WithoutScreenMode(const std::string& state) {
    return std::regex_replace(state, std::regex("\n *\"windowed\": *(true|false),"), "");
}

std::vector<AppMessage> Click(int x, int y) {
    return {AppMessage::MouseMove(x, y), AppMessage::MouseDown(x, y, MouseButton::Left),
            AppMessage::MouseUp(x, y, MouseButton::Left)};
}

std::vector<AppMessage> Type(const std::string& text) {
    std::vector<AppMessage> out;
    for (char c : text) out.push_back(AppMessage::Char(c));
    return out;
}

class GameDemoTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(fs::path(QORLU_BUILD_DIR) / "main.pak")) GTEST_SKIP() << "no data pack in " << QORLU_BUILD_DIR;
        dir = fs::temp_directory_path() / ("qorlu-game-demo-" + std::to_string(getpid()));
        fs::remove_all(dir);
        Home("recorder");
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir);
    }
    // Each run its own settings and data folders, as another player's machine.
    void Home(const std::string& name) {
        const fs::path home = dir / name;
        fs::create_directories(home / "config");
        fs::create_directories(home / "data");
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    }
    fs::path dir;
};

TEST_F(GameDemoTest, TheGameRecordsFromItsCommandLineAndPlaysItBackTheSame) {
    const std::string demo = (dir / "game.qdemo").string();
    // A click skips the logos and brings the load screen's button at once;
    // on the menu a first player is asked for: typed, then created.
    std::map<int, std::vector<AppMessage>> input;
    input[0] = Click(100, 200);
    input[100] = {AppMessage::KeyDown(KEYCODE_MENU), AppMessage::KeyDown(KEYCODE_RETURN),
                  AppMessage::KeyUp(KEYCODE_RETURN), AppMessage::KeyUp(KEYCODE_MENU)};
    for (int at = 10; at < 300; at += 60) input[at] = {AppMessage::MouseMove(100 + at / 10, 200)};
    input[300] = Click(400, 498);
    input[700] = Type("Zed");
    input[720] = Click(475, 452);

    std::string recordedState;
    std::vector<uint32_t> recordedScreen;
    {
        HeadlessGame game("-record \"-demofile=" + demo + "\"", input, 1000);
        game.Init();
        game.Start();
        ASSERT_TRUE(game.Profiles().ActiveProfile()) << "the typed player was not made";
        EXPECT_EQ(game.Profiles().ActiveProfile()->name, L"Zed");
        EXPECT_TRUE(game.ScreenModeChanged()) << "Alt+Enter did not reach the recorder";
        EXPECT_EQ(game.Backend().GetOpenedUrls().size(), 1u);
        recordedState = game.State();
        recordedScreen = game.Screen();
    }
    ASSERT_TRUE(fs::exists(demo));

    Home("viewer");
    // The viewer's window shows the game larger and off-centre: the clicks
    // must land where the recorder's did all the same.
    HeadlessGame viewer("-play \"-demofile=" + demo + "\"", {}, 0, Rect(80, 20, 1066, 800));
    viewer.Init();
    viewer.Start();
    EXPECT_EQ(viewer.Demo().StopReason().rfind("Playback finished", 0), 0u) << viewer.Demo().StopReason();
    EXPECT_FALSE(viewer.ScreenModeChanged()) << "the recorded Alt+Enter changed the viewer's screen mode";
    EXPECT_TRUE(viewer.Backend().GetOpenedUrls().empty()) << "playback opened a link in the viewer's browser";
    EXPECT_EQ(WithoutScreenMode(viewer.State()), WithoutScreenMode(recordedState));
    EXPECT_NE(WithoutScreenMode(recordedState), recordedState);
    EXPECT_TRUE(viewer.Screen() == recordedScreen) << "the screens differ";
    EXPECT_FALSE(fs::exists(dir / "viewer" / "data" / "Qorlu" / "profiles.xml"))
        << "playback saved into the player's folder";
}

}  // namespace
}  // namespace Qorlu

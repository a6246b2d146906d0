// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game application on the headless backend with the data pack of the
// build folder (its texts, fonts and pictures, where the build painted one),
// and a level settings panel on its screen, driven by clicks and keys as a
// player drives it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/clock.h"
#include "framework/app/key_codes.h"
#include "framework/platform/headless_backend.h"
#include "framework/widgets/widget_manager.h"
#include "game/app/game_app.h"
#include "game/gamedata/language.h"
#include "game/workshop_screens/design_values.h"
#include "game/workshop_screens/level_settings_panel.h"

namespace Qorlu {
namespace PanelTest {

class PanelApp : public CGameApp {
public:
    explicit PanelApp(const std::filesystem::path& folder) : CGameApp(BoardFactory()) {
        SetPlatform(std::make_unique<HeadlessBackend>(std::make_unique<FakeClock>()));
        registryKey = "QorluSettingsPanelTest";
        onlyOneInstance = false;
        autoStartLoadingThread = false;
        noSound = true;
        SetAppDataFolder(folder.string() + "/");
        ParseCommandLine(std::string());
        // The pack lies in the build folder; the start changes into it.
        workingDir = QORLU_BUILD_DIR;
    }
};

inline bool PackPainted() { return std::filesystem::exists(std::string(QORLU_BUILD_DIR) + "/main.pak"); }

class PanelTestBase : public ::testing::Test {
protected:
    explicit PanelTestBase(const std::string& language = kEnglish)
        : home(std::filesystem::temp_directory_path() /
               ("qorlu-settings-panel-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          startFolder(std::filesystem::current_path()) {
        std::filesystem::create_directories(home);
        setenv("XDG_CONFIG_HOME", home.c_str(), 1);
        app = std::make_unique<PanelApp>(home);
        EXPECT_TRUE(app->SetLanguageOverride(language)) << language;
        app->Init();
    }
    ~PanelTestBase() override {
        if (panel) app->GetWidgetManager()->RemoveChild(panel.get());
        panel.reset();
        app.reset();
        std::filesystem::current_path(startFolder);
        std::filesystem::remove_all(home);
    }

    // The panel at its preferred size on the screen's right, as a workshop
    // would place it (in place of one opened before); every change it
    // reports is kept.
    LevelSettingsPanel& Open(const LevelDesign& design, int difficulty = 1) {
        if (panel) app->GetWidgetManager()->RemoveChild(panel.get());
        panel = std::make_unique<LevelSettingsPanel>(
            design, difficulty, [this](const LevelDesign& changed) { reported.push_back(changed); });
        panel->SetBounds(800 - LevelSettingsPanel::kPreferredWidth, 20, LevelSettingsPanel::kPreferredWidth,
                         LevelSettingsPanel::kPreferredHeight);
        app->GetWidgetManager()->AddChild(panel.get());
        return *panel;
    }

    // A left click at the middle of a rectangle of the panel.
    void Click(const Rect& at) {
        ASSERT_FALSE(at.IsEmpty()) << "the control is not on the panel";
        WidgetManager* manager = app->GetWidgetManager();
        const int px = panel->x + at.x + at.width / 2, py = panel->y + at.y + at.height / 2;
        manager->OnMousePosition(px, py);
        manager->OnMouseDown(px, py, 1);
        manager->OnMouseUp(px, py, 1);
        manager->UpdateFrame();
    }
    // Scrolls the page until the value's controls show.
    void Reveal(const std::string& key) {
        for (int direction : {-1, 1})
            while (panel->ValueRect(key).IsEmpty() && !panel->ScrollArrowRect(direction).IsEmpty())
                Click(panel->ScrollArrowRect(direction));
    }
    void ClickStepper(const std::string& key, int direction, int times = 1) {
        Reveal(key);
        for (int i = 0; i < times; ++i) Click(panel->StepperRect(key, direction));
    }
    // Clicks the value, types `text` over it and presses Enter.
    void Type(const std::string& key, const std::wstring& text) {
        Reveal(key);
        Click(panel->ValueRect(key));
        ASSERT_TRUE(panel->IsTyping()) << key << " takes no typing";
        WidgetManager* manager = app->GetWidgetManager();
        for (wchar_t ch : text) manager->OnChar(ch);
        manager->OnKeyDown(KEYCODE_RETURN);
        manager->OnKeyUp(KEYCODE_RETURN);
    }
    std::string Value(const std::string& key) const {
        return EffectiveDesignValue(panel->Design(), panel->Difficulty(), key).value_or("(left out)");
    }
    // Shows the page that has a row for `key`.
    void ShowPageOf(const std::string& key) {
        for (int page = 0; page < kSettingsPageCount; ++page)
            for (const SettingsRow& row : SettingsRows(SettingsPage(page), panel->Design(), panel->Difficulty()))
                if (row.key == key || row.highKey == key) {
                    Click(panel->TabRect(SettingsPage(page)));
                    return;
                }
        ADD_FAILURE() << "no page has a row for " << key;
    }

    std::filesystem::path home;
    std::filesystem::path startFolder;
    std::unique_ptr<PanelApp> app;
    std::unique_ptr<LevelSettingsPanel> panel;
    std::vector<LevelDesign> reported;
};

}  // namespace PanelTest
}  // namespace Qorlu

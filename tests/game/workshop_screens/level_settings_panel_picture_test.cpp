// SPDX-License-Identifier: GPL-3.0-or-later
// The settings panel drawn page by page in English and in the languages
// with the longest words, on the data pack of the build folder: every page
// writes its captions and values on the paper. The pictures stay in the
// build folder (tests/settings_panel/LANG_PAGE.png) to be looked at.

#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/imageio/png_writer.h"
#include "game/app/dialog_paper.h"
#include "tests/game/workshop_screens/panel_fixture.h"

namespace Qorlu {
namespace {

using namespace PanelTest;

// The parameter comes first: the application starts in its language.
class SettingsPanelPicture : public ::testing::WithParamInterface<std::string>, public PanelTestBase {
protected:
    SettingsPanelPicture() : PanelTestBase(GetParam()) {}
};

// Pixels of the paper's inks (dark brown, or the red of a refusal) within
// `area`.
int InkPixels(MemoryImage& image, const Rect& area) {
    const uint32_t* bits = image.GetBits();
    int count = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) {
            const uint32_t pixel = bits[y * image.GetWidth() + x];
            const int red = (pixel >> 16) & 0xff, green = (pixel >> 8) & 0xff, blue = pixel & 0xff;
            count += (red < 110 && green < 90 && blue < 70) || (red > 120 && green < 70 && blue < 60);
        }
    return count;
}

LevelDesign Busy() {
    LevelDesign design;
    LevelSettings& settings = design.sheets[1].settings;
    settings.needBalls = {{"red", 12}, {"blue", 9}, {"yellow", 6}};
    settings.flyBeeSpawnTime = 25.0f;
    settings.keyCount = 2;
    settings.bonusSlots = {{0, "freeze"}, {3, "revert_time"}};
    design.sheets[1].timings.fogBallTimeMin = 1.5f;
    return design;
}

TEST_P(SettingsPanelPicture, EveryPageWritesItsWords) {
    if (!PackPainted()) GTEST_SKIP() << "no data pack in " << QORLU_BUILD_DIR;
    Open(Busy());
    const std::string folder = std::string(QORLU_BUILD_DIR) + "/tests/settings_panel";
    std::filesystem::create_directories(folder);
    for (int page = 0; page < kSettingsPageCount; ++page) {
        Click(panel->TabRect(SettingsPage(page)));
        MemoryImage image;
        image.Create(panel->width, panel->height);
        Graphics g(&image);
        panel->Draw(&g);
        const std::string path = folder + "/" + GetParam() + "_" + std::to_string(page) + ".png";
        EXPECT_TRUE(WritePng(path, image)) << path;
        const Rect tab = panel->TabRect(SettingsPage(page));
        EXPECT_GT(InkPixels(image, tab), 20) << path << ": the tab's name";
        const Rect rows(0, tab.y + 2 * tab.height + 8, panel->width, 200);
        EXPECT_GT(InkPixels(image, rows), 200) << path << ": the first rows' words";
    }
    // A value being typed, after a refusal: the field over the value and
    // the range below.
    Click(panel->TabRect(SettingsPage::Hazards));
    Type("fly_bee_spawn_time", L"200");
    ASSERT_TRUE(panel->IsTyping());
    MemoryImage image;
    image.Create(panel->width, panel->height);
    Graphics g(&image);
    TraversalFlags drawn{WF_DRAW, WF_DRAW, true};
    panel->DrawTree(drawn, &g);
    const std::string path = folder + "/" + GetParam() + "_refused.png";
    EXPECT_TRUE(WritePng(path, image));
    const Rect message(0, panel->height - 54, panel->width, 44);
    EXPECT_GT(InkPixels(image, message), 100) << path << ": why the value was refused";
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsPanelPicture, ::testing::Values("en", "de", "pl", "ru"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace Qorlu

// The world map's markers and the arrow over the level to play stand
// inside the map's wooden frame, and the arrow never covers the marker of
// a level before it, where the medal won there shows (the markers run in a
// zigzag, the one before often close above).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/data/game_settings.h"
#include "framework/imageio/image_data.h"
#include "framework/imageio/image_loader.h"
#include "tests/tools/assetgen/generation_check.h"
#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/families.h"
#include "tools/assetgen/manifest.h"

namespace Qorlu {
namespace {

constexpr float kFrameInner = 15, kMapRight = 785;
constexpr float kMarkerRadius = 18;  // the marker pictures are 36 x 36, centred on the marker
constexpr float kBallRadius = 13;    // the ball painted in them
constexpr float kArrowOffset = 45;   // the arrow's picture stands this far up and left of its marker

TEST(MapLayout, MarkersAndArrowStayInsideTheFrameAndTheArrowHidesNoMedal) {
    ASSERT_TRUE(LoadGameSettings(std::string(QORLU_CONTENT_DIR) + "/data/gameSettings.xml"));
    const std::vector<MapSetting> markers = GetGameSettings().mapSettings;
    ASSERT_EQ(markers.size(), 35u);
    const std::string folder = MakeTempFolder("qorlu-map-");
    ASSERT_FALSE(folder.empty());
    PaintMap(AssetContext(folder, 0x3A9ull));

    for (const MapSetting& m : markers) {
        EXPECT_GE(m.x - kMarkerRadius, kFrameInner) << m.xml;
        EXPECT_LE(m.x + kMarkerRadius, kMapRight) << m.xml;
        EXPECT_GE(m.y - kMarkerRadius, kFrameInner) << m.xml;
    }
    for (int frame = 1; frame <= 20; frame += 5) {
        const std::string path = FormatFrame("images/mainmenu/worldmap_menuparts/arrow/map_arrow_%.4i", frame);
        const std::unique_ptr<ImageData> arrow = GetImage(folder + "/" + path, true);
        ASSERT_TRUE(arrow) << path;
        for (const MapSetting& m : markers)
            for (int y = 0; y < arrow->height; ++y)
                for (int x = 0; x < arrow->width; ++x) {
                    if ((arrow->bits[size_t(y) * arrow->width + x] >> 24) < 128) continue;
                    const float sx = m.x - kArrowOffset + float(x), sy = m.y - kArrowOffset + float(y);
                    ASSERT_GE(sx, kFrameInner) << path << " over " << m.xml;
                    ASSERT_LE(sx, kMapRight) << path << " over " << m.xml;
                    for (const MapSetting& other : markers)
                        if (other.level < m.level)
                            ASSERT_GT(std::hypot(sx - other.x, sy - other.y), kBallRadius)
                                << path << " over " << m.xml << " covers " << other.xml;
                }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Qorlu

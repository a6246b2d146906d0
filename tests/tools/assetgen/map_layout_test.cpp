// SPDX-License-Identifier: GPL-3.0-or-later
// The world map's markers and the arrow over the level to play stand
// inside the map's wooden frame, and the arrow never covers the marker of
// a level before it, where the medal won there shows (the markers run in a
// zigzag, the one before often close above). Each chapter's island stands
// apart from the others, with open water between, inside the frame and
// above the buttons along its bottom.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/imageio/image_data.h"
#include "framework/imageio/image_loader.h"
#include "game/gamedata/game_settings.h"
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
constexpr int kButtonsTop = 520;     // the map's buttons along the bottom of the frame
constexpr int kStrait = 8;           // the least open water between two islands

// Land of the islands' picture (any pixel not fully clear), grown by half
// the strait, cut into 8-connected pieces: islands closer than the strait
// come out as one piece. Each pixel gets its piece's number, -1 for water.
std::vector<int> LandPieces(const ImageData& map, int& count) {
    const int w = map.width, h = map.height, grow = kStrait / 2;
    std::vector<char> land(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if ((map.bits[size_t(y) * w + x] >> 24) == 0) continue;
            for (int dy = -grow; dy <= grow; ++dy)
                for (int dx = -grow; dx <= grow; ++dx) {
                    const int gx = x + dx, gy = y + dy;
                    if (gx >= 0 && gy >= 0 && gx < w && gy < h) land[size_t(gy) * w + gx] = 1;
                }
        }
    std::vector<int> piece(land.size(), -1);
    count = 0;
    for (size_t start = 0; start < land.size(); ++start) {
        if (!land[start] || piece[start] >= 0) continue;
        std::vector<size_t> stack{start};
        piece[start] = count;
        while (!stack.empty()) {
            const size_t at = stack.back();
            stack.pop_back();
            const int x = int(at % w), y = int(at / w);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const size_t next = size_t(ny) * w + nx;
                    if (land[next] && piece[next] < 0) {
                        piece[next] = count;
                        stack.push_back(next);
                    }
                }
        }
        ++count;
    }
    return piece;
}

TEST(MapLayout, EveryIslandStandsApartInsideTheFrameWithItsChaptersMarkers) {
    ASSERT_TRUE(LoadGameSettings(std::string(QORLU_CONTENT_DIR) + "/data/gameSettings.xml"));
    const std::vector<MapSetting> markers = GetGameSettings().mapSettings;
    ASSERT_EQ(markers.size(), 35u);
    const std::string folder = MakeTempFolder("qorlu-islands-");
    ASSERT_FALSE(folder.empty());
    PaintMap(AssetContext(folder, 0x3A9ull));
    const std::unique_ptr<ImageData> map = GetImage(folder + "/images/mainmenu/worldmap_menuparts/world_map_top", true);
    ASSERT_TRUE(map);

    int count = 0;
    const std::vector<int> piece = LandPieces(*map, count);
    EXPECT_EQ(count, 7) << "seven islands, none touching another";
    std::set<int> islands;
    for (size_t chapter = 0; chapter < 7; ++chapter) {
        const MapSetting& first = markers[chapter * 5];
        const int island = piece[size_t(first.y) * map->width + size_t(first.x)];
        ASSERT_GE(island, 0) << first.xml << " lies in the sea";
        EXPECT_TRUE(islands.insert(island).second) << first.xml << " shares its island with another chapter";
        for (size_t k = 1; k < 5; ++k) {
            const MapSetting& m = markers[chapter * 5 + k];
            EXPECT_EQ(piece[size_t(m.y) * map->width + size_t(m.x)], island)
                << m.xml << " stands off its chapter's island";
        }
    }
    for (int y = 0; y < map->height; ++y)
        for (int x = 0; x < map->width; ++x)
            if ((map->bits[size_t(y) * map->width + x] >> 24) != 0) {
                ASSERT_TRUE(x >= kFrameInner && x <= kMapRight && y >= kFrameInner && y < kButtonsTop)
                    << "land at " << x << "," << y << " under the frame or the buttons";
            }
    std::filesystem::remove_all(folder);
}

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
                        if (other.level < m.level) {
                            ASSERT_GT(std::hypot(sx - other.x, sy - other.y), kBallRadius)
                                << path << " over " << m.xml << " covers " << other.xml;
                        }
                }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Qorlu

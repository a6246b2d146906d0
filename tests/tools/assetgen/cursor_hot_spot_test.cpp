// SPDX-License-Identifier: GPL-3.0-or-later
// The game draws every cursor picture centred on the mouse, so the point a
// player aims with must sit on the picture's centre, or clicks land beside
// what the cursor seems to touch.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/imageio/image_data.h"
#include "framework/imageio/image_loader.h"
#include "tests/tools/assetgen/generation_check.h"
#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/families.h"
#include "tools/assetgen/manifest.h"

namespace Qorlu {
namespace {

// How a cursor aims: with the tip of a shape pointing up and to the left
// (arrows, the key), or with the middle of a shape (the hammer's head over
// its handle, the hands of light).
enum class Aim { Tip, Middle };

struct CursorPicture {
    std::string path;
    Aim aim;
};

// Pixels at least half covered count as the shape; soft glows and the
// fringe of the outline do not.
bool Solid(const ImageData& image, int x, int y) { return (image.bits[size_t(y) * image.width + x] >> 24) >= 128; }

struct Bounds {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    int tipX = 0, tipY = 0;  // the solid pixel furthest up and left
};

Bounds SolidBounds(const ImageData& image) {
    Bounds b;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (!Solid(image, x, y)) continue;
            if (b.right < 0 || x + y < b.tipX + b.tipY) b.tipX = x, b.tipY = y;
            b.left = std::min(b.left, x), b.top = std::min(b.top, y);
            b.right = std::max(b.right, x), b.bottom = std::max(b.bottom, y);
        }
    return b;
}

// Pixel (cx, cy) is the one under the mouse when the picture is drawn at
// mouse - size / 2.
void ExpectAimedAtCentre(const ImageData& image, const CursorPicture& cursor) {
    const int cx = image.width / 2, cy = image.height / 2;
    const Bounds b = SolidBounds(image);
    ASSERT_GE(b.right, 0) << cursor.path << " is empty";
    if (cursor.aim == Aim::Tip) {
        EXPECT_LE(std::abs(b.tipX - cx) + std::abs(b.tipY - cy), 2)
            << cursor.path << ": tip expected at (" << cx << ", " << cy << "), got (" << b.tipX << ", " << b.tipY
            << ")";
        EXPECT_GE(b.left, cx - 2) << cursor.path << " reaches left of its tip";
        EXPECT_GE(b.top, cy - 2) << cursor.path << " reaches above its tip";
    } else {
        const float midX = (b.left + b.right) / 2.0f, midY = (b.top + b.bottom) / 2.0f;
        EXPECT_LE(std::abs(midX - cx), 1.5f) << cursor.path << ": middle expected at x " << cx << ", got " << midX;
        EXPECT_LE(std::abs(midY - cy), 1.5f) << cursor.path << ": middle expected at y " << cy << ", got " << midY;
        EXPECT_TRUE(Solid(image, cx, cy)) << cursor.path << ": nothing under the hot spot";
    }
}

TEST(CursorPictures, AimAtTheirCentre) {
    const std::string folder = MakeTempFolder("qorlu-cursors-");
    ASSERT_FALSE(folder.empty());
    PaintHud(AssetContext(folder, 0xC0850Bull));

    // Kinds 0 to 8 as the application loads them (6 is the first frame of
    // the hammer spell); every frame of the animated hammers is checked, as
    // the cursor shows each in turn.
    std::vector<CursorPicture> cursors = {
        {"images/hud/cursors/pointer_cursor", Aim::Tip},      {"images/hud/cursors/pickup_cursor", Aim::Tip},
        {"images/hud/cursors/question_cursor", Aim::Tip},     {"images/hud/cursors/key_cursor", Aim::Tip},
        {"images/hud/cursors/hammer_cursor", Aim::Middle},    {"images/hud/cursors/hammer_down_cursor", Aim::Middle},
        {"images/hud/cursors/hit_close_cursor", Aim::Middle}, {"images/hud/cursors/hit_open_cursor", Aim::Middle}};
    for (const char* list : {"hammer_spell_cursor", "hammer_spell_down_cursor"})
        for (int frame = 1; frame <= 30; ++frame)
            cursors.push_back(
                {FormatFrame(std::string("images/hud/cursors/") + list + "/" + list + "_%.4d", frame), Aim::Middle});

    for (const CursorPicture& cursor : cursors) {
        const std::unique_ptr<ImageData> image = GetImage(folder + "/" + cursor.path, true);
        ASSERT_TRUE(image) << cursor.path << " was not painted";
        ExpectAimedAtCentre(*image, cursor);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Qorlu

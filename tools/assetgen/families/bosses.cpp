// SPDX-License-Identifier: GPL-3.0-or-later
// The seven chapter bosses (one painter each under bosses/) and the
// picture of each beaten boss that its defeat screen shows.

#include "tools/assetgen/families.h"
#include "tools/assetgen/families/bosses/boss_designs.h"
#include "tools/assetgen/manifest.h"
#include "tools/assetgen/paint/art.h"

namespace Qorlu {

namespace {

struct BossDesign {
    void (*write)(const AssetContext&);
    Canvas (*beaten)();
};

// In boss-number order.
constexpr BossDesign kDesigns[] = {
    {WriteHiveKeeper, BeatenHiveKeeper},   {WriteTroll, BeatenTroll},       {WriteFish, BeatenFish},
    {WriteSorcerer, BeatenSorcerer},       {WriteSkeleton, BeatenSkeleton}, {WriteSnowman, BeatenSnowman},
    {WriteElephantFly, BeatenElephantFly},
};
static_assert(std::size(kDesigns) == GameData::kBossCount);

// The beaten boss under a ring of stars; the dialog writes its own title
// above the picture.
void WriteDefeatPicture(const AssetContext& ctx, int boss, Canvas beaten) {
    constexpr float kTau = 6.2831853f;
    Canvas picture(224, 140);
    picture.VerticalGradient(0, 0, 224, 140, 10, Hex(0x7FC8F0), Hex(0xD8F0C0));
    picture.Box(0, 112, 224, 28, 10, Hex(0x6A9A40));
    const float scale = std::min(200.0f / beaten.Width(), 104.0f / beaten.Height());
    picture.DrawTransformed(beaten, 112, 120 - beaten.Height() * scale / 2, 0, scale);
    for (int i = 0; i < 5; ++i) {
        const float a = i * kTau / 5;
        picture.Star(112 + 44 * std::cos(a), 16 + 7 * std::sin(a), 7, 3, 5, a, Hex(0xFFE060));
    }
    WritePicture(ctx, FormatFrame("images/mainmenu/story_menuparts/boss_%.2i_defeat", boss), picture);
}

}  // namespace

void PaintBosses(const AssetContext& ctx) {
    for (int boss = 1; boss <= GameData::kBossCount; ++boss) {
        const BossDesign& design = kDesigns[boss - 1];
        design.write(ctx);
        WriteDefeatPicture(ctx, boss, design.beaten());
    }
}

}  // namespace Qorlu

// The seven chapter bosses: one creature design per boss, animated for
// walking, turning, being hit and dying, plus each boss's extra lists.

#include "tools/assetgen/families.h"
#include "tools/assetgen/manifest.h"
#include "tools/assetgen/paint/art.h"
#include "tools/assetgen/paint/effects_kit.h"

namespace Qorlu {

namespace {

constexpr int kSize = 100;
constexpr float kTau = 6.2831853f;

struct BossLook {
    uint32_t body;
    uint32_t belly;
    int horns;     // 0 none, else count
    bool shell;    // armour plates
};

const BossLook kLooks[] = {
    {0xC8902A, 0xF0D080, 0, false},  // 1 hive keeper
    {0x5A8A3A, 0xB8E080, 2, false},  // 2 swamp troll
    {0x2E7FA8, 0x9AD8F0, 0, true},   // 3 fish
    {0x6A4A8A, 0xC0A8E0, 2, false},  // 4 fog sorcerer
    {0xD8D0C0, 0x9A9080, 0, true},   // 5 skeleton
    {0xE8F4FF, 0xB0D8F0, 0, false},  // 6 snowman
    {0x8A6A9A, 0xE0B0C8, 4, false},  // 7 winged elephant-fly
};

// facing: +1 right, -1 left; squashX turns through 0 while turning.
void PaintCreature(Canvas& c, const BossLook& look, float step, float facing, float flash, float fall, float extra) {
    const float cx = 50, cy = 58 + std::fabs(std::sin(step * kTau)) * -4 + fall * 20;
    const float squash = facing;
    const Rgba body = Mix(Hex(look.body), Hex(0xFFFFFF), flash);
    const float alpha = 1 - fall * 0.7f;
    // Feet move in opposite phase.
    for (float side : {-1.0f, 1.0f}) {
        const float swing = std::sin(step * kTau + (side > 0 ? 0 : 3.14159f)) * 8;
        c.Box(cx + side * 16 * std::fabs(squash) + swing * squash - 8, 84 + fall * 8, 16, 10, 5, WithAlpha(Darken(body, 0.4f), alpha));
    }
    c.Fill(0, 0, kSize, kSize,
           [&](float px, float py) {
               const float lx = (px - cx) / std::max(std::fabs(squash), 0.15f);
               return BoxDistance(lx + cx, py, cx, cy, 30, 28 - fall * 6, 22);
           },
           [&](float px, float py) {
               const float nx = (px - cx) / 30, ny = (py - cy) / 28;
               Rgba c0 = Mix(Lighten(body, 0.25f), Darken(body, 0.35f), Clamp01(0.5f + 0.4f * nx * -squash + 0.5f * ny));
               if (look.shell && std::fmod(py + 100, 9.0f) < 1.5f) c0 = Darken(c0, 0.3f);
               return WithAlpha(c0, alpha);
           });
    c.Fill(0, 0, kSize, kSize,
           [&](float px, float py) { return BoxDistance(px, py, cx + 6 * squash, cy + 8, 14 * std::max(std::fabs(squash), 0.2f), 14, 12); },
           [&](float, float) { return WithAlpha(Mix(Hex(look.belly), Hex(0xFFFFFF), flash), alpha); });
    if (std::fabs(squash) > 0.3f) {
        const float ex = cx + 14 * squash;
        c.Circle(ex, cy - 12, 7, WithAlpha(Hex(0xFFFFFF), alpha));
        c.Circle(ex + 2 * squash, cy - 12 + fall * 2, 3.2f, WithAlpha(fall > 0.5f ? Hex(0x808080) : Hex(0x101010), alpha));
        c.Line(ex - 7, cy - 22 - flash * 3, ex + 7, cy - 19, 2, WithAlpha(Darken(body, 0.6f), alpha));
    }
    for (int i = 0; i < look.horns; ++i) {
        const float hx = cx - 18 + 36.0f * i / std::max(1, look.horns - 1);
        c.Line(hx, cy - 22, hx + (i % 2 ? 6 : -6), cy - 40, 4, WithAlpha(Hex(0xF0E8D0), alpha));
    }
    if (extra > 0) c.Glow(cx + 20 * squash, cy - 10, 30 * extra, Rgba{0.7f, 0.9f, 1, 0.7f * extra});
}

}  // namespace

void PaintBosses(const AssetContext& ctx) {
    for (int boss = 1; boss <= GameData::kBossCount; ++boss) {
        const BossLook& look = kLooks[boss - 1];
        const std::string folder = FormatFrame("images/boses/boss_0%i/", boss);
        const std::string id = FormatFrame("boss_0%i_", boss);
        for (const auto& [side, facing] : {std::pair{"left", -1.0f}, std::pair{"right", 1.0f}}) {
            const std::string s = side;
            auto list = [&](const std::string& dir, const std::string& name, int frames,
                            const std::function<void(Canvas&, float)>& paint) {
                WriteFrames(ctx, folder + dir + "_" + s + "/" + id + name + s + "_%.4i", 1, frames, kSize, kSize, paint);
            };
            const float f = facing;
            list("walk", "walk", GameData::kBossWalkFrames, [&](Canvas& c, float t) { PaintCreature(c, look, t, f, 0, 0, 0); });
            // Turning to face this side: the body narrows and widens again.
            list("turn", "turn", GameData::kBossTurnFrames,
                 [&](Canvas& c, float t) { PaintCreature(c, look, 0, -f + 2 * f * t, 0, 0, 0); });
            list("hit", "hit", GameData::kBossHitFrames,
                 [&](Canvas& c, float t) { PaintCreature(c, look, 0, f, std::sin(t * 3.14159f), 0, 0); });
            list("end", "end", GameData::kBossEndFrames, [&](Canvas& c, float t) { PaintCreature(c, look, 0, f, 0, t, 0); });
            auto extra = [&](const std::string& dir, const std::string& name, float glow) {
                WriteFrames(ctx, folder + dir + "_" + s + "/" + id + name + s + "_%.4i", 1, GameData::kBossExtraFrames, kSize,
                            kSize, [&](Canvas& c, float t) { PaintCreature(c, look, t * 0.5f, f, 0, 0, glow * std::sin(t * 3.14159f)); });
            };
            if (boss == 4 || boss == 6) extra("spell", "spell", 1);
            if (boss == 7) extra("fly", "fly", 0.3f);
            if (boss == 1 || boss == 3) extra("stand", "stand", 0);
            if (boss == 5)
                for (const std::string move : {"walk", "turn", "up", "down"})
                    WriteFrames(ctx, folder + "shield_" + move + "_" + s + "/boss_05_shield" + move + s + "_%.4i", 1,
                                GameData::kBossExtraFrames, kSize, kSize, [&](Canvas& c, float t) {
                                    PaintCreature(c, look, move == "walk" ? t : 0, f, 0, 0, 0);
                                    const float raise = move == "up" ? t : move == "down" ? 1 - t : 1;
                                    c.VerticalGradient(50 + 22 * f - 10, 70 - 30 * raise, 20, 34, 8, Hex(0xB0B8C0), Hex(0x5A6068));
                                });
        }
        Canvas defeat(224, 140);
        defeat.VerticalGradient(0, 0, 224, 140, 10, Hex(0x7FC8F0), Hex(0xD8F0C0));
        Canvas creature(kSize, kSize);
        // Knocked over with stars circling its head; the dialog writes its
        // own title above the picture.
        PaintCreature(creature, look, 0, 1, 0, 0.55f, 0);
        defeat.DrawTransformed(creature, 112, 68, 0.3f, 1.2f);
        for (int i = 0; i < 5; ++i) {
            const float a = i * kTau / 5;
            defeat.Star(112 + 40 * std::cos(a), 42 + 9 * std::sin(a), 7, 3, 5, a, Hex(0xFFE060));
        }
        WritePicture(ctx, FormatFrame("images/mainmenu/story_menuparts/boss_%.2i_defeat", boss), defeat);
    }
    const std::string hive = "images/boses/boss_01/";
    auto paintHive = [](Canvas& c, float t, float flash, float fall) {
        const float wobble = std::sin(t * kTau) * 2;
        c.Fill(0, 0, 100, 100, [&](float px, float py) { return BoxDistance(px, py, 50 + wobble, 45 + fall * 30, 30, 38 * (1 - fall * 0.5f), 26); },
               [&](float, float py) {
                   const bool ring = std::fmod(py, 12.0f) < 2.5f;
                   return Mix(ring ? Hex(0x9A6A1A) : Hex(0xE0A838), Hex(0xFFFFFF), flash);
               });
        c.Circle(50 + wobble, 55 + fall * 30, 7, Hex(0x2A1A08));
    };
    WriteFrames(ctx, hive + "hive_stand/hive_stand_%.4i", 1, GameData::kBossExtraFrames, 100, 100,
                [&](Canvas& c, float t) { paintHive(c, t, 0, 0); });
    WriteFrames(ctx, hive + "hive_hit/hive_hit_%.4i", 1, GameData::kBossHitFrames, 100, 100,
                [&](Canvas& c, float t) { paintHive(c, t, std::sin(t * 3.14159f), 0); });
    WriteFrames(ctx, hive + "hive_end/hive_end_%.4i", 1, GameData::kBossEndFrames, 100, 100,
                [&](Canvas& c, float t) { paintHive(c, 0, 0, t); });
    Canvas cart(170, 90);
    PaintPanel(cart, 10, 30, 150, 40, 6, Material::Wood, 41);
    WritePicture(ctx, hive + "telega", cart);
    Canvas wheel(34, 34);
    wheel.Ring(17, 17, 14, 4, Hex(0x5A3A1A));
    for (int i = 0; i < 4; ++i) wheel.Line(17 - 13 * std::cos(i * 0.785f), 17 - 13 * std::sin(i * 0.785f), 17 + 13 * std::cos(i * 0.785f), 17 + 13 * std::sin(i * 0.785f), 2.5f, Hex(0x7A5230));
    wheel.Circle(17, 17, 4, Hex(0x3A2410));
    WritePicture(ctx, hive + "telega_wheels", wheel);
    WriteFrames(ctx, "images/boses/boss_03/water/water_%.4i", 1, 20, 80, 60, [](Canvas& c, float t) {
        c.FillAll([&](float x, float y) {
            const float wave = 10 + std::sin(x / 80 * kTau * 2 + t * kTau) * 4;
            return y < wave ? Rgba{0, 0, 0, 0} : Rgba{0.2f, 0.55f + 0.1f * std::sin(x * 0.2f + t * kTau), 0.8f, 0.75f};
        });
    });
    for (int layer = 1; layer <= 2; ++layer)
        WriteFrames(ctx, FormatFrame("images/boses/boss_04/boss_fog_0%i/", layer) + FormatFrame("boss_fog_0%i_", layer) + "%.4i", 1,
                    30, 80, 80, [layer](Canvas& c, float t) { PaintCloud(c, t, Hex(layer == 1 ? 0x9088B0 : 0xD0C8F0), 50 + layer, 0.7f); });
}

}  // namespace Qorlu

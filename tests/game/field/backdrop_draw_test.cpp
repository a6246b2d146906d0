// SPDX-License-Identifier: GPL-3.0-or-later
// The composed backdrop and still frame against drawing them one by one.

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "framework/graphics/graphics.h"
#include "game/field/backdrop_draw.h"
#include "tests/game/field/null_board_services.h"

namespace Qorlu {
namespace {

// The colour bits depend only on index and seed, so the same arguments give the same picture. When
// not opaque, alpha moves through runs of seven pixels: 0, then 255, then the top byte of the
// mixed value.
std::unique_ptr<MemoryImage> Picture(const std::string& path, int w, int h, uint32_t seed, bool opaque) {
    std::vector<uint32_t> pixels;
    for (int i = 0; i < w * h; ++i) {
        uint32_t v = (uint32_t(i) + seed) * 2654435761u;
        // Clear, opaque and partly clear stretches, as a frame part has.
        uint32_t alpha = opaque ? 255 : (i / 7) % 3 == 0 ? 0 : (i / 7) % 3 == 1 ? 255 : (v >> 24);
        // Alpha goes in the top byte, colour in the low 24 bits.
        pixels.push_back(alpha << 24 | (v & 0xFFFFFF));
    }
    auto img = std::make_unique<MemoryImage>();
    img->SetBits(pixels.data(), w, h);
    // The "picture without a file" case clears this path, and then the composite declines to draw.
    img->filePath = path;
    return img;
}

// GetImage returns only pictures stored in the map and nullptr for any other path, so the
// "missing" frame part has no picture behind it.
class PictureServices : public NullBoardServices {
public:
    Image* GetImage(const std::string& path) override {
        auto it = pictures.find(path);
        return it == pictures.end() ? nullptr : it->second.get();
    }
    std::map<std::string, std::unique_ptr<MemoryImage>> pictures;
};

// A 60 x 40 opaque backdrop and two partly clear frame pictures. The third part names a picture
// that does not exist, so both ways of drawing must skip it alike.
struct Scene {
    PictureServices services;
    std::vector<FramePart> parts;
    Image* backdrop = nullptr;

    Scene() {
        services.pictures["backdrop"] = Picture("backdrop", 60, 40, 1, true);
        services.pictures["left"] = Picture("left", 60, 40, 2, false);
        services.pictures["field"] = Picture("field", 60, 40, 3, false);
        backdrop = services.GetImage("backdrop");
        // The field rect ends at 10 + 45 = 55 and 5 + 30 = 35, inside the 60 x 40 backdrop. The
        // case that moves it to (30, 20) reaches 75 and falls beyond it.
        parts = {{"left", Rect(0, 0, 14, 40), FramePartSlide::Left},
                 {"field", Rect(10, 5, 45, 30), FramePartSlide::Field},
                 {"missing", Rect(0, 0, 5, 5), FramePartSlide::Bottom}};
    }
};

// The screen starts as 70 x 50 of varied, partly clear pixels, wider than the backdrop. Any pixel
// that one way draws differently, or leaves alone where the other draws, shows in the comparison.
std::unique_ptr<MemoryImage> Screen() { return Picture("", 70, 50, 9, false); }

struct View {
    const char* name;
    float translateX, translateY;
    Rect clip;  // in destination pixels
};

// The clip is given in destination pixels, so the translation is subtracted after Translate. For
// "clipped" (translate 1, 2; clip 5, 6, 30, 17) that gives SetClipRect(4, 4, 30, 17).
void Prepare(Graphics& g, const View& v) {
    g.Translate(v.translateX, v.translateY);
    g.SetClipRect(v.clip.x - int(v.translateX), v.clip.y - int(v.translateY), v.clip.width, v.clip.height);
}

// Copies every pixel, width times height, so whole screens can be compared.
std::vector<uint32_t> Bits(MemoryImage& img) { return {img.GetBits(), img.GetBits() + img.width * img.height}; }

// For each view, the reference is the backdrop and then the static frame drawn at the origin one
// by one; the composite must give the same bits.
TEST(BackdropComposite, LandsWhatTheBackdropAndFrameLand) {
    const View views[] = {
        {"whole", 0, 0, Rect(0, 0, 70, 50)},
        {"moved", 3, -2, Rect(0, 0, 70, 50)},
        {"clipped", 1, 2, Rect(5, 6, 30, 17)},
    };
    Scene scene;
    BackdropComposite composite;
    for (const View& v : views) {
        // Twice: the composite made, then found.
        for (int round = 0; round < 2; ++round) {
            auto direct = Screen();
            Graphics a(direct.get());
            Prepare(a, v);
            a.DrawImage(scene.backdrop, 0, 0);
            DrawStaticFrame(&a, scene.services, scene.parts, 0, 0);

            auto composed = Screen();
            Graphics b(composed.get());
            Prepare(b, v);
            ASSERT_TRUE(composite.Draw(&b, scene.services, scene.backdrop, scene.parts)) << v.name;
            ASSERT_EQ(Bits(*composed), Bits(*direct)) << v.name << ", round " << round;
        }
    }
}

// After the first Draw, "field" is refilled with one opaque colour and committed. (30, 20) lies
// inside the field part (x 10 to 55, y 5 to 35), so the second Draw must show the new colour, not
// an earlier result.
TEST(BackdropComposite, ChangedPicturesShowAtOnce) {
    Scene scene;
    BackdropComposite composite;
    auto screen = Screen();
    Graphics g(screen.get());
    ASSERT_TRUE(composite.Draw(&g, scene.services, scene.backdrop, scene.parts));
    MemoryImage& field = *scene.services.pictures["field"];
    std::fill(field.GetBits(), field.GetBits() + 60 * 40, 0xFF102030u);
    field.BitsChanged();
    field.CommitBits();
    ASSERT_TRUE(composite.Draw(&g, scene.services, scene.backdrop, scene.parts));
    EXPECT_EQ(screen->GetPixel(30, 20), 0xFF102030u);
}

// Each case changes one thing. Draw must return false and leave every screen pixel as it was, so
// the caller can draw the pieces itself.
TEST(BackdropComposite, StandsAsideWhereItCouldNotLandTheSame) {
    struct Case {
        const char* name;
        std::function<void(Scene&, Graphics&)> change;
    };
    const Case cases[] = {
        {"a backdrop with clear pixels",
         [](Scene& s, Graphics&) {
             // One half-clear pixel makes the backdrop no longer fully opaque.
             s.services.pictures["backdrop"]->GetBits()[5] = 0x80FFFFFFu, s.services.pictures["backdrop"]->CommitBits();
         }},
        {"a part beyond the backdrop", [](Scene& s, Graphics&) { s.parts[1].rect = Rect(30, 20, 45, 30); }},
        {"a picture without a file", [](Scene& s, Graphics&) { s.services.pictures["left"]->filePath.clear(); }},
        {"colourised drawing", [](Scene&, Graphics& g) { g.SetColorizeImages(true); }},
        {"additive drawing", [](Scene&, Graphics& g) { g.SetDrawMode(DRAWMODE_ADDITIVE); }},
        {"scaled drawing", [](Scene&, Graphics& g) { g.SetScale(2, 2, 0, 0); }},
    };
    for (const Case& c : cases) {
        Scene scene;
        BackdropComposite composite;
        auto screen = Screen();
        const auto before = Bits(*screen);
        Graphics g(screen.get());
        c.change(scene, g);
        EXPECT_FALSE(composite.Draw(&g, scene.services, scene.backdrop, scene.parts)) << c.name;
        EXPECT_EQ(Bits(*screen), before) << c.name;
    }
}

}  // namespace
}  // namespace Qorlu

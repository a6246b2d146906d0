// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/banner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/graphics/placed_copies.h"
#include "framework/util/random.h"
#include "game/app/game_ids.h"
#include "tests/game/field/null_board_services.h"

namespace Qorlu {
namespace {

// Letter pictures are plain white blocks named by their size, "WxH".
class BannerServices : public NullBoardServices {
public:
    // Creates a letter picture on its first request and keeps it in images. A path that is not
    // "WxH" returns nullptr, but operator[] has already left an empty entry under that path.
    Image* GetImage(const std::string& path) override {
        auto& image = images[path];
        if (!image) {
            int w = 0, h = 0;
            if (std::sscanf(path.c_str(), "%dx%d", &w, &h) != 2) return nullptr;
            image = std::make_unique<MemoryImage>();
            // The size is taken as size_t before multiplying.
            std::vector<uint32_t> white(size_t(w) * h, 0xFFFFFFFF);
            image->SetBits(white.data(), w, h);
        }
        return image.get();
    }
    // Sounds are recorded in the order played, so a test can check both which sound played and how
    // many times.
    void PlaySoundByName(const std::string& path) override { sounds.push_back(path); }
    // Reports as open only the ids a test puts in openDialogs.
    bool IsDialogOpen(int id) override { return openDialogs.count(id) != 0; }

    std::map<std::string, std::unique_ptr<MemoryImage>> images;
    std::vector<std::string> sounds;
    std::set<int> openDialogs;
};

// The widths add up to 200, so centred on 400 the strip starts at 300. The letters land at 300,
// 340, 370, 420 and 440.
const std::vector<BannerLetter> kFiveLetters = {
    {"40x50", 40}, {"30x50", 30}, {"50x50", 50}, {"20x50", 20}, {"60x50", 60},
};
constexpr float kLineY = 150;

class BannerTest : public ::testing::Test {
protected:
    // A fixed seed makes the letters' random motion repeat from run to run, so update counts can
    // be checked.
    BannerTest() { SeedRand(3); }

    // Makes a banner on kLineY with the fixture's services and particles. Each finished callback
    // adds one to finishedCalls.
    std::unique_ptr<Banner> Make(const std::vector<BannerLetter>& strip = kFiveLetters,
                                 BannerKind kind = BannerKind::Start) {
        auto banner = std::make_unique<Banner>(kind, strip, kLineY, services, particles);
        banner->SetOnFinished([this] { ++finishedCalls; });
        return banner;
    }
    // Updates until the condition holds; the number of updates it took, or
    // -1 when it did not within the limit.
    int UpdatesUntil(Banner& b, const std::function<bool()>& done, int limit = 3000) {
        // Counting starts at 1, so the result includes the update that met the condition.
        for (int i = 1; i <= limit; ++i) {
            b.Update();
            if (done()) return i;
        }
        return -1;
    }

    BannerServices services;
    ParticleManager particles;
    int finishedCalls = 0;
};

TEST_F(BannerTest, LettersArePlacedOneAfterAnotherOnTheirLine) {
    auto banner = Make();
    EXPECT_EQ(banner->StartX(), 300);  // 400 - 200 / 2
    banner->Update();
    EXPECT_TRUE(banner->Letters().empty()) << "nothing moves before Start";
    banner->Start();
    const float slots[] = {300, 340, 370, 420, 440};
    int previous = 0;
    for (int i = 0; i < 5; ++i) {
        const int took = UpdatesUntil(*banner, [&] { return int(banner->Letters().size()) == i + 1; });
        EXPECT_NEAR(took, 21, 1) << "letter " << i;  // the timer passes 0.2 s
        previous += took;
        const BannerSprite& s = banner->Letters().back();
        EXPECT_EQ(s.targetX, slots[i]);
        EXPECT_EQ(s.targetY, kLineY);
        // Each new letter appears 15 px left of its slot at y 500, below its line at 150, and
        // flies up to it.
        EXPECT_NEAR(s.x, slots[i] - 15, 0.5);
        EXPECT_NEAR(s.y, 500, 0.5);
    }
    // Five gaps of about 21 updates add up to about 100.
    EXPECT_NEAR(previous, 100, 5) << "the fifth letter about 1 s after the start";
    EXPECT_EQ(banner->LettersToPlace(), 0);
    EXPECT_TRUE(banner->IsShowing());
}

TEST_F(BannerTest, LettersSettleFlashAndLeaveTogether) {
    auto banner = Make();
    banner->Start();
    UpdatesUntil(*banner, [&] { return banner->LettersToPlace() == 0; });
    // Every letter has arrived and flashed well before the leaving time.
    UpdatesUntil(
        *banner, [&] { return false; }, 400);
    for (const BannerSprite& s : banner->Letters()) {
        SCOPED_TRACE(s.targetX);
        EXPECT_TRUE(s.arrived);
        EXPECT_FALSE(s.leaving);
        EXPECT_LT(std::hypot(s.x - s.targetX, s.y - s.targetY), 1.0f);
        EXPECT_EQ(s.velocityX, 0);
        EXPECT_EQ(s.velocityY, 0);
        EXPECT_GE(s.crossings, 2);
        EXPECT_TRUE(s.glowStarted);
        EXPECT_EQ(s.alpha, 255);
    }
    const int leave = UpdatesUntil(*banner, [&] { return banner->Letters().front().leaving; });
    EXPECT_NEAR(400 + leave, 451, 1) << "4.5 s after the last letter was placed";
    for (const BannerSprite& s : banner->Letters()) {
        EXPECT_TRUE(s.leaving);
        // A leaving letter is sent above the screen or below it.
        EXPECT_TRUE(s.targetY == -150 || s.targetY == 850);
        EXPECT_TRUE(s.trail);
    }
    EXPECT_EQ(particles.Count(), 5) << "one trail per letter";
    EXPECT_FALSE(banner->IsFinished());
    EXPECT_EQ(finishedCalls, 0);
    const int gone = UpdatesUntil(*banner, [&] { return banner->IsFinished(); });
    EXPECT_GT(gone, 0);
    // Finished only once every letter is above y -100 or below y 700.
    for (const BannerSprite& s : banner->Letters()) EXPECT_TRUE(s.y <= -100 || s.y >= 700);
    EXPECT_EQ(finishedCalls, 1);
    // The finished callback fires once; updates after that do not call it again.
    banner->Update();
    EXPECT_EQ(finishedCalls, 1);
}

TEST_F(BannerTest, GlowRisesHoldsAndFalls) {
    auto banner = Make({{"20x20", 20}});
    banner->Start();
    const BannerSprite* s = nullptr;
    UpdatesUntil(*banner, [&] {
        s = banner->Letters().empty() ? nullptr : &banner->Letters().front();
        return s && s->glowStarted;
    });
    ASSERT_NE(s, nullptr);
    struct Stage {
        int updates;
        float glow;
    };
    // Up by 0.03 per update to 1, held for 0.5 s, down by 0.03 to 0.
    for (const Stage st : {Stage{10, 0.3f}, Stage{24, 1.0f}, Stage{50, 1.0f}, Stage{20, 0.4f}, Stage{20, 0.0f}}) {
        for (int i = 0; i < st.updates; ++i) banner->Update();
        EXPECT_NEAR(s->glow, st.glow, 0.035f);
    }
}

TEST_F(BannerTest, HidingFadesOutFromAnyPoint) {
    struct Case {
        const char* name;
        int updatesBefore;  // after Start
        int dialog;         // -1: hidden by request
        bool hides;
    };
    // A win or boss-win dialog hides the banner, but a lose dialog leaves it alone.
    const Case cases[] = {
        {"request while placing", 30, -1, true}, {"request while holding", 300, -1, true},
        {"win dialog", 30, kDialogWin, true},    {"boss win dialog", 500, kDialogWinBoss, true},
        {"lose dialog", 30, kDialogLose, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        finishedCalls = 0;
        services.openDialogs.clear();
        auto banner = Make();
        banner->Start();
        for (int i = 0; i < c.updatesBefore; ++i) banner->Update();
        if (c.dialog < 0)
            banner->RequestHide();
        else
            services.openDialogs.insert(c.dialog);
        // At most 25 updates: enough for 20 fade steps plus one update to notice a dialog.
        int took = UpdatesUntil(
            *banner, [&] { return banner->IsFinished(); }, 25);
        if (!c.hides) {
            EXPECT_EQ(took, -1);
            EXPECT_FALSE(banner->IsHiding());
            continue;
        }
        // Twenty steps of 0.05; a dialog is noticed one update later.
        EXPECT_EQ(took, c.dialog < 0 ? 20 : 21);
        // Fully faded, with the callback fired exactly once.
        EXPECT_EQ(banner->Fade(), 0);
        EXPECT_EQ(finishedCalls, 1);
    }
}

// A hide asked for before Start is ignored: after Start the fade is still 1 and the banner goes
// on.
TEST_F(BannerTest, HideBeforeStartDoesNothing) {
    auto banner = Make();
    banner->RequestHide();
    EXPECT_FALSE(banner->IsHiding());
    banner->Start();
    banner->Update();
    EXPECT_EQ(banner->Fade(), 1);
    EXPECT_FALSE(banner->IsFinished());
}

// For each kind, two Start calls play that kind's sound only once.
TEST_F(BannerTest, StartPlaysItsSoundOnce) {
    struct Case {
        BannerKind kind;
        const char* sound;
    };
    for (const Case c : {Case{BannerKind::Start, "sounds/interface/019_start_text"},
                         Case{BannerKind::Win, "sounds/interface/020_win_text"}}) {
        services.sounds.clear();
        auto banner = Make(kFiveLetters, c.kind);
        EXPECT_FALSE(banner->IsStarted());
        banner->Start();
        banner->Start();
        EXPECT_TRUE(banner->IsStarted());
        EXPECT_EQ(services.sounds, std::vector<std::string>{c.sound});
    }
}

// With no letters, the banner counts as finished at Start, and the callback comes on the next
// Update.
TEST_F(BannerTest, EmptyStripFinishesAtOnce) {
    auto banner = Make({});
    banner->Start();
    EXPECT_TRUE(banner->IsFinished());
    banner->Update();
    EXPECT_EQ(finishedCalls, 1);
}

TEST_F(BannerTest, ClearLeavesNothingBehind) {
    auto banner = Make();
    banner->Start();
    // Waits until the letters are leaving, which is when their five trails exist.
    UpdatesUntil(*banner, [&] { return !banner->Letters().empty() && banner->Letters().front().leaving; });
    ASSERT_EQ(particles.Count(), 5);
    banner->Clear();
    EXPECT_TRUE(banner->Letters().empty());
    EXPECT_EQ(banner->LettersToPlace(), 0);
    EXPECT_TRUE(banner->IsFinished());
    particles.Update(0.01f);
    EXPECT_EQ(particles.Count(), 0);
}

// The letter is a 20 x 20 white block at (s.x, s.y). A point 10 px into it is opaque, while 30 px
// below or 10 px to its left is clear.
TEST_F(BannerTest, DrawsLettersWithTheirFade) {
    auto banner = Make({{"20x20", 20}});
    banner->Start();
    UpdatesUntil(*banner, [&] { return !banner->Letters().empty() && banner->Letters().front().arrived; });
    // Waits up to 200 updates for the glow to fall back to 0 before drawing.
    UpdatesUntil(
        *banner, [&] { return banner->Letters().front().glow == 0; }, 200);
    MemoryImage screen;
    screen.Create(800, 600);
    Graphics g(&screen);
    banner->Draw(&g);
    const BannerSprite& s = banner->Letters().front();
    const uint32_t* bits = screen.GetBits();
    auto alphaAt = [&](float x, float y) { return bits[int(y) * 800 + int(x)] >> 24; };
    EXPECT_EQ(alphaAt(s.x + 10, s.y + 10), 255u);
    EXPECT_EQ(alphaAt(s.x + 10, s.y + 30), 0u);
    EXPECT_EQ(alphaAt(s.x - 10, s.y + 10), 0u);

    // Ten hide steps of 0.05 leave the fade at 0.5, so the opaque letter is drawn at about alpha
    // 127.
    banner->RequestHide();
    for (int i = 0; i < 10; ++i) banner->Update();
    screen.Create(800, 600);
    Graphics g2(&screen);
    banner->Draw(&g2);
    bits = screen.GetBits();
    EXPECT_NEAR(double(alphaAt(s.x + 10, s.y + 10)), 127, 2) << "half faded";
}

// A letter the size of the pack's, drawn every update from its arrival to
// its leaving: it wobbles and flies through fractions of pixels, yet its
// picture keeps every placement it needs, each resampled once.
TEST_F(BannerTest, ALetterLandsOnAFewPlacementsItKeeps) {
    // One 64 x 80 letter, drawn after every update, so each fractional position it passes through
    // is placed on screen.
    auto banner = Make({{"64x80", 64}});
    MemoryImage screen;
    screen.Create(800, 600);
    Graphics g(&screen);
    banner->Start();
    const MemoryImage& letter = *services.images.at("64x80");
    size_t most = 0;
    for (int update = 0; update < 600 && !banner->IsFinished(); ++update) {
        banner->Update();
        banner->Draw(&g);
        // Keeps the most shifted copies the picture held at any point, since copies may be dropped
        // later.
        if (letter.shiftedCopies) most = std::max(most, letter.shiftedCopies->Count());
    }
    ASSERT_TRUE(letter.shiftedCopies) << "a letter of 64 x 80 keeps its shifted copies";
    EXPECT_GT(most, 1u);
    EXPECT_LE(most, 4u) << "half pixels: four placements at most";
}

}  // namespace
}  // namespace Qorlu

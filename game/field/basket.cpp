// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/basket.h"
#include "game/field/board_tick.h"

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/util/math_util.h"
#include "framework/util/random.h"
#include "game/field/board_services.h"

namespace Qorlu {

namespace {

// Frame counters move by 25 frames per second of board time, so each Animate call adds
// kFramesPerSecond * kBoardTick to a counter.
constexpr float kFramesPerSecond = 25.0f;
constexpr const char* kFullSound = "sounds/interface/033_basket_full";

// Returns to frame 0 once the counter reaches count and drops the overshoot; with 30 bubble
// frames, 30.2 becomes 0, not 0.2.
float Wrap(float frame, int count) { return frame >= float(count) ? 0.0f : frame; }

}  // namespace

Basket::Basket(const std::string& colour, int needed, BoardServices& services)
    : colour(colour), needed(needed), bubblePhase(Rand(30.0f)), services(services) {
    const std::string base = "images/baskets/basket_" + colour;
    overImage = services.GetImage(base + "_over");
    levelOverImage = services.GetImage(base + "_level_over");
    glassOverImage = services.GetImage(base + "_glass_over");
    // Each of the three lists has its folder named like its frames.
    auto list = [&](const std::string& suffix) {
        // With colour "red" and suffix "_collect" the pattern is
        // images/baskets/basket_red_collect/basket_red_collect_%.4i, and frames 1 to 20 are
        // loaded.
        return services.GetFrames(base + suffix + "/basket_" + colour + suffix + "_%.4i", 1, kCollectFrames);
    };
    collectList = list("_collect");
    glassList = list("_glass_collect");
    levelList = list("_level_collect");
    bubbles = services.GetFrames("images/baskets/basket_bubbles/basket_bubbles_%.4i", 1, kBubbleFrames);
    complete = services.GetFrames("images/baskets/basket_complete/basket_complete_%.4i", 1, kCompleteFrames);
}

void Basket::OnBallIn() {
    // A ball that arrives during the collect animation does not restart it.
    if (collecting) return;
    collecting = true;
    collectFrame = 0;
}

void Basket::Animate() {
    if (collecting) {
        collectFrame += kFramesPerSecond * kBoardTick;
        // Past the last of the 20 frames the animation stops and its counter goes back to 0.
        if (collectFrame >= kCollectFrames) {
            collecting = false;
            collectFrame = 0;
        }
    }
    bubblePhase = Wrap(bubblePhase + kFramesPerSecond * kBoardTick, kBubbleFrames);
    completeFrame = Wrap(completeFrame + kFramesPerSecond * kBoardTick, kCompleteFrames);
}

void Basket::Update(float gameSpeed, int count) {
    collected = count;
    // The count is stored first, so Ratio follows it even when nothing else changes; a basket that
    // needs 0 or fewer never becomes full.
    if (needed <= 0 || collected < needed) return;
    // full is never reset, so the sound plays only once, on the first update that reaches the
    // need.
    if (!full) {
        full = true;
        services.PlaySoundByName(kFullSound);
    }
    // The completion glow brightens by kBoardTick * gameSpeed each update, up to 1.
    fill = MinF(1.0f, fill + kBoardTick * gameSpeed);
}

float Basket::Ratio() const {
    if (needed <= 0) return 1.0f;
    // 3 of 8 balls gives 0.375; 10 of 8 is clamped to 1.
    return Clamp(float(collected) / float(needed), 0.0f, 1.0f);
}

int Basket::Width() const {
    Image* img = FrameAt(collectList, 0);
    if (!img) img = overImage;
    return img ? img->GetWidth() : 80;
}

Image* Basket::FrameAt(const FrameList& list, float frame) {
    // The frame is truncated, so 12.7 picks frame 12; an index outside the list gives null.
    const int i = int(frame);
    return i >= 0 && i < int(list.size()) ? list[i] : nullptr;
}

void Basket::Draw(Graphics* g, int x, int y, bool stillLook) const {
    // A playing collect animation overrides the still look.
    const bool still = stillLook && !collecting;
    g->DrawImage(still ? overImage : FrameAt(collectList, collectFrame), x, y);

    // The visible part is measured on the collect picture in either look, so
    // the liquid does not jump when the look changes.
    if (Image* measure = FrameAt(levelList, collectFrame)) {
        Image* liquid = still ? levelOverImage : measure;
        const int lw = measure->GetWidth();
        const int lh = measure->GetHeight();
        // With a level picture 60 high and a ratio of 0.5, v is 30: the bottom 30 rows are drawn
        // starting at y + 30 + 23.
        const int v = int(float(lh) * Ratio());
        if (v > 0) {
            const Rect part(0, lh - v, lw, v);
            const int py = y + lh - v + kLiquidTop;
            if (liquid) g->DrawImage(liquid, x, py, part);
            if (Image* bubble = FrameAt(bubbles, bubblePhase)) {
                g->PushState();
                g->SetDrawMode(DRAWMODE_ADDITIVE);
                // The bubbles cover the same strip as the liquid and are added on top of it.
                g->DrawImage(bubble, x, py, part);
                g->PopState();
            }
        }
    }

    g->DrawImage(still ? glassOverImage : FrameAt(glassList, collectFrame), x, y);

    // The glow only appears once fill has started rising; its alpha is fill * 255.
    if (fill != 0) {
        if (Image* glow = FrameAt(complete, completeFrame)) {
            g->PushState();
            g->SetDrawMode(DRAWMODE_ADDITIVE);
            g->SetColorizeImages(true);
            g->SetColor(Color(255, 255, 255, int(fill * 255)));
            g->DrawImage(glow, x, y);
            g->PopState();
        }
    }
}

}  // namespace Qorlu

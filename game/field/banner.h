// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word that greets a level and the one that crowns a win: its letters,
// one picture each, rise from the bottom of the screen one after another,
// swing into their places on one line, flash once, and 4.5 s after the last
// one was placed fly off the screen with particle trails while fading.
//
// The game board owns one banner of each kind and drives it:
//   Start() when the banner should play (its sound plays once);
//   Update() once per logical update, Draw(g) over the field;
//   RequestHide() to fade it out early (it also fades by itself as soon as
//   a win dialog opens);
//   IsFinished(), or the callback of SetOnFinished, tells when it is over;
//   Clear() whenever its letters and trails must go at once.

#include <functional>
#include <string>
#include <vector>

#include "game/field/banner_wobble.h"
#include "game/gamedata/banners.h"
#include "game/particles/particle_manager.h"

namespace Qorlu {

class BoardServices;
class Graphics;
class Image;

enum class BannerKind { Start, Win };

// One placed letter.
struct BannerSprite {
    Image* image = nullptr;
    float width = 0;     // the strip's advance for this letter
    float x = 0, y = 0;  // top-left
    float targetX = 0, targetY = 0;
    float velocityX = 0, velocityY = 0;
    bool leaving = false;
    Wobble wobble;
    float alpha = 0;  // 0..255
    ParticleSystemRef trail;
    int crossings = 0;
    float previousDirection = 0;
    bool arrived = false;
    bool glowStarted = false;
    bool glowRising = false;
    float glowHold = 0;
    bool glowFalling = false;
    float glow = 0;  // 0..1
};

class Banner {
public:
    static constexpr float kPlaceInterval = 0.2f;
    static constexpr float kLeaveAfter = 4.5f;
    static constexpr float kStartLineY = 500.0f;
    static constexpr float kStartShift = 15.0f;  // letters start this far left of their place
    static constexpr float kFadeStep = 0.05f;

    // The strip and its line come from the application's banner files.
    Banner(BannerKind kind, const std::vector<BannerLetter>& strip, float bannerY, BoardServices& services,
           ParticleManager& particles);
    ~Banner();
    Banner(const Banner&) = delete;
    Banner& operator=(const Banner&) = delete;

    void Start();
    bool IsStarted() const { return started; }
    // Nothing before Start().
    void RequestHide();
    void Update();
    void Draw(Graphics* g) const;
    // Faded out, or every letter placed and gone off the screen.
    bool IsFinished() const;
    // Started and not yet finished.
    bool IsShowing() const { return started && !IsFinished(); }
    // Called once, from Update, when a started banner has finished.
    void SetOnFinished(std::function<void()> callback) { onFinished = std::move(callback); }
    // Stops the trails and forgets every letter, placed or not.
    void Clear();

    BannerKind Kind() const { return kind; }
    bool IsHiding() const { return hiding; }
    float Fade() const { return fade; }
    float StartX() const { return startX; }
    float PlacingTimer() const { return placingTimer; }
    int LettersToPlace() const { return int(pending.size() - nextLetter); }
    const std::vector<BannerSprite>& Letters() const { return placed; }

private:
    struct Letter {
        Image* image;
        float width;
    };

    void PlaceNextLetter();
    void MoveLetter(BannerSprite& s);
    static void UpdateGlow(BannerSprite& s);
    void SendAway(BannerSprite& s);

    BannerKind kind;
    float bannerY;
    BoardServices& services;
    ParticleManager& particles;
    std::vector<Letter> pending;
    size_t nextLetter = 0;
    float startX = 400;
    float advance = 0;
    bool started = false;
    bool soundPlayed = false;
    bool hiding = false;
    float fade = 1;
    float placingTimer = 0;
    std::vector<BannerSprite> placed;
    std::function<void()> onFinished;
    bool finishReported = false;
};

}  // namespace Qorlu

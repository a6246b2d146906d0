// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/hazards/flying_bee.h"

#include <cmath>

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/graphics/transform.h"
#include "framework/sound/sound_manager.h"
#include "framework/util/random.h"
#include "game/field/ball.h"
#include "game/field/ball_kind.h"
#include "game/gamedata/game_settings.h"

namespace Qorlu {

namespace {

// Each Tick stands for this fixed step, and no game speed scales it; at 25 pictures a second the
// animation gains 0.25 of a picture per tick, so a 30-picture loop takes 120 ticks.
constexpr float kTick = 0.01f;
constexpr float kFramesPerSecond = 25.0f;
// Steps are per tick and get multiplied by the bee's speed; a clicked bee flies about three times
// as fast as one hunting or carrying.
constexpr float kHuntStep = 0.65f;
constexpr float kEscapeStep = 2.0f;
// Carried past these, a ball is gone; past the far ones, the bee too.
constexpr float kRightDrop = 780.0f, kLeftDrop = 20.0f;
// IsOnField tests only the exit on the bee's own side; the top exit is only for bees rising from
// the hive (direction 0).
constexpr float kRightExit = 900.0f, kLeftExit = -100.0f, kTopExit = -600.0f;
// The height a sideways bee flies to after a click; its targetX stays, so it climbs diagonally
// towards its side's exit.
constexpr float kEscapeY = -500.0f;
// Far above kTopExit, so a rising bee crosses the exit and is removed long before it could arrive
// here.
constexpr float kHiveTargetY = -1700.0f;
constexpr const char* kCatchSound = "sounds/fly_bees/03_fly_bees_catch_say";
constexpr const char* kClickSound = "sounds/fly_bees/02_fly_bees_click";
constexpr const char* kBeeFrames = "images/effects/flying_bee/";

// A height on the bees' band across the upper field.
float BandY() { return 150.0f + float(Rand(150)); }

// A ball is only taken while it is still in the physics world and headed nowhere; on a boss level
// only bombs are wanted, elsewhere only colour balls.
bool Wanted(const Ball& ball, bool bossLevel) {
    if (ball.bodyRemoved || ball.HasCollectTarget() || ball.killed || ball.vanishing || ball.fallen) return false;
    return bossLevel ? ball.isBomb : IsColourBall(ball.kind);
}

// A held ball is out of the physics world and on no way to a basket.
bool Held(const Ball& ball) { return ball.bodyRemoved && !ball.HasCollectTarget(); }

// The float frame is truncated to an index and clamped to the last picture, because Tick wraps
// frame by the body list's size and the other lists may be shorter; an empty list gives null,
// which Draw skips.
Image* FrameAt(const FrameList& list, float frame) {
    if (list.empty()) return nullptr;
    const size_t i = size_t(frame);
    return list[i < list.size() ? i : list.size() - 1];
}

}  // namespace

// Each list loads pictures 1 to 30 through the host, the pattern's %.4i giving four-digit numbers.
BeeFrames::BeeFrames(HazardHost& host) {
    const std::string dir = kBeeFrames;
    wings = host.GetFrames(dir + "fat_bee_fly_right_wings/fat_bee_fly_right_wings_%.4i", 1, 30);
    body = host.GetFrames(dir + "fat_bee_fly_right/fat_bee_fly_right_%.4i", 1, 30);
    hitWings = host.GetFrames(dir + "fat_bee_hit_right_wings/fat_bee_hit_right_wings_%.4i", 1, 30);
    hitBody = host.GetFrames(dir + "fat_bee_hit_right/fat_bee_hit_right_%.4i", 1, 30);
    eat = host.GetFrames(dir + "fat_bee_eat_right/fat_bee_eat_right_%.4i", 1, 30);
}

// Starts off the left edge flying right by default; the draw below moves it off the right edge
// flying left. Both exit targets lie beyond the exits, so the bee leaves the field before reaching
// them, and targetY is a second band height, so the flight drifts up or down.
FlyingBee::FlyingBee(HazardHost& host, const BeeFrames& frames) : frames(frames) {
    const GameSettings& settings = GetGameSettings();
    speed = settings.flyBeeMinSpeedMult + Rand(settings.flyBeeMaxSpeedMult - settings.flyBeeMinSpeedMult);
    x = -(100.0f + float(Rand(150)));
    // 49 in 100: an integer draw above 50.
    if (Rand(100) > 50) {
        direction = -1;
        x = 900.0f + float(Rand(150));
    }
    y = BandY();
    targetX = direction > 0 ? 1000.0f : -250.0f;
    targetY = BandY();
    // Started only after the position is set, so the trail begins where the bee is.
    Start(host);
}

// Delegates to the random constructor first, so it gets its speed, size, trail and buzz, then
// overrides the path: targetX equal to x makes it rise straight up, and direction 0 makes
// IsOnField test the height and Draw leave it unmirrored.
FlyingBee::FlyingBee(HazardHost& host, const BeeFrames& frames, float fromX, float fromY) : FlyingBee(host, frames) {
    x = targetX = fromX;
    y = fromY;
    targetY = kHiveTargetY;
    direction = 0;
    // The trail was started at the random side position and must be moved here.
    if (ParticleSystem* system = trail.Get()) system->MoveTo(x, y);
}

// The first body picture gives the click box for IsUnder; without pictures width and height stay 0
// and only a point exactly on the centre hits.
void FlyingBee::Start(HazardHost& host) {
    if (Image* first = frames.body.empty() ? nullptr : frames.body.front()) {
        width = float(first->GetWidth());
        height = float(first->GetHeight());
    }
    trail = host.StartParticles("fly_bee", x, y);
    sound = host.NewBeeSound();
    SetBuzzing(true);
}

// Does nothing without a sound or when already in the wanted state, so UpdateBees may call it
// every tick without restarting the loop. buzzing takes Play's result, so a failed start is tried
// again on the next call.
void FlyingBee::SetBuzzing(bool on) {
    if (!sound || on == buzzing) return;
    if (on) {
        buzzing = sound->Play(true, false);
        return;
    }
    sound->Stop();
    buzzing = false;
}

// The bee owns the sound that NewBeeSound handed it and releases it here; the trail is stopped
// rather than left to drift.
FlyingBee::~FlyingBee() {
    if (sound) sound->Release();
    if (ParticleSystem* system = trail.Get()) system->Stop();
}

// The stored pointer may no longer be valid once the level drops that ball, so it is compared
// against the live list and never followed unless found there; the scan is linear over all balls.
Ball* FlyingBee::Find(HazardHost& host) const {
    if (!ball) return nullptr;
    for (const auto& b : host.Balls())
        if (b.get() == ball) return b.get();
    return nullptr;
}

// Moves one step along the straight line to the target; within a step it snaps onto the target and
// returns true. Example: from (0, 0) towards (3, 4), distance 5, step 0.65 moves by (0.39, 0.52).
// A zero distance takes the snap branch, so no division by zero.
bool FlyingBee::MoveTowards(float tx, float ty, float step) {
    const float dx = tx - x, dy = ty - y;
    const float distance = std::hypot(dx, dy);
    if (distance <= step) {
        x = tx;
        y = ty;
        return true;
    }
    x += dx / distance * step;
    y += dy / distance * step;
    return false;
}

void FlyingBee::Tick(HazardHost& host) {
    const float count = float(frames.body.empty() ? 30 : frames.body.size());
    frame += kFramesPerSecond * kTick;
    // The wrap restarts at 0 instead of keeping the fraction past the end.
    if (frame >= count) frame = 0;
    switch (mode) {
        case Mode::Hunting: Hunt(host); break;
        case Mode::Carrying: Carry(host); break;
        case Mode::Escaping: MoveTowards(targetX, targetY, kEscapeStep * speed); break;
    }
    if (ParticleSystem* system = trail.Get()) system->MoveTo(x, y);
}

// A chosen ball is kept while it stays wanted. Otherwise the first wanted ball in list order
// within kHuntReach is taken, which is not necessarily the nearest. The bee aims kHoldOffset above
// the ball and re-aims every tick as the ball moves; the grab happens on the tick it arrives.
void FlyingBee::Hunt(HazardHost& host) {
    Ball* chosen = Find(host);
    if (chosen && !Wanted(*chosen, host.IsBossLevel())) chosen = nullptr;
    // canHunt is false once the bee has lost a ball off the field, so it then only flies on to its
    // exit.
    if (!chosen && canHunt) {
        for (const auto& b : host.Balls()) {
            if (Wanted(*b, host.IsBossLevel()) && std::hypot(b->x - x, b->y - y) < kHuntReach) {
                chosen = b.get();
                break;
            }
        }
    }
    ball = chosen;
    if (!chosen) {
        MoveTowards(targetX, targetY, kHuntStep * speed);
        return;
    }
    if (!MoveTowards(chosen->x, chosen->y - kHoldOffset, kHuntStep * speed)) return;
    // After GrabBall the ball is out of physics, which is what Held checks in Carry.
    host.GrabBall(*chosen);
    host.PlaySoundByName(kCatchSound);
    mode = Mode::Carrying;
    // Restarts the animation so the eating pictures begin at their first one.
    frame = 0;
}

// If the ball vanished or is no longer held (the host sent it elsewhere), the bee goes back to
// hunting. Otherwise it carries the ball kHoldOffset below itself towards its exit.
void FlyingBee::Carry(HazardHost& host) {
    Ball* held = Find(host);
    if (!held || !Held(*held)) {
        ball = nullptr;
        mode = Mode::Hunting;
        return;
    }
    MoveTowards(targetX, targetY, kHuntStep * speed);
    held->x = x;
    held->y = y + kHoldOffset;
    // The drop lines lie inside the exits, so the ball is lost while the bee is still in view. A
    // rising bee (direction 0) never meets this test and keeps its ball until Leave.
    if ((direction > 0 && x > kRightDrop) || (direction < 0 && x < kLeftDrop)) {
        ball = nullptr;
        mode = Mode::Hunting;
        canHunt = false;
        host.LoseCarriedBall(*held);
    }
}

bool FlyingBee::IsOnField() const {
    if (direction > 0) return x <= kRightExit;
    if (direction < 0) return x >= kLeftExit;
    return y >= kTopExit;
}

void FlyingBee::Leave(HazardHost& host) {
    // Only a carrying bee can hold a ball, and Held is checked so a ball already sent to a basket
    // is not lost a second time.
    Ball* held = mode == Mode::Carrying ? Find(host) : nullptr;
    ball = nullptr;
    if (held && Held(*held)) host.LoseCarriedBall(*held);
}

bool FlyingBee::IsUnder(float px, float py) const {
    // Escaping bees cannot be clicked, so each bee is hit and scored at most once. The box is the
    // picture size centred on (x, y).
    return mode != Mode::Escaping && std::fabs(px - x) <= width / 2 && std::fabs(py - y) <= height / 2;
}

void FlyingBee::Hit(HazardHost& host) {
    frame = 0;
    // A bee rising from the hive already aims far above the escape height;
    // pulled down to it, it would hover there, never leaving the field.
    if (direction != 0) targetY = kEscapeY;
    // The bomb test decides between bursting the ball on the spot and sending it to its basket.
    if (Ball* held = mode == Mode::Carrying ? Find(host) : nullptr; held && Held(*held)) {
        if (held->isBomb)
            host.BurstBall(*held);
        else
            host.SendToBasket(*held);
    }
    ball = nullptr;
    mode = Mode::Escaping;
    host.PlaySoundByName(kClickSound);
}

void FlyingBee::Draw(Graphics& g, float shakeX, float shakeY) const {
    // Escaping bees use the hit pictures, and carrying bees the eating body. The wings are drawn
    // first so they sit behind the body, both at the same mirrored position plus shake.
    const bool hit = mode == Mode::Escaping;
    const FrameList& back = hit ? frames.hitWings : frames.wings;
    const FrameList& front = hit ? frames.hitBody : mode == Mode::Carrying ? frames.eat : frames.body;
    Transform mirror;
    if (direction < 0) mirror.Scale(-1, 1);
    // At the nearest whole pixel, as a mirrored picture always lands: a
    // bee between pixels would be resampled every frame, at the cost of
    // its whole trail.
    for (const FrameList* list : {&back, &front})
        if (Image* image = FrameAt(*list, frame)) g.DrawImageTransform(image, mirror, x + shakeX, y + shakeY);
}

}  // namespace Qorlu

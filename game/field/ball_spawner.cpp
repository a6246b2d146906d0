// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/ball_spawner.h"

#include <utility>
#include <vector>

#include "framework/util/random.h"
#include "game/field/ball_kind.h"
#include "game/field/field.h"
#include "game/levels/level_model.h"

namespace Qorlu {

namespace {

// The first level teaches a newcomer, who follows no more than this many
// balls and coins at once.
constexpr size_t kLessonFieldLimit = 2;

}  // namespace

// Chooses and drops the level's balls. Advance runs the level's ball timer and calls Spawn each
// time it passes Interval; Spawn asks NextKind for a colour still short of the level's needs, the
// lesson's forced kind or a boss bomb, lets SpecialKind swap in a due coin, ice, fog or key, and
// drops through the field: several at once for ice, bombs and health, otherwise one ball from a
// chosen point. The countdowns live in the level's state, so they carry across calls on the same
// level.
BallSpawner::BallSpawner(LevelModel& level, Field& field, std::unique_ptr<SpawnHost> host, bool lesson)
    : level(level), field(field), host(std::move(host)), lesson(lesson) {}

bool BallSpawner::IsBossLevel() const { return level.state.settings.boss.HasBoss(); }

std::string BallSpawner::NextKind() {
    // On a boss level every spawn starts as a bomb; Spawn may then clear it or turn it into a
    // health ball.
    if (IsBossLevel()) return BallKind::Bomb;
    const TutorialStage stage = lesson ? host->LessonStage() : TutorialStage::kNone;
    if (lesson) {
        // The lesson's coin comes only onto an empty field with no spell still flying; otherwise
        // this stage falls through to the normal colour choice.
        if (stage == TutorialStage::kNeedCollectBonus && field.IsEmpty() && !host->SpellsInFlight())
            return BallKind::Coin;
        if (stage == TutorialStage::kNeedUseBonus) return BallKind::Red;
        if (stage == TutorialStage::kCoinsCollected) return {};
    }

    std::vector<std::string> candidates;
    for (const auto& [colour, needed] : level.state.settings.needBalls) {
        const auto& baskets = field.Baskets();
        auto basket = baskets.find(colour);
        // Balls already in the basket plus those of that colour on the field; e.g. needed 5 with 3
        // collected and 2 falling gives 5, so that colour is not offered.
        int covered = basket == baskets.end() ? 0 : basket->second->Collected();
        for (const auto& ball : field.Balls())
            if (ball->kind == colour) ++covered;
        if (covered < needed) candidates.push_back(colour);
    }

    if (lesson && stage == TutorialStage::kNeedCollectCoins) {
        // Every second call at this stage returns a coin and resets the count; the others add red,
        // green and blue, so colour balls keep coming even once every need is covered.
        if (++lessonCoinCalls > 1) {
            lessonCoinCalls = 0;
            return BallKind::Coin;
        }
        candidates.insert(candidates.end(), {BallKind::Red, BallKind::Green, BallKind::Blue});
    }
    if (candidates.empty()) return {};
    return candidates[size_t(Rand(int(candidates.size())))];
}

bool BallSpawner::Blocked() const {
    const int lives = field.Lives();
    // With no lives left spawning waits until the lost flash reaches 50; negative lives block it
    // outright.
    return field.SpawningStopped() || (lives == 0 && field.Flashes().lost < 50) || lives < 0 ||
           host->BossHoldsSpawner();
}

std::string BallSpawner::SpecialKind(std::string kind) {
    SpawnCounters& c = level.state.counters;
    LevelSettings& settings = level.state.settings;
    // While bonusCountdown is positive each spawn lowers it and the snow countdown, and fog counts
    // down only when ice is not due; at zero the spawn becomes a coin and the countdown restarts,
    // so a bonusRate of 3 gives a coin every fourth spawn.
    if (c.bonusCountdown > 0) {
        --c.bonusCountdown;
        --c.snowCountdown;
        if (c.snowCountdown <= 0 && c.snowRate > 0) {
            c.snowCountdown = c.snowRate;
            kind = BallKind::Ice;
        } else {
            --c.fogCountdown;
            if (c.fogCountdown <= 0 && c.fogRate > 0) {
                c.fogCountdown = c.fogRate;
                kind = BallKind::Fog;
            }
        }
    } else {
        c.bonusCountdown = c.bonusRate;
        kind = BallKind::Coin;
    }
    --c.keyCountdown;
    // A key never replaces a coin, yet keyCountdown still falls on coin spawns, so a due key comes
    // on the next spawn that is not a coin.
    if (kind != BallKind::Coin && c.keyCountdown <= 0) {
        c.keyCountdown = c.keyRate;
        kind = BallKind::Key;
    }
    // A requested fog ball overrides whatever was chosen, once.
    if (settings.needFogBall) {
        kind = BallKind::Fog;
        settings.needFogBall = false;
    }
    return kind;
}

void BallSpawner::Spawn() {
    // Before the kind is chosen, so that the lesson's coins keep their turn.
    if (lesson && field.Balls().size() >= kLessonFieldLimit) return;
    std::string kind = NextKind();
    if (IsBossLevel() && field.BossBallsLeft() <= 0) kind.clear();
    const std::vector<FieldPoint>& dropPoints = field.DropPoints();
    // Returning here leaves spawnCount and every countdown untouched.
    if (kind.empty() || dropPoints.empty() || Blocked()) return;

    ++spawnCount;
    kind = SpecialKind(kind);
    int point = Rand(int(dropPoints.size()));
    const int bossBallsLeft = field.BossBallsLeft();
    // With the swap set, a spawn made while the boss's remaining balls are even and not negative
    // drops health instead of bombs.
    if (level.state.settings.boss.SwapsBombsForHealth() && bossBallsLeft >= 0 && bossBallsLeft % 2 == 0)
        kind = BallKind::Health;

    const LevelSettings& settings = level.state.settings;
    if (kind == BallKind::Ice) {
        field.DropAtPoints(kind, settings.snowBallCountOneTime, false);
        return;
    }
    if (kind == BallKind::Bomb || kind == BallKind::Health) {
        field.DropAtPoints(kind, settings.bombBallCountOneTime, true);
        return;
    }

    // Colour balls never fall from the outermost points.
    if (IsColourBall(kind)) point = 1 + Rand(int(dropPoints.size()) - 2);
    // The lesson's first ball, and every ball of the coin stage, falls from point 1.
    if (lesson && (spawnCount == 1 || host->LessonStage() == TutorialStage::kNeedCollectBonus)) point = 1;
    field.RestartTube(point);
    Ball* ball = field.AddBall(dropPoints[size_t(point)].x, dropPoints[size_t(point)].y, kind);
    SpawnCounters& c = level.state.counters;
    // Only single drops reach here, so multi-ball drops do not count toward the next magnet.
    if (--c.magnetCountdown <= 0) {
        c.magnetCountdown = settings.magnetBallEveryNBalls;
        ball->isMagnet = true;
    }
}

float BallSpawner::Interval() const {
    const LevelSettings& settings = level.state.settings;
    if (lesson && host->LessonStage() == TutorialStage::kNeedCollectCoins)
        return settings.timeBetweenBallsThenCollectCoins;
    return settings.timeBetweenBalls;
}

void BallSpawner::Advance(bool bannerGone, float gameSpeed) {
    float& timer = level.state.ballTimer;
    // The timer gains gameSpeed / 100 per update, 0.01 s at speed 1, so an interval of 2 s takes
    // about 200 updates.
    if (bannerGone) timer += gameSpeed / 100.0f;
    if (Interval() < timer) {
        // Reset even when Spawn drops nothing, so a blocked spawn waits a full interval before the
        // next try.
        timer = 0;
        Spawn();
    }
}

}  // namespace Qorlu

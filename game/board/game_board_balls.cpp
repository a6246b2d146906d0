// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the next ball and where it drops.

#include "framework/util/random.h"
#include "game/board/game_board.h"
#include "game/field/ball_kind.h"
#include "game/field/board_services.h"

namespace Qorlu {

namespace {

// The first level teaches a newcomer, who follows no more than this many
// balls and coins at once.
constexpr size_t kLessonFieldLimit = 2;

}  // namespace

// Returns the kind of the next ball, or an empty string when nothing should fall. A boss level
// always asks for a bomb, and some lesson stages force a coin, a red ball or nothing. Otherwise a
// colour is picked at random among those whose goal is not yet covered.
std::string CGameBoard::NextBallKind() {
    if (IsBossLevel()) return BallKind::Bomb;
    if (isTutorial) {
        if (tutorialState == TutorialStage::kNeedCollectBonus && field->IsEmpty() && !spells->HasFlyingSpells())
            return BallKind::Coin;
        if (tutorialState == TutorialStage::kNeedUseBonus) return BallKind::Red;
        if (tutorialState == TutorialStage::kCoinsCollected) return {};
    }

    std::vector<std::string> candidates;
    for (const auto& [colour, needed] : level.state.settings.needBalls) {
        const auto& baskets = field->Baskets();
        auto basket = baskets.find(colour);
        // A goal counts as covered by balls already collected plus balls still on the field.
        // Example: a colour needing 5 with 3 collected and 2 on the field is covered and not
        // offered; with 1 on the field it is offered.
        int covered = basket == baskets.end() ? 0 : basket->second->Collected();
        for (const auto& ball : field->Balls())
            if (ball->kind == colour) ++covered;
        if (covered < needed) candidates.push_back(colour);
    }

    if (isTutorial && tutorialState == TutorialStage::kNeedCollectCoins) {
        // In the coin stage every second call yields a coin and resets the count. The other calls
        // add the three basic colours, so a ball still falls when the goals are met.
        if (++tutorialCoinCalls > 1) {
            tutorialCoinCalls = 0;
            return BallKind::Coin;
        }
        candidates.insert(candidates.end(), {BallKind::Red, BallKind::Green, BallKind::Blue});
    }
    // An empty result makes SpawnBall drop nothing.
    if (candidates.empty()) return {};
    return candidates[size_t(Rand(int(candidates.size())))];
}

// Blocks when the field stops spawning, when lives are below zero, while the boss is busy, or
// while the last life's loss flash (lost under 50) runs with no lives left.
bool CGameBoard::SpawnBlocked() const {
    // BossIsBusy: the last boss holds the spawner while it casts.
    const int lives = field->Lives();
    return field->SpawningStopped() || (lives == 0 && field->Flashes().lost < 50) || lives < 0 || BossIsBusy();
}

// Ticks the spawn counters and may swap the chosen kind for a special one. When bonusCountdown is
// used up the ball becomes a coin and the countdown restarts at bonusRate. Otherwise ice wins over
// fog, and fog's counter only moves on turns ice did not fire. A rate of 0 or less disables ice or
// fog.
std::string CGameBoard::SpecialKind(std::string kind) {
    SpawnCounters& c = level.state.counters;
    LevelSettings& settings = level.state.settings;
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
    // The key counter ticks on every spawn, coins too, but a coin is never turned into a key. A
    // due key waits for the next non-coin spawn.
    --c.keyCountdown;
    if (kind != BallKind::Coin && c.keyCountdown <= 0) {
        c.keyCountdown = c.keyRate;
        kind = BallKind::Key;
    }
    // A pending fog request overrides all choices above and is cleared, so it applies once.
    if (settings.needFogBall) {
        kind = BallKind::Fog;
        settings.needFogBall = false;
    }
    return kind;
}

void CGameBoard::SpawnBall() {
    // Before the kind is chosen, so that the lesson's coins keep their turn.
    if (isTutorial && field->Balls().size() >= kLessonFieldLimit) return;
    std::string kind = NextBallKind();
    if (IsBossLevel() && field->BossBallsLeft() <= 0) kind.clear();
    const std::vector<FieldPoint>& dropPoints = field->DropPoints();
    if (kind.empty() || dropPoints.empty() || SpawnBlocked()) return;

    ++spawnCount;
    kind = SpecialKind(kind);
    int point = Rand(int(dropPoints.size()));
    const int bossBallsLeft = field->BossBallsLeft();
    // With a boss that swaps bombs for health, any even count of boss balls left (0, 2, 4, ...)
    // turns the drop into health.
    if (level.state.settings.boss.SwapsBombsForHealth() && bossBallsLeft >= 0 && bossBallsLeft % 2 == 0)
        kind = BallKind::Health;

    const LevelSettings& settings = level.state.settings;
    // Ice, bomb and health drop in groups through DropAtPoints. They skip the single point, the
    // tube restart and the magnet counter.
    if (kind == BallKind::Ice) {
        field->DropAtPoints(kind, settings.snowBallCountOneTime, false);
        return;
    }
    if (kind == BallKind::Bomb || kind == BallKind::Health) {
        field->DropAtPoints(kind, settings.bombBallCountOneTime, true);
        return;
    }

    // Colour balls never fall from the outermost points.
    if (IsColourBall(kind)) point = 1 + Rand(int(dropPoints.size()) - 2);
    // In the lesson, the first spawn and the coin-collect stage always use point 1.
    if (isTutorial && (spawnCount == 1 || tutorialState == TutorialStage::kNeedCollectBonus)) point = 1;
    field->RestartTube(point);
    Ball* ball = field->AddBall(dropPoints[size_t(point)].x, dropPoints[size_t(point)].y, kind);
    SpawnCounters& c = level.state.counters;
    // When the counter runs out the dropped ball becomes a magnet and the counter restarts at
    // magnetBallEveryNBalls. With 4, every fourth single drop is a magnet.
    if (--c.magnetCountdown <= 0) {
        c.magnetCountdown = settings.magnetBallEveryNBalls;
        ball->isMagnet = true;
    }
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing, dropping, updating and exploding the balls.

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

std::string CGameBoard::NextBallKind() {
    if (IsBossLevel()) return BallKind::Bomb;
    if (isTutorial) {
        if (tutorialState == TutorialStage::kNeedCollectBonus && balls.empty() && !spells->HasFlyingSpells())
            return BallKind::Coin;
        if (tutorialState == TutorialStage::kNeedUseBonus) return BallKind::Red;
        if (tutorialState == TutorialStage::kCoinsCollected) return {};
    }

    std::vector<std::string> candidates;
    for (const auto& [colour, needed] : level.state.settings.needBalls) {
        auto basket = baskets.find(colour);
        int covered = basket == baskets.end() ? 0 : basket->second->Collected();
        for (const auto& ball : balls)
            if (ball->kind == colour) ++covered;
        if (covered < needed) candidates.push_back(colour);
    }

    if (isTutorial && tutorialState == TutorialStage::kNeedCollectCoins) {
        if (++tutorialCoinCalls > 1) {
            tutorialCoinCalls = 0;
            return BallKind::Coin;
        }
        candidates.insert(candidates.end(), {BallKind::Red, BallKind::Green, BallKind::Blue});
    }
    if (candidates.empty()) return {};
    return candidates[size_t(Rand(int(candidates.size())))];
}

bool CGameBoard::SpawnBlocked() const {
    // BossIsBusy: the last boss holds the spawner while it casts.
    return spawningStopped || (lives == 0 && lifeFlashes.lost < 50) || lives < 0 || BossIsBusy();
}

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
    --c.keyCountdown;
    if (kind != BallKind::Coin && c.keyCountdown <= 0) {
        c.keyCountdown = c.keyRate;
        kind = BallKind::Key;
    }
    if (settings.needFogBall) {
        kind = BallKind::Fog;
        settings.needFogBall = false;
    }
    return kind;
}

void CGameBoard::SpawnBall() {
    // Before the kind is chosen, so that the lesson's coins keep their turn.
    if (isTutorial && balls.size() >= kLessonFieldLimit) return;
    std::string kind = NextBallKind();
    if (IsBossLevel() && bossBallsLeft <= 0) kind.clear();
    if (kind.empty() || dropPoints.empty() || SpawnBlocked()) return;

    ++spawnCount;
    kind = SpecialKind(kind);
    int point = Rand(int(dropPoints.size()));
    if (level.state.settings.boss.SwapsBombsForHealth() && bossBallsLeft >= 0 && bossBallsLeft % 2 == 0)
        kind = BallKind::Health;

    const LevelSettings& settings = level.state.settings;
    if (kind == BallKind::Ice) {
        DropAtPoints(kind, settings.snowBallCountOneTime, false);
        return;
    }
    if (kind == BallKind::Bomb || kind == BallKind::Health) {
        DropAtPoints(kind, settings.bombBallCountOneTime, true);
        return;
    }

    // Colour balls never fall from the outermost points.
    if (IsColourBall(kind)) point = 1 + Rand(int(dropPoints.size()) - 2);
    if (isTutorial && (spawnCount == 1 || tutorialState == TutorialStage::kNeedCollectBonus)) point = 1;
    if (size_t(point) < tubes.size()) tubes[size_t(point)].Restart();
    Ball* ball = AddBall(dropPoints[size_t(point)].x, dropPoints[size_t(point)].y, kind);
    SpawnCounters& c = level.state.counters;
    if (--c.magnetCountdown <= 0) {
        c.magnetCountdown = settings.magnetBallEveryNBalls;
        ball->isMagnet = true;
    }
}

void CGameBoard::DropAtPoints(const std::string& kind, int count, bool usesBossBalls) {
    // Each ball of one drop falls from a different point, so a drop holds at
    // most as many balls as there are points.
    std::vector<FieldPoint> free = dropPoints;
    for (int i = 0; i < count && !free.empty(); ++i) {
        if (usesBossBalls) {
            if (bossBallsLeft <= 0) return;
            --bossBallsLeft;
        }
        const size_t pick = size_t(Rand(int(free.size())));
        AddBall(free[pick].x, free[pick].y, kind);
        free.erase(free.begin() + long(pick));
    }
}

void CGameBoard::UpdateBalls(bool slowMotion) {
    const float speed = level.state.settings.speedMultiplier;
    for (size_t i = 0; i < balls.size();) {
        balls[i]->Update(gameSpeed, speed, slowMotion, *this);
        if (balls[i]->IsGone())
            DeleteBall(i);
        else
            ++i;
    }
}

void CGameBoard::ExplodeKilledBalls() {
    for (size_t i = 0; i < balls.size();) {
        if (!balls[i]->killed) {
            ++i;
            continue;
        }
        const Ball& ball = *balls[i];
        const float x = ball.x, y = ball.y;
        const std::string kind = ball.kind;
        const bool hammered = ball.StruckByHammer();
        DeleteBall(i);

        const std::string effect = BallExplosionEffect(kind);
        if (!effect.empty()) PlayEffect(effect, x, y);
        if (kind != BallKind::Bomb) PlayEffect("color_ball_explosion", x, y);
        if (kind == BallKind::Ice) {
            StartEffectWave(x, y, "ice_wave");
            IceBurst(x, y, hammered);
        } else if (kind == BallKind::Fog) {
            FogBurst(x, y);
        } else if (kind == BallKind::Bomb) {
            StartEffectWave(x, y, "explosion_small");
        } else if (kind == BallKind::Health) {
            StartEffectWave(x, y, "explosion_health");
        }
    }
}

void CGameBoard::StartEffectWave(float x, float y, const std::string& kind) {
    effectWaves.emplace_back(x, y, kind, services.Frames(),
                             [this](const std::string& name, float px, float py) { PlayEffect(name, px, py); });
}

}  // namespace Qorlu

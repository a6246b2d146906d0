// SPDX-License-Identifier: GPL-3.0-or-later
// The basket row's judgement, collected and lost balls, balls meeting balls
// and locks, the score, and the lives with the last life's vanishing balls.

#include "framework/util/math_util.h"
#include "game/app/game_ids.h"
#include "game/field/ball_kind.h"
#include "game/field/board_services.h"
#include "game/field/board_tick.h"
#include "game/field/field.h"
#include "game/field/field_events.h"
#include "game/levels/level_model.h"
#include "game/physics/board_geometry.h"

namespace Qorlu {

namespace {

constexpr int kBallPoints = 100;
constexpr int kCoinPoints = 300;
constexpr int kCoinsForLife = 3;
// Text ids passed to services.GetText.
constexpr int kIceAgainstIceText = 98;
constexpr int kCoinLostText = 99;
constexpr const char* kBallDeathSound = "sounds/interface/037_ball_death";
constexpr const char* kCoinDeathSound = "sounds/interface/038_coin_death";

}  // namespace

// The span a coin or key may land in covers all baskets: with 4 baskets it is 4 × kBasketWidth.
void Field::JudgeBasketRow() {
    const float rowWidth = BasketRow::kBasketWidth * float(row.order.size());
    for (size_t i = 0; i < balls.size();) {
        Ball& ball = *balls[i];
        // A ball already doomed (by a lock, another ball, the last life)
        // has been paid for; judging it again would cost a second life.
        if (ball.vanishing || ball.killed) {
            ++i;
            continue;
        }
        // sinceTouch grows for every judged ball, above the row or not; it feeds the knock sound
        // in OnContact.
        ball.sinceTouch += kBoardTick;
        // Balls still above the row line are passed over. The negated test also passes over a y
        // that compares false, such as NaN.
        if (!(ball.y > row.RowLine())) {
            ++i;
            continue;
        }

        float start = row.BasketX(ball.kind);
        float width = BasketRow::kBasketWidth;
        // Coins start 120 in from the field origin on a big board and 160 otherwise. Keys always
        // start 120 in. Both use the whole row width instead of one basket.
        if (ball.isCoin) {
            start = float(kFieldOriginX) + (row.Size() == BoardSize::Big ? 120.0f : 160.0f);
            width = rowWidth;
        } else if (ball.kind == BallKind::Key) {
            start = float(kFieldOriginX) + 120.0f;
            width = rowWidth;
        }

        // colour is empty when no basket lies under the ball's x.
        const std::string colour = row.ColourAtX(ball.x);
        const FieldPoint centre = row.CollectEffectAt(ball.x);
        // Strict bounds, so a ball exactly on an edge is not in.
        if (start < ball.x && ball.x < start + width) {
            // A ball with a collect target scores its pointsFactor, truncated to int, and shows
            // its own text and sound. Other balls score with factor 1.
            if (ball.HasCollectTarget()) {
                CollectBall(ball, true, int(ball.pointsFactor));
                if (!ball.collectText.empty()) AddFloatingText(ball.x, ball.y, ball.collectText, -0.8f);
                if (!ball.collectSound.empty()) services.PlaySoundByName(ball.collectSound);
            } else {
                CollectBall(ball, true, 1);
            }
            if (IsColourBall(colour)) PlayEffect("collect_in_" + colour + "_basket", centre.x, centre.y);
            if (auto it = baskets.find(colour); it != baskets.end()) it->second->OnBallIn();
            // A coin inside the span but under no basket vanishes and stays in the list, so i
            // moves on. Every other caught ball is deleted.
            if (ball.isCoin && colour.empty()) {
                ball.StartVanish();
                ++i;
            } else {
                DeleteBall(i);
            }
            continue;
        }
        // A ball with a collect target outside the span is neither lost nor removed here.
        if (ball.HasCollectTarget()) {
            ++i;
            continue;
        }

        // A ball under a basket counts as in the wrong one. A ball under none is killed and left
        // for ExplodeKilledBalls.
        LoseBall(ball, !colour.empty());
        if (colour.empty()) {
            ball.Kill();
            ++i;
            continue;
        }
        PlayEffect("collect_in_wrong_basket", centre.x, centre.y);
        if (auto it = baskets.find(colour); it != baskets.end()) it->second->OnBallIn();
        if (ball.isCoin) {
            ball.StartVanish();
            ++i;
        } else {
            DeleteBall(i);
        }
    }
}

// The count only rises outside survive mode. Points are 300 a coin or 100 a ball, times the
// factor: a ball with factor 2 gives 200. Boss levels and factor 0 add no score.
void Field::CollectBall(Ball& ball, bool playSound, int factor) {
    if (playSound) services.PlaySound(ball.isCoin ? kSoundCoinCollect : kSoundCollectRight);
    int& count = collectedCount[ball.kind];
    if (!level.state.settings.survive) ++count;

    const int points = (ball.isCoin ? kCoinPoints : kBallPoints) * factor;
    if (factor != 0 && !IsBossLevel()) {
        score += points;
        AddFloatingText(ball.x, ball.y, std::to_wstring(points));
    }
    if (ball.isCoin) {
        // The third coin in a row resets the run and starts the gained phase at -15. UpdateLives
        // adds the life when that phase crosses 15.
        ++coinsInRow;
        lifeFlashes.coinGained = -1;
        ++coinsCollected;
        if (coinsInRow >= kCoinsForLife) {
            lifeFlashes.gained = -15;
            coinsInRow = 0;
            services.PlaySoundByName("sounds/interface/034_inc_life");
        }
    }
    events.OnBallCollected();
}

// An empty needBalls map counts as complete.
bool Field::IsLevelComplete() const {
    for (const auto& [colour, needed] : level.state.settings.needBalls)
        if (Collected(colour) < needed) return false;
    return true;
}

int Field::Collected(const std::string& kind) const {
    auto it = collectedCount.find(kind);
    return it == collectedCount.end() ? 0 : it->second;
}

void Field::ForgetCoins() {
    coinsInRow = 0;
    coinsCollected = 0;
}

// Setting lost to 0 only starts the loss; UpdateLives takes the life. Nothing happens when events
// spare lives.
void Field::LoseLife(float x, float y) {
    if (events.LivesSpared()) return;
    lifeFlashes.lost = 0;
    AddFloatingText(x, y, FloatingText::kLostLife);
}

// Never on a boss level. Otherwise true once lives are negative or while the lost phase is below
// 50.
bool Field::LossUnderway() const { return !IsBossLevel() && (lives < 0 || lifeFlashes.lost < 50); }

// A lost coin costs no life: only a text and a sound. Balls report the miss at the basket effect
// point.
void Field::LoseBall(Ball& ball, bool inBasket) {
    if (ball.isCoin) {
        AddFloatingText(ball.x, ball.y, services.GetText(kCoinLostText));
        services.PlaySoundByName(kCoinDeathSound);
        return;
    }
    if (inBasket)
        services.PlaySound(kSoundCollectWrong);
    else
        services.PlaySoundByName(kBallDeathSound);
    events.OnBallMissed(row.CollectEffectAt(ball.x));
}

// Text and effects go to the midpoint of the two balls. Only the killed flags checked on entry
// stop the pair. After the ice case, the later cases are still tested.
void Field::OnBallsMeet(Ball& a, Ball& b) {
    // A ball already doomed has had its collision.
    if (a.killed || b.killed) return;
    const float mx = (a.x + b.x) / 2;
    const float my = (a.y + b.y) / 2;
    if (a.isIce && b.isIce) {
        a.Kill();
        b.Kill();
        AddFloatingText(mx, my, services.GetText(kIceAgainstIceText));
    }
    const bool colourA = IsColourBall(a.kind), colourB = IsColourBall(b.kind);
    // A bomb pairs with a bomb or a health ball in either order. Two health balls do not pair.
    const bool bombPair = (a.isBomb && (b.isBomb || b.isHealth)) || (b.isBomb && a.isHealth);
    // Colour against colour, or colour against coin, costs a life. Two coins die without one.
    if ((colourA && colourB) || (colourA && b.isCoin) || (a.isCoin && colourB)) {
        a.Kill();
        b.Kill();
        LoseLife(mx, my);
        services.PlaySoundByName(kBallDeathSound);
    } else if (bombPair) {
        a.Kill();
        b.Kill();
        services.PlaySoundByName("sounds/bomb_miss");
    } else if (a.isCoin && b.isCoin) {
        a.Kill();
        b.Kill();
        services.PlaySoundByName(kBallDeathSound);
    }
}

// The ball always dies at a lock. A key opens it, a coin costs no life, and a colour ball costs a
// life at the lock's position. Other kinds just die.
void Field::OnBallTouchesLock(Ball& ball, int brickIndex) {
    // The lock flashes unless the ball is of ice.
    if (HasBrick(brickIndex)) grid->At(brickIndex).OnLockHit(ball.kind);
    ball.Kill();
    if (ball.isCoin) {
        AddFloatingText(ball.x, ball.y, services.GetText(kCoinLostText));
        services.PlaySoundByName(kCoinDeathSound);
    } else if (ball.kind == BallKind::Key) {
        if (HasBrick(brickIndex)) grid->At(brickIndex).OpenWithKey();
    } else if (IsColourBall(ball.kind)) {
        services.PlaySoundByName(kBallDeathSound);
        const FieldPoint lock = BrickPosition(brickIndex);
        LoseLife(lock.x, lock.y);
    }
}

// coinGained climbs by 25 × tick until it reaches 30.
void Field::UpdateTally(float gameSpeed) {
    UpdateLives(gameSpeed);
    if (lifeFlashes.coinGained < 30) lifeFlashes.coinGained += 25 * kBoardTick;
    // The shown score moves towards the real one through Approach with step 2.5.
    displayedScore = Approach(displayedScore, float(score), 2.5f);
}

void Field::UpdateLives(float gameSpeed) {
    // From -15, gained climbs 25 × tick per update, and the life is added on the update that
    // crosses 15.
    if (lifeFlashes.gained < 30) {
        const float old = lifeFlashes.gained;
        lifeFlashes.gained += 25 * kBoardTick;
        if (old < 15 && lifeFlashes.gained >= 15) ++lives;
    }
    // With lives left, the life goes at once and the phase jumps to 50. So the steps below, and
    // the dec_life sound, run only when no life was left.
    if (lifeFlashes.lost < 50 && lives > 0) {
        --lives;
        lifeFlashes.lost = 50;
    }
    if (lifeFlashes.lost >= 50) return;

    const float old = lifeFlashes.lost;
    if (lifeFlashes.lostDelay > 0) {
        lifeFlashes.lostDelay -= kBoardTick;
        return;
    }
    // Here lives is negative: the last loss has already counted down, and the phase runs on scaled
    // by game speed up to 50.
    if (lives != 0) {
        lifeFlashes.lost += 25 * kBoardTick * gameSpeed;
    } else if (lifeFlashes.lost < 25) {
        // On the last life, the first ball in the list is killed every 0.3 of game time. Once the
        // field is empty, spawning stops and a 1.0 delay runs. After that the phase climbs
        // unscaled until it crosses 25, where lives drops to -1.
        if (!balls.empty()) {
            float& timer = VanishTimer();
            timer -= gameSpeed * kBoardTick;
            if (timer <= 0) {
                timer = 0.3f;
                balls.front()->Kill();
                services.PlaySoundByName("sounds/interface/044_ball_vanish");
            }
        } else if (!fieldClearedOnLastLife) {
            fieldClearedOnLastLife = true;
            spawningStopped = true;
            lifeFlashes.lostDelay = 1.0f;
        } else {
            lifeFlashes.lost += 25 * kBoardTick;
        }
    } else {
        lifeFlashes.lost += 25 * kBoardTick * gameSpeed;
    }
    if (old < 25 && lifeFlashes.lost >= 25) --lives;
    if (old == 0 && lifeFlashes.lost > 0) services.PlaySoundByName("sounds/interface/035_dec_life");
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
// The basket row's judgement, collected and lost balls, balls meeting balls
// and locks, the score, and the lives with the losing sequence.

#include <cmath>

#include "game/board/game_board.h"
#include "game/dialogs/level_dialogs.h"
#include "game/field/ball_kind.h"
#include "game/field/board_services.h"
#include "game/field/board_tick.h"
#include "game/physics/board_geometry.h"
#include "game/physics/phys_body.h"

namespace Qorlu {

namespace {

// Base points, multiplied by the factor OnBallCollected receives.
constexpr int kBallPoints = 100;
constexpr int kCoinPoints = 300;
// Coins collected in a row that earn a life.
constexpr int kCoinsForLife = 3;
// Indexes passed to services.GetText for floating texts.
constexpr int kIceAgainstIceText = 98;
constexpr int kCoinLostText = 99;
constexpr const char* kBallDeathSound = "sounds/interface/037_ball_death";
constexpr const char* kCoinDeathSound = "sounds/interface/038_coin_death";

}  // namespace

// Walks the balls each tick and settles each one below the row line. Inside its span it is
// collected; otherwise it is lost, into a wrong basket or past the row. DeleteBall removes the
// ball at i, so i only advances when the ball stays in the vector.
void CGameBoard::JudgeBasketRow() {
    const float rowWidth = BasketRow::kBasketWidth * float(row.order.size());
    for (size_t i = 0; i < balls.size();) {
        Ball& ball = *balls[i];
        // A ball already doomed (by a lock, another ball, the last life)
        // has been paid for; judging it again would cost a second life.
        if (ball.vanishing || ball.killed) {
            ++i;
            continue;
        }
        // sinceTouch grows for every live ball; OnContact resets it and uses it to space out knock
        // sounds.
        ball.sinceTouch += kBoardTick;
        if (!(ball.y > row.RowLine())) {
            ++i;
            continue;
        }

        // A colour ball must land over its own basket. Coins and keys accept a span the width of
        // the whole row, starting at a fixed offset from the field origin.
        float start = row.BasketX(ball.kind);
        float width = BasketRow::kBasketWidth;
        if (ball.isCoin) {
            start = float(kFieldOriginX) + (Size() == BoardSize::Big ? 120.0f : 160.0f);
            width = rowWidth;
        } else if (ball.kind == BallKind::Key) {
            start = float(kFieldOriginX) + 120.0f;
            width = rowWidth;
        }

        const std::string colour = row.ColourAtX(ball.x);
        const FieldPoint centre = row.CollectEffectAt(ball.x);
        if (start < ball.x && ball.x < start + width) {
            // A ball sent by a collect spell scores with its group factor and plays its own text
            // and sound. Others score with factor 1.
            if (ball.HasCollectTarget()) {
                OnBallCollected(ball, true, int(ball.pointsFactor));
                if (!ball.collectText.empty()) AddFloatingText(ball.x, ball.y, ball.collectText, -0.8f);
                if (!ball.collectSound.empty()) services.PlaySoundByName(ball.collectSound);
            } else {
                OnBallCollected(ball, true, 1);
            }
            if (IsColourBall(colour)) PlayEffect("collect_in_" + colour + "_basket", centre.x, centre.y);
            if (auto it = baskets.find(colour); it != baskets.end()) it->second->OnBallIn();
            // A coin caught where no basket colour lies fades out instead of being deleted, so it
            // stays and i moves on.
            if (ball.isCoin && colour.empty()) {
                ball.StartVanish();
                ++i;
            } else {
                DeleteBall(i);
            }
            continue;
        }
        // A ball still flying to its basket under a collect spell is never lost here.
        if (ball.HasCollectTarget()) {
            ++i;
            continue;
        }

        // inBasket picks the wrong-basket or the death sound. A ball with no basket under it is
        // killed rather than deleted, and stays in the vector.
        OnBallLost(ball, !colour.empty());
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

// Counts the ball for its kind, except in survival mode. Scores unless the factor is 0 or it is a
// boss level, and tracks coins towards a life. Then it may finish the level or move the lesson on.
void CGameBoard::OnBallCollected(Ball& ball, bool playSound, int factor) {
    if (playSound) services.PlaySound(ball.isCoin ? kSoundCoinCollect : kSoundCollectRight);
    int& count = collectedCount[ball.kind];
    if (!IsSurvival()) ++count;

    // Example: a coin with factor 3 gives 900; a ball collected alone gives 100.
    const int points = (ball.isCoin ? kCoinPoints : kBallPoints) * factor;
    if (factor != 0 && !IsBossLevel()) {
        score += points;
        AddFloatingText(ball.x, ball.y, std::to_wstring(points));
    }
    if (ball.isCoin) {
        ++coinsInRow;
        lifeFlashes.coinGained = -1;
        ++coinsCollected;
        // The third coin in a row restarts the gained flash at -15. UpdateLives adds the life as
        // it passes 15.
        if (coinsInRow >= kCoinsForLife) {
            lifeFlashes.gained = -15;
            coinsInRow = 0;
            services.PlaySoundByName("sounds/interface/034_inc_life");
        }
    }

    if (IsLevelComplete()) {
        if (!isTutorial) {
            FinishLevel();
        } else if (tutorialState == TutorialStage::kBrickHelp) {
            tutorialState = TutorialStage::kEnableSlots;
        }
    }
    if (isTutorial) ShowTutorialReminder();
}

void CGameBoard::FinishLevel() {
    winTimer = 0;
    spawningStopped = true;
    // Balls still falling may complete it again; the melody starts once.
    if (!winMelodyStarted) services.PlayMusic("sounds/interface/win_melody.ogg");
    winMelodyStarted = true;
}

// In the coin stage the reminder also zeroes the coin counters, so the coins start over. The spell
// reminder shows at most once, guarded by dialogSevenShown.
void CGameBoard::ShowTutorialReminder() {
    if (tutorialState == TutorialStage::kNeedCollectBonus) {
        ShowDialog("data/dialogs/dialog_5.xml");
        coinsInRow = 0;
        coinsCollected = 0;
    } else if (tutorialState == TutorialStage::kNeedUseBonus && !dialogSevenShown) {
        dialogSevenShown = true;
        ShowDialog("data/dialogs/dialog_7.xml");
    }
}

// Compares each colour's collected count with its need; with no needs it is complete at once.
bool CGameBoard::IsLevelComplete() const {
    for (const auto& [colour, needed] : level.state.settings.needBalls)
        if (Collected(colour) < needed) return false;
    return true;
}

void CGameBoard::LoseLife(float x, float y) {
    // A newcomer reading a lesson, or trying what it asks, is not punished.
    if (isTutorial && dialogs->LessonOnScreen()) return;
    // Restarting lost at 0 starts the loss that UpdateLives carries out.
    lifeFlashes.lost = 0;
    AddFloatingText(x, y, FloatingText::kLostLife);
}

// A lost coin costs no life, only a text and a sound.
void CGameBoard::OnBallLost(Ball& ball, bool inBasket) {
    if (ball.isCoin) {
        AddFloatingText(ball.x, ball.y, services.GetText(kCoinLostText));
        services.PlaySoundByName(kCoinDeathSound);
        return;
    }
    if (inBasket)
        services.PlaySound(kSoundCollectWrong);
    else
        services.PlaySoundByName(kBallDeathSound);
    if (!isTutorial) {
        const FieldPoint centre = row.CollectEffectAt(ball.x);
        LoseLife(centre.x, centre.y);
        return;
    }
    // In the lesson a miss costs no life. A reminder may show, and in three stages missHintTimer
    // restarts.
    ShowTutorialReminder();
    if (tutorialState == TutorialStage::kNeedCollectCoins || tutorialState == TutorialStage::kCoinsCollected ||
        tutorialState == TutorialStage::kBrickHelp)
        missHintTimer = 0;
}

void CGameBoard::OnBallsMeet(Ball& a, Ball& b) {
    // A ball already doomed has had its collision.
    if (a.killed || b.killed) return;
    const float mx = (a.x + b.x) / 2;
    const float my = (a.y + b.y) / 2;
    // Two ice balls both die with a text.
    if (a.isIce && b.isIce) {
        a.Kill();
        b.Kill();
        AddFloatingText(mx, my, services.GetText(kIceAgainstIceText));
    }
    const bool colourA = IsColourBall(a.kind), colourB = IsColourBall(b.kind);
    // Bomb against bomb or health destroys both at no cost in lives.
    const bool bombPair = (a.isBomb && (b.isBomb || b.isHealth)) || (b.isBomb && a.isHealth);
    // Two colour balls, or a colour ball and a coin, cost one life between them.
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

void CGameBoard::OnBallTouchesLock(Ball& ball, int brickIndex) {
    // The lock flashes unless the ball is of ice.
    if (HasBrick(brickIndex)) grid->At(brickIndex).OnLockHit(ball.kind);
    // The ball always dies at a lock. A key opens it; only a colour ball costs a life.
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

// Runs the life flashes each tick. gained climbs by 25*kBoardTick until it reaches 30, adding a
// life as it crosses 15.
void CGameBoard::UpdateLives() {
    if (lifeFlashes.gained < 30) {
        const float old = lifeFlashes.gained;
        lifeFlashes.gained += 25 * kBoardTick;
        if (old < 15 && lifeFlashes.gained >= 15) ++lives;
    }
    // While lives remain, a loss takes one at once and jumps lost to 50, ending it. Only the last
    // life plays out the sequence below.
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
    if (lives != 0) {
        lifeFlashes.lost += 25 * kBoardTick * gameSpeed;
    } else if (lifeFlashes.lost < 25) {
        // On the last life one ball is killed every 0.3 of the timer. Once the field is empty,
        // spawning stops and a 1.0 delay runs before lost climbs on.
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
    // Crossing 25 takes the last life, leaving lives at -1, which SpawnBlocked treats as blocked.
    if (old < 25 && lifeFlashes.lost >= 25) --lives;
    if (old == 0 && lifeFlashes.lost > 0) services.PlaySoundByName("sounds/interface/035_dec_life");
}

// Routes a physics contact to ball-ball, lock, brick or ledge handling.
void CGameBoard::OnContact(const ContactInfo& contact) {
    // Balls are the only moving bodies and bricks are static: a static side
    // is no ball, and a moving one is no brick.
    Ball* a = FindBall(contact.bodyA.body);
    Ball* b = contact.bodyB.body->IsStatic() ? nullptr : FindBall(contact.bodyB.body);
    if (a && b) OnBallsMeet(*a, *b);
    Ball* ball = a ? a : b;
    if (!ball) return;
    const PhysBody* other = a ? contact.bodyB.body : contact.bodyA.body;

    // Knocks sound only after more than 1.0 without contact, so a resting ball stays quiet.
    if (ball->sinceTouch > 1.0f) services.PlaySound(kSoundKnock);
    ball->sinceTouch = 0;
    if (isTutorial && tutorialState == TutorialStage::kStarted) tutorialState = TutorialStage::kBrickContact;

    const bool mayBeGrid = other->IsStatic();
    // Locks are looked up before plain bricks; a ball at a lock never also touches a brick.
    const int lockBrick = mayBeGrid ? grid->FindByBody(other, true) : -1;
    if (lockBrick >= 0) {
        if (!ball->killed) OnBallTouchesLock(*ball, lockBrick);
        return;
    }
    const int brick = mayBeGrid ? grid->FindByBody(other, false) : -1;
    // A body that is no brick goes to TouchLedge, which returns at once for bodies that are not
    // slots.
    if (brick >= 0)
        ball->TouchBrick(brick);
    else
        spells->TouchLedge(*ball, other, contact);
}

void CGameBoard::AfterStep() { grid->ApplyPending(); }

}  // namespace Qorlu

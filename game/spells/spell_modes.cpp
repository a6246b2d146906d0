// SPDX-License-Identifier: GPL-3.0-or-later
// The spells that wait for the player or take the field for a while: change
// basket, key, hammer, the rewind of revert_time and the special spell's
// show after the last lock, with their hint panels.

#include <cmath>

#include "game/app/game_ids.h"
#include "game/field/ball.h"
#include "game/field/board_services.h"
#include "game/field/board_tick.h"
#include "game/field/brick_grid.h"
#include "game/field/field.h"
#include "game/levels/level_model.h"
#include "game/levels/level_timings.h"
#include "game/spells/level_spells.h"

namespace Qorlu {

namespace {

// Score for opening a lock with the key, also shown as floating text at the brick; boss levels
// award none.
constexpr int kKeyPoints = 100;
// Text ids for the hammer's praise after a big hit and for its remark on a strike that hits
// nothing.
constexpr int kHammerPraiseText = 49;
constexpr int kHammerMissText = 82;
// Shown when the lettering appears, only on a level whose IntroducesSpecialSpell is true.
constexpr const char* kSixthLevelSpellDialog = "data/dialogs/dialog_in_level_6_add_spell.xml";

// Every negative click code counts as a right click.
bool IsRightClick(int clickCode) { return clickCode < 0; }

}  // namespace

// Every aiming mode and the basket drop come back through here, which also restores the pointer
// cursor that the key and basket modes replaced.
void LevelSpells::ReturnToPlay() {
    host->SetState(kStatePlay);
    services.SetCursor(kCursorPointer);
}

// Called each update for the modes with work to do; play and hammer aiming have none here. Key
// aiming sets its cursor again on every update, so the key cursor stays.
void LevelSpells::UpdateMode() {
    switch (host->State()) {
        case kStateChangeBasket: UpdateBasketDrag(); break;
        case kStateKeyAim: services.SetCursor(kCursorKey); break;
        case kStateSpecialSpell: UpdateSpecialSpell(); break;
        case kStateRevertTime: UpdateRevertTime(); break;
        default: break;
    }
}

// Routes a click by the current mode; in any other mode the click is ignored.
void LevelSpells::AimClick(int x, int y, int clickCode) {
    const BoardState state = host->State();
    if (state == kStateHammerAim) {
        // Any code other than -1 queues a strike; a click coded -1 does nothing, and the hammer
        // stays aimed.
        if (clickCode != -1) QueueHammerStrike(x, y);
    } else if (state == kStateKeyAim) {
        if (IsRightClick(clickCode))
            ReturnToPlay();
        else
            KeyClick(x, y);
    } else if (state == kStateChangeBasket) {
        // Right click with nothing in hand gives up the spell, so that a
        // board without baskets cannot hold the player in this mode.
        if (IsRightClick(clickCode)) {
            if (!basketDrag.IsPicked()) ReturnToPlay();
        } else {
            BasketClick(x, y);
        }
    }
}

// --- Change basket ------------------------------------------------------------------

void LevelSpells::BasketClick(int x, int y) {
    // The first click picks a basket and the second drops it and ends the spell; a first click
    // that picks nothing leaves the mode waiting.
    if (basketDrag.IsPicked()) {
        services.PlaySound(kSoundBasketDown);
        basketDrag.Drop();
        ReturnToPlay();
        return;
    }
    if (!basketDrag.Pick(host->GetField().Row(), float(x), float(y))) return;
    services.PlaySound(kSoundBasketUp);
    services.SetCursor(kCursorPickup);
}

// While a basket is held it follows the mouse's x along the row, and a true result from Follow
// plays the change sound.
void LevelSpells::UpdateBasketDrag() {
    if (!basketDrag.IsPicked()) return;
    services.SetCursor(kCursorPickup);
    if (basketDrag.Follow(host->GetField().Row(), float(services.MouseX()))) services.PlaySound(kSoundBasketChange);
}

// --- Key --------------------------------------------------------------------------------

void LevelSpells::KeyClick(int x, int y) {
    // Only a locked brick within kKeyReach of the click takes the key; any other click keeps key
    // aiming on for another try.
    BrickGrid& grid = host->GetField().Grid();
    const int index = grid.FindBrickNear(float(x), float(y), Brick::kKeyReach);
    if (index < 0 || !grid.At(index).IsLocked()) return;
    Brick& brick = grid.At(index);
    // The lock is counted and opened before play resumes.
    ++locksOpened;
    brick.OpenWithKey();
    ReturnToPlay();
    if (!IsBossLevel()) {
        host->GetField().AddScore(kKeyPoints);
        host->GetField().AddFloatingText(brick.X(), brick.Y(), std::to_wstring(kKeyPoints));
    }
    PlayEffect("unlock_lock", brick.X(), brick.Y());
}

// --- Hammer -------------------------------------------------------------------------------

void LevelSpells::QueueHammerStrike(int x, int y) {
    // The mode ends on the click itself, and the strike waits in the queue until
    // CarryOutHammerStrikes handles it.
    ReturnToPlay();
    hammerStrikes.push_back(HammerStrike{float(x), float(y)});
}

// The swing lasts as long as the down-frames take to play: for example, 12 frames at a rate of 24
// per second give 0.5 s.
void LevelSpells::CarryOutHammerStrikes() {
    const float swing = float(hammerDownFrames.size()) / HammerStrike::kSwingFrameRate;
    for (size_t i = 0; i < hammerStrikes.size();) {
        HammerStrike& strike = hammerStrikes[i];
        // A strike lands on its first update only. Its entry stays until the swing has been drawn,
        // then it is erased without advancing i.
        if (!strike.done) {
            strike.done = true;
            Strike(strike);
        }
        strike.timer += kBoardTick;
        if (strike.timer >= swing)
            hammerStrikes.erase(hammerStrikes.begin() + long(i));
        else
            ++i;
    }
}

void LevelSpells::Strike(HammerStrike& strike) {
    services.PlaySound(kSoundHammerDown);
    host->GetField().StartEffectWave(strike.x, strike.y, "hammer_wave");
    // Bricks and ice balls both count toward the praise or miss text below.
    const int bricksHit = host->GetField().Grid().SmashAround(strike.x, strike.y);
    int ballsHit = 0;
    for (const auto& ball : host->GetField().Balls()) {
        if (!ball->isIce || ball->HasCollectTarget() || ball->killed) continue;
        // Only ice balls not bound for collection and not killed can break, and only within
        // kHitRadius of the strike.
        const float distance = std::hypot(ball->x - strike.x, ball->y - strike.y);
        if (distance >= HammerStrike::kHitRadius) continue;
        // The break countdown runs only while above zero: a ball struck
        // dead centre still gets one update's worth, or it would never break.
        ball->secondFuse = std::fmax(distance / HammerStrike::kBallBreakSpeed, kBoardTick);
        ++ballsHit;
    }
    // Praise needs more than the praised count of bricks or of balls. A strike that hits neither
    // gets the miss text, and anything in between gets no text.
    if (bricksHit > HammerStrike::kPraisedBricks || ballsHit > HammerStrike::kPraisedBalls) {
        host->GetField().AddFloatingText(strike.x, strike.y, services.GetText(kHammerPraiseText), -2.0f);
        services.PlaySoundByName("sounds/interface/041_wow_02");
    } else if (bricksHit == 0 && ballsHit == 0) {
        host->GetField().AddFloatingText(strike.x, strike.y, services.GetText(kHammerMissText), -0.3f);
    }
}

// --- Hint panels ---------------------------------------------------------------------------

void LevelSpells::SlideHintPanels() {
    // Each panel slides toward shown while its mode is on; the basket hint hides again once a
    // basket is picked. All three Slide calls run, and each that returns true plays the paper
    // sound.
    const BoardState state = host->State();
    const bool shown[] = {basketHint.Slide(state == kStateChangeBasket && !basketDrag.IsPicked()),
                          hammerHint.Slide(state == kStateHammerAim), keyHint.Slide(state == kStateKeyAim)};
    for (bool justShown : shown)
        if (justShown) services.PlaySoundByName("sounds/interface/012_paper_show");
}

// --- The special spell ------------------------------------------------------------------------

void LevelSpells::OnLockOpenSettled() {
    // Runs after a lock's opening settles. The flag makes the show happen once per level. Key
    // spells still in the slots become the level's spellNameAfterKey before the show starts.
    if (specialSpellGiven || host->GetField().Grid().LockedAnyLeft()) return;
    specialSpellGiven = true;
    ReplaceSlotSpells("key", host->Level().state.settings.spellNameAfterKey);
    StartSpecialSpell();
}

// Any earlier burst reference is reset first, so if the particle system cannot be made
// specialBurst stays empty and the show treats the burst as already finished.
void LevelSpells::StartSpecialSpell() {
    host->SetState(kStateSpecialSpell);
    services.SetCursor(kCursorPointer);
    specialBurst.Reset();
    if (ParticleSystem* burst = CreateParticleSystem(particles, "get_special_spell", 400, 260))
        specialBurst = ParticleSystemRef(particles, burst);
    services.PlaySoundByName("sounds/interface/036_get_special_spell");
    specialShow.Start();
}

void LevelSpells::UpdateSpecialSpell() {
    // The burst counts as over once its reference is empty.
    switch (specialShow.Update(kBoardTick, !specialBurst)) {
        case SpecialSpellShow::Event::None: break;
        case SpecialSpellShow::Event::LetteringShown:
            if (host->Level().IntroducesSpecialSpell()) host->ShowDialog(kSixthLevelSpellDialog);
            break;
        case SpecialSpellShow::Event::Finished:
            PlayEffect("get_special_spell_02", 400, 260);
            // The collect_all icon starts at 380, 240, so its centre, kIconHalf in, lies at the
            // burst's 400, 260.
            SendSpellFrom("collect_all", 380, 240);
            host->SetState(kStatePlay);
            break;
    }
}

// --- revert_time ---------------------------------------------------------------------------------

void LevelSpells::StartRevertTime() {
    // Balls bound for collection, without a live body, fallen, killed or vanishing are left in
    // place, as is every ball when the field has no drop points.
    host->SetState(kStateRevertTime);
    revertTimer = 0;
    risingBalls.clear();
    services.PlaySound(kSoundTimeReverse);
    const std::vector<FieldPoint>& dropPoints = host->GetField().DropPoints();
    for (const auto& ball : host->GetField().Balls()) {
        if (ball->HasCollectTarget() || !ball->Body() || ball->bodyRemoved || ball->fallen || ball->killed ||
            ball->vanishing || dropPoints.empty())
            continue;
        // Each ball heads for the drop point nearest in x alone; on a tie the earlier point is
        // kept.
        FieldPoint to = dropPoints.front();
        for (const FieldPoint& p : dropPoints)
            if (std::fabs(p.x - ball->x) < std::fabs(to.x - ball->x)) to = p;
        risingBalls.push_back({ball.get(), {ball->x, ball->y}, to});
        PlayEffect("use_bonus", ball->x, ball->y);
    }
}

void LevelSpells::UpdateRevertTime() {
    revertTimer += kBoardTick;
    // t runs from 0 to 1 over kRevertSeconds. Eased is 1 - (1 - t)^2, so at t = 0.5 a ball has
    // covered 0.75 of its way.
    const float t = std::fmin(1.0f, revertTimer / kRevertSeconds);
    // Eases out, so the balls settle at the top rather than stop dead.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    // On the last update every rising ball still on the field is renewed at its target instead of
    // moved.
    const bool done = revertTimer >= kRevertSeconds;
    // Rising balls are looked up by address: only those still on the field move.
    const std::vector<std::unique_ptr<Ball>>& balls = host->GetField().Balls();
    // The loop goes by index because RenewBall takes the ball's position in the field's list.
    for (size_t index = 0; index < balls.size(); ++index) {
        Ball& ball = *balls[index];
        for (const RisingBall& rising : risingBalls) {
            if (&ball != rising.ball) continue;
            if (!done) {
                ball.x = rising.from.x + (rising.to.x - rising.from.x) * eased;
                ball.y = rising.from.y + (rising.to.y - rising.from.y) * eased;
                break;
            }
            // The physics body never moved; a fresh ball at the drop point
            // falls again from rest, keeping what the old one carried.
            host->GetField().RenewBall(index, rising.to.x, rising.to.y);
            PlayEffect("enable_bonus_slot", rising.to.x, rising.to.y);
            break;
        }
    }
    // The list and the mode end together; a ball that left the field during the rewind is simply
    // never matched.
    if (!done) return;
    risingBalls.clear();
    host->SetState(kStatePlay);
}

}  // namespace Qorlu

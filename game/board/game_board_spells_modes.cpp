// SPDX-License-Identifier: GPL-3.0-or-later
// The spells that wait for the player or take the field for a while: change
// basket, key, hammer, the rewind of revert_time and the special spell's
// show after the last lock, with their hint panels and overlay drawing.

#include <cmath>

#include "framework/graphics/graphics.h"
#include "framework/widgets/button_widget.h"
#include "game/app/game_ids.h"
#include "game/board/game_board.h"
#include "game/board/overlay_pictures.h"
#include "game/field/board_services.h"
#include "game/field/board_tick.h"
#include "game/levels/level_timings.h"
#include "game/spells/spell_kinds.h"

namespace Qorlu {

namespace {

// Runs the spells that take over the board for a while, each marked by boardState. UpdateSpellMode
// and SpellModeClick send each update and click to the change-basket, key or special-spell
// handling, and ReturnToPlay puts the board back in kStatePlay with the pointer cursor. A hammer
// click is queued as a HammerStrike: CarryOutHammerStrikes fires it once, then keeps it for the
// length of the hammer animation so that DrawSpellOverlays can draw its frames. StartRevertTime
// gives each eligible ball a path to its nearest drop point, and UpdateRevertTime eases the balls
// along it and then renews each one there.
constexpr int kKeyPoints = 100;
constexpr int kHammerPraiseText = 49;
constexpr int kHammerMissText = 82;
constexpr int kBasketHintText = 73;
constexpr int kHammerHintText = 74;
constexpr int kKeyHintText = 75;
// Frames per second of the hammer animation. It sets both how long a strike lives
// (CarryOutHammerStrikes) and which frame is drawn (DrawSpellOverlays), so 10 frames last 0.4 s.
constexpr float kHammerFrameRate = 25.0f;
constexpr const char* kSixthLevelSpellDialog = "data/dialogs/dialog_in_level_6_add_spell.xml";

// Negative codes are right clicks; zero and positive codes count as left clicks.
bool IsRightClick(int clickCode) { return clickCode < 0; }

}  // namespace

// Used both when a spell is cancelled and when it has been used up, so either way the board is
// back in play.
void CGameBoard::ReturnToPlay() {
    boardState = kStatePlay;
    services.SetCursor(kCursorPointer);
}

// Only three modes need work on each update here; hammer aim and the other states fall through to
// the default.
void CGameBoard::UpdateSpellMode() {
    switch (boardState) {
        case kStateChangeBasket: UpdateBasketDrag(); break;
        // The key cursor is set again on every update, so it stays in place while the key is
        // aimed.
        case kStateKeyAim: services.SetCursor(kCursorKey); break;
        case kStateSpecialSpell: UpdateSpecialSpell(); break;
        default: break;
    }
}

// Clicks in any other state are ignored here. In key aim a right click cancels the spell, and any
// other click tries the key.
void CGameBoard::SpellModeClick(int x, int y, int clickCode) {
    if (boardState == kStateKeyAim) {
        if (IsRightClick(clickCode))
            ReturnToPlay();
        else
            KeyClick(x, y);
    } else if (boardState == kStateChangeBasket) {
        // Right click with nothing in hand gives up the spell, so that a
        // board without baskets cannot hold the player in this mode.
        if (IsRightClick(clickCode)) {
            // With a basket in hand the right click does nothing, so the carried basket cannot be
            // lost halfway through a move.
            if (!basketDrag.IsPicked()) ReturnToPlay();
        } else {
            // A left click goes to BasketClick.
            BasketClick(x, y);
        }
    }
}

// --- Change basket ------------------------------------------------------------------

void CGameBoard::BasketClick(int x, int y) {
    // A second click puts the carried basket down and ends the spell, so one spell moves one
    // basket.
    if (basketDrag.IsPicked()) {
        services.PlaySound(kSoundBasketDown);
        basketDrag.Drop();
        ReturnToPlay();
        return;
    }
    // Pick fails when no basket is under the click; the mode then stays open and waits for another
    // click.
    if (!basketDrag.Pick(field->Row(), float(x), float(y))) return;
    services.PlaySound(kSoundBasketUp);
    services.SetCursor(kCursorPickup);
}

void CGameBoard::UpdateBasketDrag() {
    if (!basketDrag.IsPicked()) return;
    services.SetCursor(kCursorPickup);
    // Only the mouse's x is passed, so the carried basket moves along the row horizontally. A true
    // result from Follow plays the change sound.
    if (basketDrag.Follow(field->Row(), float(services.MouseX()))) services.PlaySound(kSoundBasketChange);
}

// --- Key --------------------------------------------------------------------------------

void CGameBoard::KeyClick(int x, int y) {
    // A negative index means no brick lies within kKeyReach. A click on nothing, or on a brick
    // that is not locked, leaves key aim open.
    const int index = field->Grid().FindBrickNear(float(x), float(y), Brick::kKeyReach);
    if (index < 0 || !field->Grid().At(index).IsLocked()) return;
    Brick& brick = field->Grid().At(index);
    // Every lock opened with the key is counted, on boss levels too, but only other levels award
    // kKeyPoints and the floating text.
    ++locksOpened;
    brick.OpenWithKey();
    ReturnToPlay();
    if (!IsBossLevel()) {
        field->AddScore(kKeyPoints);
        field->AddFloatingText(brick.X(), brick.Y(), std::to_wstring(kKeyPoints));
    }
    PlayEffect("unlock_lock", brick.X(), brick.Y());
}

// --- Hammer -------------------------------------------------------------------------------

void CGameBoard::QueueHammerStrike(int x, int y) {
    // Aiming ends at once. The strike itself lands on the next CarryOutHammerStrikes, which is
    // held back while the hammer is aimed.
    ReturnToPlay();
    hammerStrikes.push_back(HammerStrike{float(x), float(y)});
}

void CGameBoard::CarryOutHammerStrikes() {
    // A strike lives as long as one run of the hammer frames. For example, 10 frames / 25 gives a
    // swing of 0.4 s.
    const float swing = float(hammerDownFrames.size()) / kHammerFrameRate;
    // i moves on only when nothing was erased, because erasing shifts the next strike into slot i.
    for (size_t i = 0; i < hammerStrikes.size();) {
        HammerStrike& strike = hammerStrikes[i];
        // The done flag makes each strike hit once, on the first update it is seen; later updates
        // only age it.
        if (!strike.done) {
            strike.done = true;
            Strike(strike);
        }
        strike.timer += kBoardTick;
        // Once the timer reaches the swing length the strike is dropped, and its drawing stops
        // with it.
        if (strike.timer >= swing)
            hammerStrikes.erase(hammerStrikes.begin() + long(i));
        else
            ++i;
    }
}

// Bricks are smashed by the grid around the point. Ice balls within kHitRadius get a fuse, unless
// they are already bound for a basket or killed.
void CGameBoard::Strike(HammerStrike& strike) {
    services.PlaySound(kSoundHammerDown);
    field->StartEffectWave(strike.x, strike.y, "hammer_wave");
    const int bricksHit = field->Grid().SmashAround(strike.x, strike.y);
    int ballsHit = 0;
    for (const auto& ball : field->Balls()) {
        if (!ball->isIce || ball->HasCollectTarget() || ball->killed) continue;
        const float distance = std::hypot(ball->x - strike.x, ball->y - strike.y);
        if (distance >= HammerStrike::kHitRadius) continue;
        // The break countdown runs only while above zero: a ball struck
        // dead centre still gets one update's worth, or it would never break.
        ball->secondFuse = std::fmax(distance / HammerStrike::kBallBreakSpeed, kBoardTick);
        ++ballsHit;
    }
    // Praise needs more than the praised count of bricks or of balls. A strike that hit nothing
    // gets the miss text. A strike in between gets no text.
    if (bricksHit > HammerStrike::kPraisedBricks || ballsHit > HammerStrike::kPraisedBalls) {
        field->AddFloatingText(strike.x, strike.y, services.GetText(kHammerPraiseText), -2.0f);
        services.PlaySoundByName("sounds/interface/041_wow_02");
    } else if (bricksHit == 0 && ballsHit == 0) {
        field->AddFloatingText(strike.x, strike.y, services.GetText(kHammerMissText), -0.3f);
    }
}

// --- Hint panels ---------------------------------------------------------------------------

void CGameBoard::SlideHintPanels() {
    // Each Slide returns true on the update its panel appears. The basket hint shows only while no
    // basket is in hand, so it slides away once one is picked.
    const bool shown[] = {basketHint.Slide(boardState == kStateChangeBasket && !basketDrag.IsPicked()),
                          hammerHint.Slide(boardState == kStateHammerAim), keyHint.Slide(boardState == kStateKeyAim)};
    // One paper sound for each panel that appeared on this update.
    for (bool justShown : shown)
        if (justShown) services.PlaySoundByName("sounds/interface/012_paper_show");
}

// --- The special spell ------------------------------------------------------------------------

void CGameBoard::OnLockOpenSettled(int brick) {
    (void)brick;
    // Runs at most once per board (specialSpellGiven), and only when no locked brick is left. The
    // brick argument goes unused.
    if (specialSpellGiven || field->Grid().LockedAnyLeft()) return;
    specialSpellGiven = true;
    // Slots holding the key now hold the spell named in the level settings.
    ReplaceSlotSpells("key", level.state.settings.spellNameAfterKey);
    StartSpecialSpell();
}

void CGameBoard::StartSpecialSpell() {
    boardState = kStateSpecialSpell;
    services.SetCursor(kCursorPointer);
    // The old burst reference is dropped first, so if CreateParticleSystem returns null,
    // specialBurst stays empty.
    specialBurst.Reset();
    if (ParticleSystem* burst = CreateParticleSystem(particles, "get_special_spell", 400, 260))
        specialBurst = ParticleSystemRef(particles, burst);
    services.PlaySoundByName("sounds/interface/036_get_special_spell");
    specialShow.Start();
}

void CGameBoard::UpdateSpecialSpell() {
    // !specialBurst tells the show whether the burst reference is empty.
    switch (specialShow.Update(kBoardTick, !specialBurst)) {
        case SpecialSpellShow::Event::None: break;
        case SpecialSpellShow::Event::LetteringShown:
            // The dialog opens only on the level that introduces the special spell.
            if (level.IntroducesSpecialSpell()) ShowDialog(kSixthLevelSpellDialog);
            break;
        case SpecialSpellShow::Event::Finished:
            PlayEffect("get_special_spell_02", 400, 260);
            SendSpellFrom("collect_all", 380, 240);
            // After sending collect_all to the panel, the board goes back to play directly,
            // without ReturnToPlay's cursor change.
            boardState = kStatePlay;
            break;
    }
}

// --- revert_time ---------------------------------------------------------------------------------

void CGameBoard::StartRevertTime() {
    boardState = kStateRevertTime;
    revertTimer = 0;
    risingBalls.clear();
    services.PlaySound(kSoundTimeReverse);
    const std::vector<FieldPoint>& dropPoints = field->DropPoints();
    // Skipped balls: those bound for a basket, those without a body or with it removed, and those
    // fallen, killed or vanishing. With no drop points, no ball rises and only the timer runs.
    for (const auto& ball : field->Balls()) {
        if (ball->HasCollectTarget() || !ball->Body() || ball->bodyRemoved || ball->fallen || ball->killed ||
            ball->vanishing || dropPoints.empty())
            continue;
        // The nearest drop point is judged by x alone, and ties keep the earlier point. For
        // example, a ball at x 300 with points at 100 and 450 picks 450, since 150 < 200.
        FieldPoint to = dropPoints.front();
        for (const FieldPoint& p : dropPoints)
            if (std::fabs(p.x - ball->x) < std::fabs(to.x - ball->x)) to = p;
        // The ball is stored as a raw pointer. It is only compared against the live ball list,
        // never dereferenced from here.
        risingBalls.push_back({ball.get(), {ball->x, ball->y}, to});
        PlayEffect("use_bonus", ball->x, ball->y);
    }
}

void CGameBoard::UpdateRevertTime() {
    revertTimer += kBoardTick;
    // For example, revertTimer at half of kRevertSeconds gives t 0.5 and eased 0.75.
    const float t = std::fmin(1.0f, revertTimer / kRevertSeconds);
    // Eases out, so the balls settle at the top rather than stop dead.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    const bool done = revertTimer >= kRevertSeconds;
    // Rising balls are looked up by address: only those still on the field move.
    const std::vector<std::unique_ptr<Ball>>& balls = field->Balls();
    // The index is kept because RenewBall replaces the ball by its place in the list.
    for (size_t i = 0; i < balls.size(); ++i) {
        Ball& ball = *balls[i];
        for (const RisingBall& rising : risingBalls) {
            if (&ball != rising.ball) continue;
            if (!done) {
                ball.x = rising.from.x + (rising.to.x - rising.from.x) * eased;
                ball.y = rising.from.y + (rising.to.y - rising.from.y) * eased;
                break;
            }
            // The physics body never moved; a fresh ball at the drop point
            // falls again from rest, keeping what the old one carried.
            field->RenewBall(i, rising.to.x, rising.to.y);
            PlayEffect("enable_bonus_slot", rising.to.x, rising.to.y);
            break;
        }
    }
    // The board stays in revert time until the full kRevertSeconds have passed.
    if (!done) return;
    risingBalls.clear();
    boardState = kStatePlay;
}

// --- Drawing ---------------------------------------------------------------------------------------

void CGameBoard::DrawSpellOverlays(Graphics* g) {
    // A spell with no icon name is drawn with a null image.
    for (const SlotFlier& flier : slotFliers) {
        const std::string icon = SpellIcon(flier.name);
        flier.flight.Draw(g, icon.empty() ? nullptr : services.GetImage(icon));
    }
    for (const FlyingSpell& flier : flyingSpells) flier.flight.Draw(g, flier.icon);
    for (const HammerStrike& strike : hammerStrikes) {
        // For example, a strike 0.2 s old shows frame 5. Frames past the end of the list, and null
        // frames, are skipped.
        const size_t frame = size_t(strike.timer * kHammerFrameRate);
        if (frame >= hammerDownFrames.size() || !hammerDownFrames[frame]) continue;
        Image* image = hammerDownFrames[frame];
        // The frame is drawn with its bottom edge on the strike point, so the hammer comes down
        // onto that point.
        g->DrawImage(image, int(strike.x), int(strike.y) - image->GetHeight());
    }
    specialShow.Draw(g, services.GetImage(OverlayPicture::kCollectAll),
                     services.GetImage(OverlayPicture::kSpecialSpellText));

    Image* frame = services.GetImage(OverlayPicture::kHintFrame);
    Font* font = services.GetFont(BoardFont::Dialog);
    // Each panel is paired with its text id; only shown panels are drawn.
    const std::pair<const HintPanel*, int> hints[] = {
        {&basketHint, kBasketHintText}, {&hammerHint, kHammerHintText}, {&keyHint, kKeyHintText}};
    for (const auto& [hint, text] : hints)
        if (hint->IsShown()) hint->Draw(g, frame, font, services.GetText(text));
    spellTip.Draw(g, services);
}

// The slow timer is restarted when there is a boss, and the result tells the caller whether the
// spell found one.
bool CGameBoard::RestartBossSlowDown() {
    if (boss) boss->RestartSlowTimer();
    return boss != nullptr;
}

// at is written only when there is a boss to freeze; otherwise it is left untouched and false is
// returned.
bool CGameBoard::FreezeBoss(FieldPoint& at) {
    if (!boss) return false;
    at = {boss->X(), boss->Y()};
    boss->Freeze();
    return true;
}

}  // namespace Qorlu

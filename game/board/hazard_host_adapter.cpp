// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/hazard_host_adapter.h"

#include "game/app/game_ids.h"
#include "game/board/game_board.h"
#include "game/field/board_services.h"
#include "game/spells/spell_fliers.h"

namespace Qorlu {

namespace {

// Gives the hazard code, the bees among them, a narrow view of the board. Each method forwards to
// the board's field, spells, lesson, particles or services, and holds no state of its own.
// kFogTrail names the trail of slot fliers started from here.
constexpr const char* kFogTrail = "fly_fog";

}  // namespace

const std::vector<std::unique_ptr<Ball>>& HazardHostAdapter::Balls() const { return board.GetField().Balls(); }

bool HazardHostAdapter::IsBossLevel() const { return board.IsBossLevel(); }

// Only plain, unpaused play counts, so aiming modes, dialogs and the start do not.
bool HazardHostAdapter::InPlay() const { return board.State() == kStatePlay && !board.IsPaused(); }

bool HazardHostAdapter::WinBannerShowing() const { return board.Banners().win.IsShowing(); }

float HazardHostAdapter::GameSpeed() const { return board.Speed().Value(); }

void HazardHostAdapter::GrabBall(Ball& ball) { ball.RemoveBody(); }

// The ball is sent toward the basket of its own kind.
void HazardHostAdapter::SendToBasket(Ball& ball) { ball.SetCollectTarget(ball.kind, 0); }

void HazardHostAdapter::BurstBall(Ball& ball) { ball.Kill(); }

// The ball leaves the field at once, whatever the level. Only non-boss levels also count it as
// lost.
void HazardHostAdapter::LoseCarriedBall(Ball& ball) {
    // A boss level keeps no lives: a stolen bomb is one bomb fewer, and only
    // the boss decides how the level ends.
    if (!board.IsBossLevel()) board.GetField().LoseBall(ball, false);
    // Gone at the next update of the balls, with no fade: it left the field.
    ball.StartVanish();
    ball.vanishTime = 0;
}

void HazardHostAdapter::AwardPoints(int points, float x, float y) {
    board.GetField().AddScore(points);
    board.GetField().AddFloatingText(x, y, std::to_wstring(points));
}

void HazardHostAdapter::ClearBeeHint() { board.Lesson().ClearBeeHint(); }

void HazardHostAdapter::FreezeBricksAround(float x, float y) { board.GetField().Grid().FreezeAround(x, y); }

std::vector<std::string> HazardHostAdapter::SlotSpells() const { return board.Spells().SlotSpellNames(); }

std::vector<SlotFlierSeen> HazardHostAdapter::SlotFliers() const {
    std::vector<SlotFlierSeen> seen;
    // Only each flier's target slot and spell name are copied out.
    for (const SlotFlier& flier : board.Spells().SlotFliers()) seen.push_back({flier.targetSlot, flier.name});
    return seen;
}

void HazardHostAdapter::StartSlotFlier(float x, float y, int slot, const std::string& spell) {
    // Shifts the given point back by half an icon before starting the flier.
    const float half = SpellIconFlight::kIconHalf;
    board.Spells().StartSlotFlier(x - half, y - half, slot, spell, kFogTrail);
}

ParticleSystemRef HazardHostAdapter::StartParticles(const std::string& name, float x, float y) {
    ParticleManager& particles = board.Particles();
    return ParticleSystemRef(particles, CreateParticleSystem(particles, name, x, y));
}

const EffectFrames& HazardHostAdapter::Frames() { return services.Frames(); }

FrameList HazardHostAdapter::GetFrames(const std::string& pattern, int first, int last) {
    return services.GetFrames(pattern, first, last);
}

void HazardHostAdapter::PlaySound(int id) { services.PlaySound(id); }

void HazardHostAdapter::PlaySoundByName(const std::string& path) { services.PlaySoundByName(path); }

SoundInstance* HazardHostAdapter::NewBeeSound() { return services.NewFlyBeesSound(); }

// The hit-close cursor shows over a bee, and the pointer otherwise.
void HazardHostAdapter::ShowBeeCursor(bool overBee) { services.SetCursor(overBee ? kCursorHitClose : kCursorPointer); }

int HazardHostAdapter::MouseX() const { return services.MouseX(); }

int HazardHostAdapter::MouseY() const { return services.MouseY(); }

}  // namespace Qorlu

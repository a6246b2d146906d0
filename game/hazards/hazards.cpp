// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/hazards/hazards.h"

#include <algorithm>

#include "game/app/game_ids.h"
#include "game/app/json_writer.h"
#include "game/field/ball.h"
#include "game/hazards/slot_shuffle.h"
#include "game/levels/level_timings.h"

namespace Qorlu {

namespace {

// One fixed step per Update; only the fog scales it by the game speed.
constexpr float kTick = 0.01f;
// The crack of the frozen bricks follows the burst this late.
constexpr float kIceCrackDelay = 0.6f;
// The ice timer stops counting here; the member starts at this value, so no crack plays before the
// first burst.
constexpr float kIceBurstRest = 10.0f;
// UpdateFog and WriteState tell waves from clouds by these kind names.
constexpr const char* kFogWave = "fog_wave";
constexpr const char* kFogCloud = "fog_looped";

// Names for the state JSON; a value outside the enum falls back to hunting.
const char* ModeName(FlyingBee::Mode mode) {
    switch (mode) {
        case FlyingBee::Mode::Hunting: return "hunting";
        case FlyingBee::Mode::Carrying: return "carrying";
        case FlyingBee::Mode::Escaping: return "escaping";
    }
    return "hunting";
}

}  // namespace

// host is declared before beeFrames, so it is already moved in when beeFrames loads its pictures
// through it.
CHazards::CHazards(std::unique_ptr<HazardHost> hazardHost) : host(std::move(hazardHost)), beeFrames(*host) {}

CHazards::~CHazards() = default;

// --- Bees ---------------------------------------------------------------------------

void CHazards::StartBees(int count) {
    for (int i = 0; i < count; ++i) bees.push_back(std::make_unique<FlyingBee>(*host, beeFrames));
}

void CHazards::ReleaseBee(float x, float y) { bees.push_back(std::make_unique<FlyingBee>(*host, beeFrames, x, y)); }

const FlyingBee* CHazards::BeeAt(float x, float y) const {
    for (const auto& bee : bees)
        if (bee->IsUnder(x, y)) return bee.get();
    return nullptr;
}

// No click counts while the win banner shows. The first bee in list order under the point is hit,
// the same one BeeAt reports. Hit does not move the bee, so the points float up from where it was
// clicked; boss levels give none.
bool CHazards::ClickBee(int x, int y) {
    if (host->WinBannerShowing()) return false;
    auto hit =
        std::find_if(bees.begin(), bees.end(), [&](const auto& bee) { return bee->IsUnder(float(x), float(y)); });
    if (hit == bees.end()) return false;
    FlyingBee& bee = **hit;
    bee.Hit(*host);
    ++beesClicked;
    host->ClearBeeHint();
    if (!host->IsBossLevel()) host->AwardPoints(kBeePoints, bee.X(), bee.Y());
    return true;
}

// beesFlew tells SettleSounds that bees moved this update, and SetBuzzing(true) restarts a buzz
// that SettleSounds silenced. A bee past its exit gets Leave, so a held ball counts as lost;
// erasing then destroys it, which releases its sound.
void CHazards::UpdateBees() {
    beesFlew = true;
    for (auto& bee : bees) {
        bee->SetBuzzing(true);
        bee->Tick(*host);
    }
    std::erase_if(bees, [this](const auto& bee) {
        if (bee->IsOnField()) return false;
        bee->Leave(*host);
        return true;
    });

    // The cursor changes only while the board is in play, and only when the over-a-bee state
    // flips.
    if (!host->InPlay()) return;
    const bool over = BeeAt(float(host->MouseX()), float(host->MouseY())) != nullptr;
    if (over != overBee) host->ShowBeeCursor(over);
    overBee = over;
}

// --- Ice ------------------------------------------------------------------------------

void CHazards::IceBurst(float x, float y, bool hammered) {
    // Resetting the timer arms the crack 0.6 s later. A hammered burst freezes nothing and plays
    // no crack; it gives points except on boss levels.
    iceBurstTimer = 0;
    iceBurstHammered = hammered;
    host->PlaySound(kSoundIceBomb);
    if (!hammered)
        host->FreezeBricksAround(x, y);
    else if (!host->IsBossLevel())
        host->AwardPoints(kHammeredIcePoints, x, y);
}

void CHazards::UpdateIceBurst() {
    if (iceBurstTimer >= kIceBurstRest) return;
    const float before = iceBurstTimer;
    iceBurstTimer += kTick;
    // Plays on the one tick the timer passes kIceCrackDelay, for example from 0.6 to 0.61, so the
    // crack sounds once per burst.
    if (before <= kIceCrackDelay && iceBurstTimer > kIceCrackDelay && !iceBurstHammered) host->PlaySound(kSoundIce);
}

// --- Fog ------------------------------------------------------------------------------

void CHazards::FogBurst(float x, float y) {
    // The particle callback keeps a reference to the host; host is declared before fog, so it is
    // destroyed after the waves that use it.
    HazardHost& h = *host;
    fog.emplace_back(x, y, kFogWave, h.Frames(),
                     [&h](const std::string& name, float px, float py) { h.StartParticles(name, px, py); });
    ShuffleSlotSpells(x, y);
}

void CHazards::ShuffleSlotSpells(float x, float y) {
    host->PlaySound(kSoundFogBomb);
    std::vector<int> headedFor;
    // Slots already targeted by fliers go to DealSlotSpells so that no slot receives two.
    for (const SlotFlierSeen& flier : host->SlotFliers()) headedFor.push_back(flier.slot);
    for (const SlotDeal& deal :
         DealSlotSpells(host->SlotSpells(), headedFor, GlobalLevelTimings().fogChangeSpellsCount))
        host->StartSlotFlier(x, y, deal.slot, deal.spell);
}

void CHazards::UpdateFog() {
    // Fog ages with the board's time factor, so slow motion stretches waves and clouds.
    const float dt = kTick * host->GameSpeed();
    std::vector<EffectWave> clouds;
    // A wave whose Update returns true is removed; a finished wave leaves a cloud at its place.
    // The clouds are collected apart and appended after erase_if, since adding to fog while it is
    // being erased from would break the iteration.
    std::erase_if(fog, [&](EffectWave& wave) {
        if (!wave.Update(dt)) return false;
        if (wave.Kind() == kFogWave) {
            clouds.emplace_back(wave.X(), wave.Y(), kFogCloud, host->Frames());
            clouds.back().SetFogTime(GlobalLevelTimings().fogTime);
        }
        return true;
    });
    for (EffectWave& cloud : clouds) fog.push_back(std::move(cloud));
}

// --- The tick, drawing and state ---------------------------------------------------------

void CHazards::Update() {
    UpdateIceBurst();
    UpdateFog();
    UpdateBees();
}

// Silences bees only when no UpdateBees ran since the last call, and then clears the flag for the
// next one.
void CHazards::SettleSounds() {
    if (!beesFlew)
        for (auto& bee : bees) bee->SetBuzzing(false);
    beesFlew = false;
}

void CHazards::Draw(Graphics& g, float shakeX, float shakeY) const {
    for (const EffectWave& wave : fog) wave.Draw(g, shakeX, shakeY);
    for (const auto& bee : bees) bee->Draw(g, shakeX, shakeY);
}

void CHazards::WriteState(JsonWriter& json) const {
    json.Key("hazards").BeginObject();
    json.Key("bees").BeginArray();
    for (const auto& bee : bees) {
        json.BeginObject();
        json.Field("x", double(bee->X()));
        json.Field("y", double(bee->Y()));
        json.Field("mode", ModeName(bee->GetMode()));
        json.Field("direction", bee->Direction());
        json.Key("carrying");
        // A bee that is only hunting writes null, because Carried is null outside carrying.
        if (const Ball* ball = bee->Carried())
            json.String(ball->kind);
        else
            json.Null();
        json.EndObject();
    }
    json.EndArray();

    json.Key("fogClouds").BeginArray();
    for (const EffectWave& wave : fog) {
        // Only clouds are written; a wave still spreading is skipped.
        if (wave.Kind() != kFogCloud) continue;
        json.BeginObject();
        json.Field("x", double(wave.X()));
        json.Field("y", double(wave.Y()));
        // Seconds left, clamped at 0 for a cloud past its fog time.
        json.Field("seconds", double(std::max(0.0f, GlobalLevelTimings().fogTime - wave.Age())));
        json.EndObject();
    }
    json.EndArray();

    json.Key("slotFliers").BeginArray();
    for (const SlotFlierSeen& flier : host->SlotFliers()) {
        json.BeginObject();
        json.Field("slot", flier.slot);
        json.Field("spell", flier.spell);
        json.EndObject();
    }
    json.EndArray();

    json.Key("fuses").BeginArray();
    for (const auto& ball : host->Balls()) {
        // Only ice and fog balls have a fuse worth writing.
        if (!ball->isIce && !ball->isFog) continue;
        json.BeginObject();
        json.Field("kind", ball->kind);
        json.Field("x", double(ball->x));
        json.Field("y", double(ball->y));
        json.Field("seconds", double(ball->fuse));
        json.EndObject();
    }
    json.EndArray();
    json.Field("beesClicked", beesClicked);
    json.EndObject();
}

}  // namespace Qorlu

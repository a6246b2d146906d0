// SPDX-License-Identifier: GPL-3.0-or-later
// The bonus slots and the spell panel of a level: slots struck by coins,
// spells flying to the panel, casting, and the spells that act at once.

#include "framework/util/check.h"
#include "framework/widgets/button_widget.h"
#include "game/app/game_ids.h"
#include "game/board/game_board.h"
#include "game/dialogs/level_dialogs.h"
#include "game/field/ball_kind.h"
#include "game/field/board_services.h"
#include "game/field/board_tick.h"
#include "game/gamedata/game_settings.h"
#include "game/physics/phys_body.h"
#include "game/spells/spell_kinds.h"

namespace Qorlu {

namespace {

// Points for a ledge strike, given outside boss levels only.
constexpr int kSlotStrikePoints = 50;
// Indexes passed to services.GetText.
constexpr int kPanelFullText = 80;
constexpr int kPanelFullSecondText = 81;
constexpr int kCaughtFromBelowText = 78;
constexpr int kCollectGroupText = 41;
// Each ball of a collect group waits this much longer than the one before it.
constexpr float kCollectStagger = 0.1f;
// Used when the settings give a slot-flier speed of 0 or less.
constexpr float kDefaultSlotFlierSpeed = 0.3f;
const char* const kCollectAllOrder[] = {BallKind::Blue, BallKind::Red, BallKind::Green, BallKind::Yellow};

// Replaces the first "%i" with n; a text without it comes back unchanged.
std::wstring ReplaceCount(std::wstring text, int n) {
    const size_t at = text.find(L"%i");
    if (at != std::wstring::npos) text.replace(at, 2, std::to_wstring(n));
    return text;
}

}  // namespace

// --- Slots --------------------------------------------------------------------------

void CGameBoard::BuildBonusSlots(PhysWorld& world) {
    const GameSettings& settings = GetGameSettings();
    // One slot per place for this board size, all sharing the settings' elasticity and friction.
    for (const SlotPlace& place : SlotPlaces(Size()))
        slots.push_back(std::make_unique<BonusSlot>(world, place, settings.elasticity, settings.friction, services));
}

void CGameBoard::FillBonusSlots() {
    for (const SlotSpell& entry : level.state.settings.bonusSlots) SetSlotSpell(entry.slot, entry.spell);
}

void CGameBoard::SetSlotSpell(int slot, const std::string& name) {
    // Only an index within slots is set; others fail the check and are skipped.
    if (QORLU_CHECK(slot >= 0 && slot < int(slots.size()), "A slot given a spell is one of the board's slots."))
        slots[size_t(slot)]->SetSpell(name);
}

void CGameBoard::ScheduleSlotSpell(int slot, const std::string& name, float delay) {
    if (QORLU_CHECK(slot >= 0 && slot < int(slots.size()), "A slot given a spell is one of the board's slots."))
        slots[size_t(slot)]->ScheduleSpell(name, delay);
}

// Each slot holding from takes to and shows the enable effect; no match changes nothing.
void CGameBoard::ReplaceSlotSpells(const std::string& from, const std::string& to) {
    for (auto& slot : slots) {
        if (slot->Spell() != from) continue;
        slot->SetSpell(to);
        const FieldPoint c = slot->Centre();
        PlayEffect("enable_bonus_slot", c.x, c.y);
    }
}

// Names in slot order, empty ones included.
std::vector<std::string> CGameBoard::SlotSpellNames() const {
    std::vector<std::string> names;
    for (const auto& slot : slots) names.push_back(slot->Spell());
    return names;
}

const BonusSlot* CGameBoard::SlotOfBody(const PhysBody* body) const {
    for (const auto& slot : slots)
        if (slot->Body() == body) return slot.get();
    return nullptr;
}

void CGameBoard::UpdateBonusSlots() {
    for (auto& slot : slots) {
        if (!slot->Update(kBoardTick)) continue;
        const FieldPoint c = slot->Centre();
        PlayEffect("enable_bonus_slot", c.x, c.y);
    }
    UpdateSlotFliers();
}

void CGameBoard::DrawBonusSlots(Graphics* g, float offset) {
    for (const auto& slot : slots) slot->Draw(g, offset, shakeX, shakeY, 255);
}

// Handles a ball striking a ledge. Each ball counts each ledge body once, through touchedLedges. A
// coin on a slot holding a spell sends it to the panel, or shows two panel-full texts when no
// button is free. Every counted strike flashes the slot and plays the metal sound.
void CGameBoard::TouchLedge(Ball& ball, const PhysBody* body, const ContactInfo& contact) {
    const BonusSlot* slot = SlotOfBody(body);
    if (!slot || !ball.touchedLedges.insert(body).second) return;

    bool sent = false;
    if (ball.isCoin && slot->HoldsSpell()) {
        const FieldPoint icon = slot->IconPosition();
        sent = SendSpellFrom(slot->Spell(), icon.x, icon.y);
        if (!sent) {
            field->AddFloatingText(ball.x, ball.y + 15, services.GetText(kPanelFullText), -0.3f);
            field->AddFloatingText(ball.x, ball.y + 39, services.GetText(kPanelFullSecondText), -0.3f);
        }
    }
    // slot is a const pointer, so the owning entry is found again to flash it.
    for (auto& s : slots)
        if (s.get() == slot) s->Flash();
    if (!IsBossLevel()) {
        field->AddScore(kSlotStrikePoints);
        field->AddFloatingText(ball.x, ball.y, std::to_wstring(kSlotStrikePoints));
    }
    services.PlaySound(kSoundHitMetal);

    // A coin that came up under the ledge: it was caught from below.
    const float ballY = ball.Body() ? float(ball.Body()->Position().y) : ball.y;
    // The ball's centre below the first contact point means it struck from beneath; only a sent
    // spell earns this praise.
    if (sent && contact.pointCount > 0 && ballY > float(contact.points[0].y)) {
        field->AddFloatingText(ball.x, ball.y, services.GetText(kCaughtFromBelowText), -0.8f);
        services.PlaySoundByName("sounds/interface/043_uhuuu_02");
    }
}

// --- Panel ----------------------------------------------------------------------------

int CGameBoard::FindFreePanelButton() const { return spellPanel.FindFree(flyingSpells); }

// Returns false when no panel button is free. The spells in flight are passed to FindFree along
// with the panel.
bool CGameBoard::SendSpellFrom(const std::string& name, float x, float y) {
    const int button = FindFreePanelButton();
    if (button < 0) return false;
    const FieldPoint target = PanelButtonPosition(button);
    const std::string icon = SpellIcon(name);
    // A spell without an icon flies with a null image.
    flyingSpells.push_back(FlyingSpell{button, icon.empty() ? nullptr : services.GetImage(icon), name,
                                       SpellIconFlight(x, y, target.x, target.y, particles, "fly_bonus_particle")});
    services.PlaySoundByName("sounds/interface/028_spell_fly");
    ++spellsGained;
    return true;
}

void CGameBoard::PutSpellInPanel(const std::string& name, int button) {
    // The empty spell never lands in the panel.
    if (name == kEmptySpell) return;
    spellPanel.Put(name, button, services);
    if (isTutorial) dialogs->SpellArrived();
}

std::vector<std::string> CGameBoard::FlyingSpellNames() const {
    std::vector<std::string> names;
    for (const FlyingSpell& flier : flyingSpells) names.push_back(flier.name);
    return names;
}

// Steps every flier at kSpeed. On arrival its name and button are copied before erase, then the
// spell goes into that button. i stays put after an erase.
void CGameBoard::UpdateSpellFliers() {
    for (size_t i = 0; i < flyingSpells.size();) {
        FlyingSpell& flier = flyingSpells[i];
        if (!flier.flight.Step(FlyingSpell::kSpeed)) {
            ++i;
            continue;
        }
        const std::string name = flier.name;
        const int button = flier.target;
        flyingSpells.erase(flyingSpells.begin() + long(i));
        PutSpellInPanel(name, button);
        services.PlaySoundByName("sounds/interface/029_spell_get");
    }
}

void CGameBoard::FlashPanelButtons() { spellPanel.FadeIn(); }

// --- Slot fliers -------------------------------------------------------------------------

void CGameBoard::StartSlotFlier(float x, float y, int slot, const std::string& name, const std::string& trail,
                                bool isKeyReward, int keySlot) {
    const int count = int(slots.size());
    // Both the target slot and, for a key reward, the key slot must be valid, or no flier starts.
    if (!QORLU_CHECK(slot >= 0 && slot < count, "A spell flies to one of the board's slots.")) return;
    if (!QORLU_CHECK(!isKeyReward || (keySlot >= 0 && keySlot < count),
                     "A key reward names one of the board's slots for the key."))
        return;
    const FieldPoint c = slots[size_t(slot)]->Centre();
    const float half = SpellIconFlight::kIconHalf;
    // Aims half an icon up and left of the slot centre, so the icon ends centred on it.
    slotFliers.push_back(
        SlotFlier{slot, name, isKeyReward, keySlot, SpellIconFlight(x, y, c.x - half, c.y - half, particles, trail)});
}

void CGameBoard::UpdateSlotFliers() {
    // A speed of 0 or less from the settings file would strand the fliers.
    const float configured = GetGameSettings().fogChangeSpellFlySpeed;
    const float speed = configured > 0 ? configured : kDefaultSlotFlierSpeed;
    for (size_t i = 0; i < slotFliers.size();) {
        if (!slotFliers[i].flight.Step(speed)) {
            ++i;
            continue;
        }
        // The flier is moved out before erase invalidates its entry.
        const SlotFlier flier = std::move(slotFliers[i]);
        slotFliers.erase(slotFliers.begin() + long(i));
        const FieldPoint c = slots[size_t(flier.targetSlot)]->Centre();
        PlayEffect("enable_bonus_slot", c.x, c.y);
        // A key reward empties the target slot and schedules a key in keySlot after
        // kKeyRewardDelay. Otherwise the carried spell is set in the target slot.
        if (flier.isKeyReward) {
            SetSlotSpell(flier.targetSlot, "");
            ScheduleSlotSpell(flier.keySlot, "key", kKeyRewardDelay);
        } else {
            SetSlotSpell(flier.targetSlot, flier.name);
            services.PlaySoundByName("sounds/interface/031_spell_show");
        }
    }
}

// --- Casting ----------------------------------------------------------------------------

void CGameBoard::CastPanelSpell(int button) {
    // A cast needs a ready button, no lesson dialog taking it, and the play state. Only then is it
    // counted and spent.
    if (!spellPanel.IsReady(button)) return;
    if (isTutorial && dialogs->TakesCast()) return;
    if (boardState != kStatePlay) return;
    ++spellsCast;
    const ButtonWidget& widget = spellPanel.Button(button);
    PlayEffect("use_bonus", float(widget.x + widget.width / 2), float(widget.y + widget.height / 2));
    services.PlaySoundByName("sounds/interface/030_spell_use");
    CastSpell(spellPanel.Spend(button));
}

// Acts by spell name; an unknown name does nothing.
void CGameBoard::CastSpell(const std::string& name) {
    if (name == "slowmo") {
        StartSlowMotion();
    } else if (name == "slowmoboss") {
        RestartBossSlowDown();
    } else if (name == "change_basket") {
        boardState = kStateChangeBasket;
        basketDrag.Drop();
    } else if (name == "revert_time") {
        StartRevertTime();
    } else if (name == "collect_all") {
        // collect_all is tested before the collect_ prefix, so it is not read as a colour named
        // "all".
        for (const char* colour : kCollectAllOrder) CollectColour(colour);
    } else if (name.rfind("collect_", 0) == 0) {
        // Strips the 8 characters of "collect_"; "collect_red" gives "red".
        CollectColour(name.substr(8));
    } else if (name == "key") {
        boardState = kStateKeyAim;
        services.SetCursor(kCursorKey);
        field->Grid().StartLockBlink();
    } else if (name == "hammer") {
        boardState = kStateHammerAim;
    } else if (name == "freeze") {
        FieldPoint at;
        // The wave only starts when FreezeBoss succeeds, offset 40 right and down from the point
        // it gives.
        if (FreezeBoss(at)) field->StartEffectWave(at.x + 40, at.y + 40, "blue");
    }
}

// Sends every free ball of the colour to its basket, skipping balls already targeted, killed,
// vanishing or fallen. Each gets delay 0.1*k and pointsFactor n. With three reds, each scores 300
// and they set off 0, 0.1 and 0.2 apart.
void CGameBoard::CollectColour(const std::string& colour) {
    std::vector<Ball*> group;
    for (const auto& ball : field->Balls())
        if (ball->kind == colour && !ball->HasCollectTarget() && !ball->killed && !ball->vanishing && !ball->fallen)
            group.push_back(ball.get());
    const int n = int(group.size());
    if (n == 0) return;
    services.PlaySound(kSoundBallBang);
    for (int k = 0; k < n; ++k) {
        group[size_t(k)]->SetCollectTarget(colour, kCollectStagger * float(k));
        group[size_t(k)]->pointsFactor = float(n);
    }
    // A lone ball gets no group text or sound. The last ball of a group carries the count text,
    // and the sound depends on a group of 2 or more.
    if (n < 2) return;
    Ball& last = *group.back();
    last.SetCollectText(ReplaceCount(services.GetText(kCollectGroupText), n));
    last.SetCollectSound(n == 2 ? "sounds/interface/042_uhuuu_01" : "sounds/interface/040_wow_01");
}

}  // namespace Qorlu

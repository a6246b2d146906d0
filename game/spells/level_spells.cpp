// SPDX-License-Identifier: GPL-3.0-or-later
// The spells' slots and panel: the ledges that coins strike, the spells
// flying to the panel and into the slots, and what the state dump shows.

#include "game/spells/level_spells.h"

#include "framework/graphics/image.h"
#include "framework/util/check.h"
#include "framework/widgets/button_widget.h"
#include "framework/widgets/widget_manager.h"
#include "game/app/game_ids.h"
#include "game/app/json_writer.h"
#include "game/field/ball.h"
#include "game/field/board_services.h"
#include "game/field/board_tick.h"
#include "game/field/field.h"
#include "game/gamedata/game_settings.h"
#include "game/levels/level_model.h"
#include "game/physics/phys_body.h"
#include "game/spells/panel_layout.h"
#include "game/spells/spell_kinds.h"

namespace Qorlu {

namespace {

// The score for a slot strike, awarded only outside boss levels; the next three are text ids
// passed to services.GetText.
constexpr int kSlotStrikePoints = 50;
constexpr int kPanelFullText = 80;
constexpr int kPanelFullSecondText = 81;
constexpr int kCaughtFromBelowText = 78;
constexpr float kDefaultSlotFlierSpeed = 0.3f;
constexpr const char* kPanelButtonImage = "images/hud/buttons/collect_red";

}  // namespace

LevelSpells::LevelSpells(std::unique_ptr<SpellHost> spellHost, BoardServices& services, ParticleManager& particles)
    : host(std::move(spellHost)), services(services), particles(particles) {}

// Builds one slot per SlotPlaces entry, so the vector's order matches the places: left wall top to
// bottom, then the right wall, with Index() equal to the position plus one.
void LevelSpells::BuildSlots(PhysWorld& world) {
    const GameSettings& settings = GetGameSettings();
    for (const SlotPlace& place : SlotPlaces(host->Level().state.settings.boardSize))
        slots.push_back(std::make_unique<BonusSlot>(world, place, settings.elasticity, settings.friction, services));
}

LevelSpells::~LevelSpells() = default;

void LevelSpells::FillSlots() {
    // Each entry goes through SetSlotSpell's range check, so only entries naming one of the
    // board's slots are applied.
    for (const SlotSpell& entry : host->Level().state.settings.bonusSlots) SetSlotSpell(entry.slot, entry.spell);
}

void LevelSpells::LoadPictures() {
    hammerDownFrames =
        services.GetFrames("images/hud/cursors/hammer_spell_down_cursor/hammer_spell_down_cursor_%.4d", 1, 30);
}

bool LevelSpells::IsBossLevel() const { return host->Level().state.settings.boss.HasBoss(); }

void LevelSpells::PlayEffect(const std::string& name, float x, float y) { CreateParticleSystem(particles, name, x, y); }

// --- Slots --------------------------------------------------------------------------

void LevelSpells::SetSlotSpell(int slot, const std::string& name) {
    // A negative or too-large slot fails the check and leaves every slot unchanged.
    if (QORLU_CHECK(slot >= 0 && slot < int(slots.size()), "A slot given a spell is one of the board's slots."))
        slots[size_t(slot)]->SetSpell(name);
}

void LevelSpells::ScheduleSlotSpell(int slot, const std::string& name, float delay) {
    if (QORLU_CHECK(slot >= 0 && slot < int(slots.size()), "A slot given a spell is one of the board's slots."))
        slots[size_t(slot)]->ScheduleSpell(name, delay);
}

void LevelSpells::ReplaceSlotSpells(const std::string& from, const std::string& to) {
    for (auto& slot : slots) {
        // Names match exactly, so one call can change several slots, each sparkling at its own
        // centre; with no match the call does nothing.
        if (slot->Spell() != from) continue;
        slot->SetSpell(to);
        const FieldPoint c = slot->Centre();
        PlayEffect("enable_bonus_slot", c.x, c.y);
    }
}

std::vector<std::string> LevelSpells::SlotSpellNames() const {
    std::vector<std::string> names;
    for (const auto& slot : slots) names.push_back(slot->Spell());
    return names;
}

// A linear search by body pointer; any body that is not one of the slots' ledges gives nullptr.
const BonusSlot* LevelSpells::SlotOfBody(const PhysBody* body) const {
    for (const auto& slot : slots)
        if (slot->Body() == body) return slot.get();
    return nullptr;
}

void LevelSpells::UpdateSlots() {
    for (auto& slot : slots) {
        // Each slot advances by one board tick, and only a slot whose scheduled spell arrived in
        // this tick sparkles.
        if (!slot->Update(kBoardTick)) continue;
        const FieldPoint c = slot->Centre();
        PlayEffect("enable_bonus_slot", c.x, c.y);
    }
    // Fliers land after the slots' own updates, so a key that a landing flier schedules starts
    // counting its delay on the next call.
    UpdateSlotFliers();
}

void LevelSpells::DrawSlots(Graphics* g, float offset) const {
    const FieldPoint shake = host->Shake();
    for (const auto& slot : slots) slot->Draw(g, offset, shake.x, shake.y, 255);
}

void LevelSpells::TouchLedge(Ball& ball, const PhysBody* body, const ContactInfo& contact) {
    const BonusSlot* slot = SlotOfBody(body);
    // The ball records each ledge it touches, and the insert fails on a repeat. A ball therefore
    // scores, flashes and sounds once per ledge however often it bounces there.
    if (!slot || !ball.touchedLedges.insert(body).second) return;

    bool sent = false;
    // Only a coin takes a spell, and only from a slot that holds one. SendSpellFrom stores its own
    // copy of the name, so the slot keeps its spell.
    if (ball.isCoin && slot->HoldsSpell()) {
        const FieldPoint icon = slot->IconPosition();
        sent = SendSpellFrom(slot->Spell(), icon.x, icon.y);
        // When the panel is full nothing flies; two lines of text appear under the ball instead,
        // 24 apart.
        if (!sent) {
            host->GetField().AddFloatingText(ball.x, ball.y + 15, services.GetText(kPanelFullText), -0.3f);
            host->GetField().AddFloatingText(ball.x, ball.y + 39, services.GetText(kPanelFullSecondText), -0.3f);
        }
    }
    // `slot` is a const pointer, so the owned slot it points to is looked up to flash it.
    for (auto& s : slots)
        if (s.get() == slot) s->Flash();
    // Boss levels give no score; elsewhere the 50 points also float up at the ball.
    if (!IsBossLevel()) {
        host->GetField().AddScore(kSlotStrikePoints);
        host->GetField().AddFloatingText(ball.x, ball.y, std::to_wstring(kSlotStrikePoints));
    }
    services.PlaySound(kSoundHitMetal);

    // A coin that came up under the ledge: it was caught from below.
    const float ballY = ball.Body() ? float(ball.Body()->Position().y) : ball.y;
    // Caught from below means a spell was sent and the ball's centre lies lower on screen (greater
    // y) than the first contact point. ball.y is used when the ball has no body.
    if (sent && contact.pointCount > 0 && ballY > float(contact.points[0].y)) {
        host->GetField().AddFloatingText(ball.x, ball.y, services.GetText(kCaughtFromBelowText), -0.8f);
        services.PlaySoundByName("sounds/interface/043_uhuuu_02");
    }
}

// --- Panel ----------------------------------------------------------------------------

void LevelSpells::AddPanelButtons(WidgetManager& manager, ButtonListener* listener) {
    // One button is made per panel place for the board size. Each starts hidden, is added to the
    // manager as a child and is owned by the panel.
    const int count = PanelButtonCount(host->Level().state.settings.boardSize);
    for (int i = 0; i < count; ++i) {
        auto button = std::make_unique<ButtonWidget>(i, listener);
        button->buttonImage = services.GetImage(kPanelButtonImage);
        const FieldPoint p = PanelButtonPosition(i);
        const Image* img = button->buttonImage;
        // A missing image gives a 0 by 0 button.
        button->SetBounds(int(p.x), int(p.y), img ? img->GetWidth() : 0, img ? img->GetHeight() : 0);
        manager.AddChild(button.get());
        button->SetVisible(false);
        panel.Add(std::move(button));
    }
}

std::vector<std::unique_ptr<ButtonWidget>> LevelSpells::TakePanelButtons() { return panel.TakeButtons(); }

FieldPoint LevelSpells::PanelButtonPosition(int i) const {
    const FieldPoint place = PanelButtonPlace(host->Level().state.settings.boardSize, i);
    // The host's current shake is added to the fixed place, so each call returns the position for
    // this moment.
    const FieldPoint shake = host->Shake();
    return {place.x + shake.x, place.y + shake.y};
}

void LevelSpells::PlacePanelButtons(float drop) {
    for (int i = 0; i < panel.Count(); ++i) {
        const FieldPoint p = PanelButtonPosition(i);
        // MoveTo takes ints, so fractions of the shake and the drop are cut off.
        panel.Button(i).MoveTo(int(p.x), int(p.y + drop));
    }
}

void LevelSpells::UpdateTip(bool free) {
    // When the player may not act, -1 replaces both mouse coordinates, so the tip does not follow
    // the mouse.
    tip.Update(panel, slots, free ? services.MouseX() : -1, free ? services.MouseY() : -1);
}

// Passing the fliers keeps two spells in flight from claiming the same button before either lands.
int LevelSpells::FindFreePanelButton() const { return panel.FindFree(flyingSpells); }

bool LevelSpells::SendSpellFrom(const std::string& name, float x, float y) {
    // The button is claimed only by the FlyingSpell pushed below; until that spell lands,
    // FindFreePanelButton skips the button.
    const int button = FindFreePanelButton();
    if (button < 0) return false;
    const FieldPoint target = PanelButtonPosition(button);
    const std::string icon = SpellIcon(name);
    // A spell without an icon flies with a null image. The target is the button's shaken position
    // at send time.
    flyingSpells.push_back(FlyingSpell{button, icon.empty() ? nullptr : services.GetImage(icon), name,
                                       SpellIconFlight(x, y, target.x, target.y, particles, "fly_bonus_particle")});
    services.PlaySoundByName("sounds/interface/028_spell_fly");
    // Counts spells sent, not spells landed.
    ++spellsGained;
    return true;
}

void LevelSpells::PutSpellInPanel(const std::string& name, int button) {
    // kEmptySpell never enters the panel, and the tutorial is not told about it.
    if (name == kEmptySpell) return;
    panel.Put(name, button, services);
    if (host->IsTutorial()) host->TutorialSpellArrived();
}

std::vector<std::string> LevelSpells::FlyingSpellNames() const {
    std::vector<std::string> names;
    for (const FlyingSpell& flier : flyingSpells) names.push_back(flier.name);
    return names;
}

void LevelSpells::UpdateSpellFliers() {
    // Loop with erase: i advances only when the flier stays, so the flier that shifts into place i
    // is not skipped.
    for (size_t i = 0; i < flyingSpells.size();) {
        FlyingSpell& flier = flyingSpells[i];
        if (!flier.flight.Step(FlyingSpell::kSpeed)) {
            ++i;
            continue;
        }
        // The name and button are copied because the erase invalidates `flier`.
        const std::string name = flier.name;
        const int button = flier.target;
        flyingSpells.erase(flyingSpells.begin() + long(i));
        // The button was reserved when the spell was sent, so the spell goes to the button that
        // was free then.
        PutSpellInPanel(name, button);
        services.PlaySoundByName("sounds/interface/029_spell_get");
    }
}

// --- Slot fliers -------------------------------------------------------------------------

void LevelSpells::StartSlotFlier(float x, float y, int slot, const std::string& name, const std::string& trail,
                                 bool isKeyReward, int keySlot) {
    const int count = int(slots.size());
    // Bad indices are rejected when a flier starts, so UpdateSlotFliers can index slots by
    // targetSlot and keySlot without checking again.
    if (!QORLU_CHECK(slot >= 0 && slot < count, "A spell flies to one of the board's slots.")) return;
    if (!QORLU_CHECK(!isKeyReward || (keySlot >= 0 && keySlot < count),
                     "A key reward names one of the board's slots for the key."))
        return;
    const FieldPoint c = slots[size_t(slot)]->Centre();
    // The flight ends half an icon up and left of the slot's centre, so the icon's top-left corner
    // lands where the icon sits centred on the slot.
    const float half = SpellIconFlight::kIconHalf;
    slotFliers.push_back(
        SlotFlier{slot, name, isKeyReward, keySlot, SpellIconFlight(x, y, c.x - half, c.y - half, particles, trail)});
}

void LevelSpells::UpdateSlotFliers() {
    // A speed of 0 or less from the settings file would strand the fliers.
    const float configured = GetGameSettings().fogChangeSpellFlySpeed;
    const float speed = configured > 0 ? configured : kDefaultSlotFlierSpeed;
    for (size_t i = 0; i < slotFliers.size();) {
        if (!slotFliers[i].flight.Step(speed)) {
            ++i;
            continue;
        }
        // The flier is moved out before the erase, so its fields stay usable afterwards.
        const SlotFlier flier = std::move(slotFliers[i]);
        slotFliers.erase(slotFliers.begin() + long(i));
        const FieldPoint c = slots[size_t(flier.targetSlot)]->Centre();
        PlayEffect("enable_bonus_slot", c.x, c.y);
        // A key reward sets an empty name on the target slot and schedules "key" in keySlot after
        // kKeyRewardDelay, 1.5 s of slot updates. Any other flier sets its spell at once with the
        // show sound.
        if (flier.isKeyReward) {
            SetSlotSpell(flier.targetSlot, "");
            ScheduleSlotSpell(flier.keySlot, "key", kKeyRewardDelay);
        } else {
            SetSlotSpell(flier.targetSlot, flier.name);
            services.PlaySoundByName("sounds/interface/031_spell_show");
        }
    }
}

// --- State dump ---------------------------------------------------------------------------

void LevelSpells::WriteState(JsonWriter& json) const {
    // The slots' spell names in slot order.
    json.Key("slots").BeginArray();
    for (const std::string& name : SlotSpellNames()) json.String(name);
    json.EndArray();
    json.Key("panel").BeginArray();
    for (int i = 0; i < panel.Count(); ++i) {
        const std::string spell = panel.SpellAt(i);
        // An empty panel place is written as null, so the array has one entry per button.
        if (spell.empty())
            json.Null();
        else
            json.String(spell);
    }
    json.EndArray();
    // The tooltip over a spell button or a pocket.
    json.Key("spellTip").BeginObject();
    json.Field("key", tip.Note().Key());
    json.Field("alpha", double(tip.Alpha()));
    json.EndObject();
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spells of a level: the bonus slots that coins strike, the spells
// flying to the panel and into the slots, casting, the spells that wait for
// the player (change basket, key, hammer) with their hint panels, the rewind
// of revert_time and the special spell's show after the last lock. It works
// on the field through its host and draws the slots and the spells' overlays.

#include <memory>
#include <string>
#include <vector>

#include "game/particles/frame_list.h"
#include "game/particles/particle_manager.h"
#include "game/spells/basket_drag.h"
#include "game/spells/bonus_slot.h"
#include "game/spells/hammer_strike.h"
#include "game/spells/hint_panel.h"
#include "game/spells/special_spell.h"
#include "game/spells/spell_fliers.h"
#include "game/spells/spell_host.h"
#include "game/spells/spell_panel.h"
#include "game/spells/spell_tip.h"

namespace Qorlu {

class Ball;
class BoardServices;
class ButtonListener;
class Graphics;
class JsonWriter;
class PhysBody;
class WidgetManager;
struct ContactInfo;

class LevelSpells {
public:
    static constexpr float kRevertSeconds = 1.0f;
    static constexpr float kKeyRewardDelay = 1.5f;

    LevelSpells(std::unique_ptr<SpellHost> host, BoardServices& services, ParticleManager& particles);
    ~LevelSpells();
    LevelSpells(const LevelSpells&) = delete;
    LevelSpells& operator=(const LevelSpells&) = delete;

    // --- Building -----------------------------------------------------------------
    // The slots' ledges, built while the field builds its world: after the
    // walls and before the bricks, the order the bodies have always had.
    void BuildSlots(PhysWorld& world);
    // The level's own spells into their slots.
    void FillSlots();
    void LoadPictures();
    // The panel's buttons, hidden until a spell arrives; the listener hears
    // their releases, and TakePanelButtons() hands them back.
    void AddPanelButtons(WidgetManager& manager, ButtonListener* listener);
    std::vector<std::unique_ptr<ButtonWidget>> TakePanelButtons();

    // --- Updates --------------------------------------------------------------------
    // free: the player may act on a spell, so the tooltip follows the mouse.
    void UpdateTip(bool free);
    // The per-update work of the mode a spell holds the level in (change
    // basket, key, revert_time, the special spell's show).
    void UpdateMode();
    void SlideHintPanels();
    void FadeInPanel() { panel.FadeIn(); }
    void UpdateSpellFliers();
    void CarryOutHammerStrikes();
    // The slots' scheduled spells and the fliers heading for them.
    void UpdateSlots();
    // The panel's buttons where they stand, lowered by `drop` (the panel's
    // slide at the end of the level).
    void PlacePanelButtons(float drop);
    FieldPoint PanelButtonPosition(int i) const;

    // --- Events and input -----------------------------------------------------------
    // A ball touched a body that may be a bonus slot's ledge.
    void TouchLedge(Ball& ball, const PhysBody* body, const ContactInfo& contact);
    // A lock has opened fully; after the last one the special spell comes.
    void OnLockOpenSettled();
    // Casts the spell of panel button i (its release, or keys "1".."6").
    void CastPanelSpell(int button);
    // Key i + 1: casts while playing, if button i shows a spell.
    void CastByKey(int i);
    // A click while a spell is aimed: the hammer, the key or the basket.
    void AimClick(int x, int y, int clickCode);

    // --- Operations the level's other parts call ---------------------------------------
    // slot: position in Slots(), 0-based; out of range does nothing.
    void SetSlotSpell(int slot, const std::string& name);
    void ScheduleSlotSpell(int slot, const std::string& name, float delay);
    // Every slot holding `from` takes `to`, with a sparkle.
    void ReplaceSlotSpells(const std::string& from, const std::string& to);
    // The lowest free panel button no flying spell is heading for; -1 if none.
    int FindFreePanelButton() const;
    void PutSpellInPanel(const std::string& name, int button);
    // Sends a spell from (x, y) (an icon's top-left corner) to a free button;
    // false when the panel is full.
    bool SendSpellFrom(const std::string& name, float x, float y);
    // Every free ball of the colour flies to its basket.
    void CollectColour(const std::string& colour);
    // A spell icon flying from (x, y) into a slot (the fog's spell changes,
    // the key reward).
    void StartSlotFlier(float x, float y, int slot, const std::string& name, const std::string& trail,
                        bool isKeyReward = false, int keySlot = 0);

    // --- Drawing and state ------------------------------------------------------------
    void DrawSlots(Graphics* g, float offset) const;
    // Over everything of the level: the fliers, the hammer's swing, the
    // special spell's show, the hint panels and the tooltip.
    void DrawOverlays(Graphics* g) const;
    // The slots, the panel and the tooltip of the simulator's state dump.
    void WriteState(JsonWriter& json) const;

    const std::vector<std::unique_ptr<BonusSlot>>& Slots() const { return slots; }
    SpellPanel& Panel() { return panel; }
    const SpellTip& Tip() const { return tip; }
    // The spell of every bonus slot in slot order ("empty" for none).
    std::vector<std::string> SlotSpellNames() const;
    std::vector<std::string> FlyingSpellNames() const;
    bool HasFlyingSpells() const { return !flyingSpells.empty(); }
    const std::vector<FlyingSpell>& FlyingSpells() const { return flyingSpells; }
    const std::vector<SlotFlier>& SlotFliers() const { return slotFliers; }
    const std::vector<HammerStrike>& HammerStrikes() const { return hammerStrikes; }
    const BasketDrag& Drag() const { return basketDrag; }
    const HintPanel& BasketHint() const { return basketHint; }
    const HintPanel& HammerHint() const { return hammerHint; }
    const HintPanel& KeyHint() const { return keyHint; }
    const SpecialSpellShow& SpecialShow() const { return specialShow; }
    bool SpecialSpellGiven() const { return specialSpellGiven; }
    int SpellsCast() const { return spellsCast; }
    int SpellsGained() const { return spellsGained; }
    int LocksOpened() const { return locksOpened; }
    float RevertTimer() const { return revertTimer; }

private:
    // The rewind of revert_time: each free ball rises from where it was to
    // the drop point above it, then falls again.
    struct RisingBall {
        Ball* ball;
        FieldPoint from, to;
    };

    void CastSpell(const std::string& name);
    void ReturnToPlay();
    void PlayEffect(const std::string& name, float x, float y);
    bool IsBossLevel() const;
    const BonusSlot* SlotOfBody(const PhysBody* body) const;
    void UpdateSlotFliers();
    void BasketClick(int x, int y);
    void UpdateBasketDrag();
    void KeyClick(int x, int y);
    void QueueHammerStrike(int x, int y);
    void Strike(HammerStrike& strike);
    void StartSpecialSpell();
    void UpdateSpecialSpell();
    void StartRevertTime();
    void UpdateRevertTime();

    std::unique_ptr<SpellHost> host;
    BoardServices& services;
    ParticleManager& particles;

    SpellPanel panel;
    SpellTip tip;
    // The ledges' bodies belong to the host's world, which outlives them.
    std::vector<std::unique_ptr<BonusSlot>> slots;
    std::vector<FlyingSpell> flyingSpells;
    std::vector<SlotFlier> slotFliers;
    std::vector<HammerStrike> hammerStrikes;
    BasketDrag basketDrag;
    HintPanel basketHint, hammerHint, keyHint;
    SpecialSpellShow specialShow;
    ParticleSystemRef specialBurst;
    bool specialSpellGiven = false;
    int spellsCast = 0;
    int spellsGained = 0;
    int locksOpened = 0;
    std::vector<RisingBall> risingBalls;
    float revertTimer = 0;
    FrameList hammerDownFrames;
};

}  // namespace Qorlu

#pragma once
// The first level's script: the enchantress's dialogs and tips as the new
// player reaches each step (the first brick, the bonus slots, the first
// spell, the coins), the slot spells it hands out, and the level's end once
// the extra life has been won. It runs every play tick and every dialog
// tick; the stage itself lives with the board, whose spawning, speed and
// scoring follow it too.

#include <string>

namespace Qorlu {

class CLevelDialogs;
class DialogHost;
class JsonWriter;

// The stages, in order (the spellings are the level's own).
namespace TutorialStage {
inline constexpr const char* kStarted = "start_help_started";
inline constexpr const char* kBrickContact = "was_cotact_with_brick";
inline constexpr const char* kBrickHelp = "was_brick_help";
inline constexpr const char* kEnableSlots = "need_enable_bonus_slots";
inline constexpr const char* kSlotsHelp = "bnus_slots_help_started";
inline constexpr const char* kNeedCollectBonus = "need_collect_bonus";
inline constexpr const char* kBonusCollected = "bonus_collected";
inline constexpr const char* kNeedUseBonus = "need_use_bonus";
inline constexpr const char* kUsedBonus = "player_use_bonus";
inline constexpr const char* kAfterUseBonus = "dialog_after_use_bonus";
inline constexpr const char* kNeedCollectCoins = "need_collect_coins";
inline constexpr const char* kCoinsCollected = "coins_collected";
}  // namespace TutorialStage

class CTutorialScript {
public:
    static constexpr const char* kSlotsDialog = "data/dialogs/dialog_3.xml";
    static constexpr const char* kSpellDialog = "data/dialogs/dialog_6.xml";
    static constexpr const char* kAfterSpellDialog = "data/dialogs/dialog_8.xml";
    static constexpr const char* kExtraLifeDialog = "data/dialogs/dialog_9.xml";
    static constexpr float kSlotsDialogDelay = 2.6f;
    // The next ball falls this long after a dialog of the script closes.
    static constexpr float kBallAfterDialog = 0.5f;

    // Slot spells handed out on a schedule, each with its sound.
    struct SlotGift {
        float delay;
        int slots[2];
        const char* spells[2];
    };

    explicit CTutorialScript(DialogHost& host) : host(host) {}

    void Tick(CLevelDialogs& dialogs);
    // A spell has arrived in the spell panel.
    void SpellArrived(CLevelDialogs& dialogs);
    // A click on a spell button; true when the script swallows it.
    bool TakesCast();
    void WriteState(JsonWriter& json) const;

    int PanelHighlightStep() const { return panelStep; }
    float SideHighlight() const { return sideHighlight; }

private:
    void Enter(const std::string& stage);
    void GiveSlots(const SlotGift* gifts, int count);
    // Whether the stage clock passed t in this tick.
    bool Reached(float t) const { return stageClock >= t && stageClock - kTick < t; }

    static constexpr float kTick = 0.01f;
    static constexpr float kHighlightStep = 2.5f;

    DialogHost& host;
    std::string lastStage;
    float stageClock = 0;
    int panelStep = 0;
    float sideHighlight = 0;
    bool levelFinished = false;
    int fewestLives = 0;
};

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
// Casting a spell of the panel, and the spells that act at once.

#include "framework/widgets/button_widget.h"
#include "game/app/game_ids.h"
#include "game/field/ball.h"
#include "game/field/ball_kind.h"
#include "game/field/board_services.h"
#include "game/field/brick_grid.h"
#include "game/field/field.h"
#include "game/spells/level_spells.h"

namespace Qorlu {

namespace {

// Id of the game text shown over the last ball of a collected group; ReplaceCount puts the group's
// size in place of its %i.
constexpr int kCollectGroupText = 41;
// Seconds between the collect targets of one group: the k-th ball waits k × 0.1, so a group of
// four gets 0, 0.1, 0.2 and 0.3.
constexpr float kCollectStagger = 0.1f;
// collect_all runs CollectColour once per colour in this order, so each colour forms its own group
// with its own count, stagger and points factor.
const char* const kCollectAllOrder[] = {BallKind::Blue, BallKind::Red, BallKind::Green, BallKind::Yellow};

// Only the first %i, two characters wide, is replaced by n in decimal; text without %i comes back
// unchanged.
std::wstring ReplaceCount(std::wstring text, int n) {
    const size_t at = text.find(L"%i");
    if (at != std::wstring::npos) text.replace(at, 2, std::to_wstring(n));
    return text;
}

}  // namespace

// The index is range-checked before Button(i) is touched; CastPanelSpell then checks readiness
// again, including the full fade-in.
void LevelSpells::CastByKey(int i) {
    if (host->State() == kStatePlay && i < panel.Count() && panel.Button(i).visible && !panel.Button(i).disabled)
        CastPanelSpell(i);
}

// Every guard returns before anything is counted or played. The effect starts at the button's
// centre, and Spend hides the button before the spell's name is acted on.
void LevelSpells::CastPanelSpell(int button) {
    if (!panel.IsReady(button)) return;
    if (host->IsTutorial() && host->TutorialTakesCast()) return;
    if (host->State() != kStatePlay) return;
    ++spellsCast;
    const ButtonWidget& widget = panel.Button(button);
    PlayEffect("use_bonus", float(widget.x + widget.width / 2), float(widget.y + widget.height / 2));
    services.PlaySoundByName("sounds/interface/030_spell_use");
    CastSpell(panel.Spend(button));
}

// A name that matches no branch does nothing. collect_all must be tested before the collect_
// prefix, which would otherwise take it as a colour named all.
void LevelSpells::CastSpell(const std::string& name) {
    if (name == "slowmo") {
        host->StartSlowMotion();
    } else if (name == "slowmoboss") {
        host->RestartBossSlowDown();
    } else if (name == "change_basket") {
        host->SetState(kStateChangeBasket);
        basketDrag.Drop();
    } else if (name == "revert_time") {
        StartRevertTime();
    } else if (name == "collect_all") {
        for (const char* colour : kCollectAllOrder) CollectColour(colour);
    } else if (name.rfind("collect_", 0) == 0) {
        // Dropping the 8-character prefix turns collect_red into the colour red.
        CollectColour(name.substr(8));
    } else if (name == "key") {
        host->SetState(kStateKeyAim);
        services.SetCursor(kCursorKey);
        // Key aiming only begins here; the click that opens a lock is handled by AimClick.
        host->GetField().Grid().StartLockBlink();
    } else if (name == "hammer") {
        host->SetState(kStateHammerAim);
    } else if (name == "freeze") {
        FieldPoint at;
        // The effect wave starts 40 px right of and below the point FreezeBoss reports; without a
        // boss nothing happens.
        if (host->FreezeBoss(at)) host->GetField().StartEffectWave(at.x + 40, at.y + 40, "blue");
    }
}

// Only balls still in play and not already bound for collection join, so a second cast never
// retargets a ball. Each ball's points factor is the group size: three balls score three times
// each.
void LevelSpells::CollectColour(const std::string& colour) {
    std::vector<Ball*> group;
    for (const auto& ball : host->GetField().Balls())
        if (ball->kind == colour && !ball->HasCollectTarget() && !ball->killed && !ball->vanishing && !ball->fallen)
            group.push_back(ball.get());
    const int n = int(group.size());
    if (n == 0) return;
    services.PlaySound(kSoundBallBang);
    for (int k = 0; k < n; ++k) {
        group[size_t(k)]->SetCollectTarget(colour, kCollectStagger * float(k));
        group[size_t(k)]->pointsFactor = float(n);
    }
    // A lone ball gets no group text or cheer; a pair gets one sound, and three or more get
    // another.
    if (n < 2) return;
    Ball& last = *group.back();
    last.SetCollectText(ReplaceCount(services.GetText(kCollectGroupText), n));
    last.SetCollectSound(n == 2 ? "sounds/interface/042_uhuuu_01" : "sounds/interface/040_wow_01");
}

}  // namespace Qorlu

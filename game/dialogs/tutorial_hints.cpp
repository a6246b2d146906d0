// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dialogs/tutorial_hints.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "game/app/json_writer.h"
#include "game/app/paper_frame.h"
#include "game/app/paper_note.h"
#include "game/dialogs/dialog_host.h"
#include "game/dialogs/hint_spot.h"
#include "game/dialogs/lesson_note_spot.h"
#include "game/dialogs/tutorial_script.h"
#include "game/field/board_services.h"

namespace Qorlu {

namespace {

constexpr const char* kFrame = "images/hud/dialogs/help_frame_small";
constexpr const char* kShowSound = "sounds/interface/012_paper_show";
// Every update adds this to the timers: kCoinHintSeconds of 5.5 is 550 updates at full opacity.
constexpr float kTick = 0.01f;
constexpr float kSlow = 2.5f, kFast = 5.5f;
// How far a hidden hint can sink. This sets the pause before it can show again: from -1200 at
// kFast it takes 219 updates to reach 0.
constexpr float kSpellFloor = -1200.0f, kCoinsFloor = -1500.0f;
// The slot hint shows only while the first ball's y lies strictly between these.
constexpr float kSlotsTop = 105.0f, kSlotsBottom = 390.0f;
constexpr float kCoinHintSeconds = 5.5f;
constexpr float kGoalFloor = -400.0f;
constexpr float kGoalHintSeconds = 6.0f;
// bees can climb to 7, but it is drawn as min(bees, 1) × 255. Values above 1 hold it at full
// opacity, and fading restarts from 1.
constexpr float kBeeStep = 0.01f, kBeeMax = 7.0f;
// A note is as tall as its words need with this much paper above and below.
constexpr int kNoteRim = 12;

// Moves a value with a start-to-show sound when it crosses from below 0 to
// 0 or above (the spell and coin hints).
float Rise(DialogHost& host, float value, bool shown, float floor) {
    // A shown hint gains kFast per call and a hidden one loses it. Spell starts at -400 and, after
    // 73 calls, reaches 1.5, crossing 0 and playing the sound once.
    const float next = std::clamp(value + (shown ? kFast : -kFast), floor, CTutorialHints::kOpaque);
    if (value < 0 && next >= 0) host.Services().PlaySoundByName(kShowSound);
    return next;
}

}  // namespace

// A function-local static: one clock shared by every CTutorialHints.
float& SlotFlashClock() {
    static float clock = 0;
    return clock;
}

void CTutorialHints::Update() {
    if (host.IsTutorialLevel()) UpdateTutorialHints(host.CurrentTutorialStage());
    if (host.LevelThreeFlag() || bees > 0) UpdateBeeHint();
}

void CTutorialHints::UpdateTutorialHints(TutorialStage stage) {
    // After the brick tip the lesson waits for the baskets: it says so.
    const bool goalShown = stage == TutorialStage::kBrickHelp && goalTimer < kGoalHintSeconds;
    goal = Rise(host, goal, goalShown, kGoalFloor);
    if (goalShown && goal >= kOpaque) goalTimer += kTick;

    const bool hasBall = host.BallCount() > 0;
    const float firstY = hasBall ? host.FirstBallY() : 0;
    const bool slotsShown =
        stage == TutorialStage::kNeedCollectBonus && hasBall && firstY > kSlotsTop && firstY < kSlotsBottom;
    // The slot hint's floor is 0, so the sound plays only when it starts from fully hidden.
    if (slotsShown && slots == 0) host.Services().PlaySoundByName(kShowSound);
    // It rises slowly and falls fast: 0 to 255 takes 102 updates, 255 to 0 takes 47.
    slots = std::clamp(slots + (slotsShown ? kSlow : -kFast), 0.0f, kOpaque);
    if (slotsShown) {
        float& clock = SlotFlashClock();
        clock += kTick;
        // One flash of every slot per 100 updates while the hint shows.
        if (clock > 1.0f) {
            clock = 0;
            host.FlashSlots();
        }
    }

    const bool spellShown = stage == TutorialStage::kNeedUseBonus && hasBall && !host.IsSpellButtonDisabled(0);
    spell = Rise(host, spell, spellShown, kSpellFloor);
    // The arrow is placed again each update, so it follows the first button wherever that stands.
    if (spell > 0) {
        const Point at = SpellArrowAt();
        spellArrow.SetNamed(host.Services(), kSpellHintArrow, at.x, at.y);
        spellArrow.Update(kTick);
    }

    const bool coinsShown = stage == TutorialStage::kNeedCollectCoins && coinTimer < kCoinHintSeconds;
    coins = Rise(host, coins, coinsShown, kCoinsFloor);
    if (coinsShown && coins >= kOpaque) coinTimer += kTick;
}

void CTutorialHints::UpdateBeeHint() {
    // It rises while wanted and a bee is on screen. It falls when not wanted, or when no bees fly.
    // It holds while wanted with bees flying off screen.
    const bool wanted = host.LevelThreeFlag() && !host.ResultDialogOpen();
    if (wanted && host.BeeOnScreen()) {
        if (bees == 0) host.Services().PlaySoundByName(kShowSound);
        bees = std::min(kBeeMax, bees + kBeeStep);
    } else if (!wanted || !host.BeesFlying()) {
        // Fading starts from at most 1: from 5, the next value is 0.99, and it reaches 0 after 100
        // more calls.
        bees = std::max(0.0f, std::min(bees, 1.0f) - kBeeStep);
    }
}

void CTutorialHints::DrawPaper(Graphics* g, Image* frame, const Rect& at, int textId, int alpha) const {
    BoardServices& services = host.Services();
    g->PushState();
    g->SetColorizeImages(true);
    // With colorizing on, this alpha fades the frame and the words together.
    g->SetColor(Color(255, 255, 255, alpha));
    DrawPaperFrame(*g, frame, at);
    DrawNote(*g, services.GetFont(BoardFont::Dialog), services.GetText(textId), at, alpha);
    g->PopState();
}

void CTutorialHints::DrawPanel(Graphics* g, int textId, float alpha) const {
    if (alpha <= 0) return;
    Image* frame = host.Services().GetImage(kFrame);
    if (!frame) return;
    DrawPaper(g, frame, NotePlace(textId), textId, int(alpha));
}

void CTutorialHints::DrawSpellHint(Graphics* g) const {
    if (spell <= 0) return;
    DrawPanel(g, kSpellText, spell);
    // Over the note's corner, so that the note and its arrow read as one.
    spellArrow.Draw(g, int(spell));
}

Rect CTutorialHints::NotePlace(int textId) const {
    BoardServices& services = host.Services();
    const Image* frame = services.GetImage(kFrame);
    // A default Graphics, used only to measure the words.
    Graphics g;
    const Rect words =
        NoteTextRect(g, services.GetFont(BoardFont::Dialog), services.GetText(textId), Rect(0, 0, kLessonNoteWidth, 0));
    // The note is as tall as the frame picture or the words plus 24, whichever is more. Words 50
    // high give 74 when the frame is shorter.
    const int height = std::max(frame ? frame->GetHeight() : 0, words.height + 2 * kNoteRim);
    const Rect firstButton = host.SpellButtonRect(0);
    // A field without a spell panel leaves the bar under its baskets free.
    if (firstButton.width <= 0) return HintSpot(host.FieldFoot(), kLessonNoteWidth, height);
    return LessonNoteSpot(host.PlankMiddle(), firstButton, kLessonNoteWidth, height);
}

Point CTutorialHints::SpellArrowAt() const { return SpellHintArrowAt(host.SpellButtonRect(0)); }

int CTutorialHints::HintInView(bool dialogOpen) const {
    // The checks run in priority order: nothing under a dialog or spell tooltip, then the miss
    // hint, then the level-1 hints, then the bees.
    if (dialogOpen || host.SpellTooltipShown()) return 0;
    if (host.MissHint() > 0) return kMissText;
    if (host.IsTutorialLevel()) {
        if (goal > 0) return kGoalText;
        if (slots > 0) return kSlotsText;
        if (spell > 0) return kSpellText;
        if (coins > 0) return kCoinsText;
    }
    // The bee hint is checked outside the tutorial level too.
    return bees > 0 ? kBeesText : 0;
}

void CTutorialHints::DrawPlayHints(Graphics* g, bool dialogOpen) const {
    switch (HintInView(dialogOpen)) {
        case kGoalText: DrawPanel(g, kGoalText, goal); break;
        case kSlotsText: DrawPanel(g, kSlotsText, slots); break;
        case kSpellText: DrawSpellHint(g); break;
        case kCoinsText: DrawPanel(g, kCoinsText, coins); break;
        default: break;
    }
}

void CTutorialHints::DrawOverlayHints(Graphics* g, bool dialogOpen) const {
    switch (HintInView(dialogOpen)) {
        case kBeesText: DrawPanel(g, kBeesText, std::min(bees, 1.0f) * kOpaque); break;
        // The miss hint's value is scaled by kOpaque to give its opacity.
        case kMissText: DrawPanel(g, kMissText, host.MissHint() * kOpaque); break;
        default: break;
    }
}

void CTutorialHints::WriteState(JsonWriter& json, bool dialogOpen) const {
    json.Key("hints").BeginObject();
    json.Field("in_view", HintInView(dialogOpen));
    json.Field("goal", double(goal));
    json.Field("slots", double(slots));
    json.Field("spell", double(spell));
    json.Field("coins", double(coins));
    json.Field("bees", double(bees));
    json.Field("miss", double(host.MissHint()));
    const int inView = HintInView(dialogOpen);
    // A note rectangle is written only while a hint is in view. The arrow point is written only
    // for the spell hint.
    if (inView != 0) {
        const Rect note = NotePlace(inView);
        json.Key("note").BeginArray().Int(note.x).Int(note.y).Int(note.width).Int(note.height).EndArray();
    }
    if (inView == kSpellText) {
        const Point point = SpellHintArrowPoint(SpellArrowAt());
        json.Key("spell_arrow_point").BeginArray().Int(point.x).Int(point.y).EndArray();
    }
    json.EndObject();
}

}  // namespace Qorlu

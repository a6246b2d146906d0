// SPDX-License-Identifier: GPL-3.0-or-later
// The level settings panel driven as a player drives it: clicks on its
// tabs, steppers and values, and numbers typed. What it stores must be what
// a level file can hold, and every key a level file may carry must be
// reachable through it.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/levels/level_limits.h"
#include "game/levels/level_writer.h"
#include "game/xml/xml_file.h"
#include "tests/game/workshop_screens/panel_fixture.h"

namespace Qorlu {
namespace {

using namespace PanelTest;

// Each test gets a fresh fixture, so `reported` starts empty and collects one design per change
// the panel reports after Open.
class SettingsPanel : public PanelTestBase {};

// All three sheets need the same two colours (red 10, green 8), so switching difficulty starts
// every file from equal baskets.
LevelDesign TwoColours() {
    LevelDesign design;
    for (LevelSheet& sheet : design.sheets) sheet.settings.needBalls = {{"red", 10}, {"green", 8}};
    return design;
}

// The design a reader makes of the files the design writes.
LevelDesign ReadBack(const LevelDesign& design) {
    // FormatLevelDesign gives one XML text per difficulty; each is parsed again so a test can
    // check that a value survives the file, not just the panel's memory.
    const LevelFileTexts texts = FormatLevelDesign(design);
    LevelDesign read;
    // The order easy, normal, hard matches sheet indices 0 to 2, so each sheet is rebuilt from the
    // file of its own difficulty.
    const std::string* files[] = {&texts.easy, &texts.normal, &texts.hard};
    for (int d = 0; d < kDifficultyCount; ++d) {
        const auto root = ParseXml(*files[d]);
        EXPECT_TRUE(root) << *files[d];
        // A text that does not parse fails the EXPECT and leaves that sheet at its default, so
        // later comparisons show the loss instead of dereferencing an empty root.
        if (!root) continue;
        read.sheets[d] = ReadLevelSheet(*root);
        // Board size and look belong to the whole design, so they are taken from the normal file
        // alone; ReadBoardSize fills a scratch LevelSettings and only its boardSize is kept.
        if (d == 1) {
            LevelSettings board;
            ReadBoardSize(*root, board);
            read.boardSize = board.boardSize;
            ReadBoardLook(*root, read.look);
        }
    }
    return read;
}

// Every click is one report: three clicks on plus take bonus_count from 10 to 13 and leave three
// designs in `reported`, the last equal to the panel's own.
TEST_F(SettingsPanel, SteppersChangeTheValueAndReportTheNewDesign) {
    Open(TwoColours());
    Click(panel->TabRect(SettingsPage::Balls));
    ClickStepper("bonus_count", 1, 3);
    EXPECT_EQ(panel->Design().sheets[1].settings.bonusCount, 13);
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_EQ(reported.back(), panel->Design());
    // Only sheet 1, the difficulty Open starts on, is edited; easy keeps the 10 it began with.
    EXPECT_EQ(panel->Design().sheets[0].settings.bonusCount, 10) << "easy is another file";
    // Two steps down of 0.1 end at 0.8.
    ClickStepper("speed_multipler", -1, 2);
    EXPECT_FLOAT_EQ(panel->Design().sheets[1].settings.speedMultiplier, 0.8f);
}

// The bees' interval passes through "off" below its low end; both ends stop
// the steppers, and a step that changes nothing reports nothing.
TEST_F(SettingsPanel, SteppersStopAtTheEndsAndPassThroughOff) {
    // -1 is how "off" is stored: stepping down from it changes nothing, so nothing is reported; up
    // jumps to the low end 3, the next up to 5 rather than 4, and two steps down go 5, 3, off.
    Open(TwoColours());
    Click(panel->TabRect(SettingsPage::Hazards));
    EXPECT_EQ(Value("fly_bee_spawn_time"), "-1");
    ClickStepper("fly_bee_spawn_time", -1);
    EXPECT_TRUE(reported.empty()) << "off is the bottom";
    ClickStepper("fly_bee_spawn_time", 1);
    EXPECT_EQ(Value("fly_bee_spawn_time"), "3");
    ClickStepper("fly_bee_spawn_time", 1);
    EXPECT_EQ(Value("fly_bee_spawn_time"), "5") << "on to the stepper's grid";
    ClickStepper("fly_bee_spawn_time", -1, 2);
    EXPECT_EQ(Value("fly_bee_spawn_time"), "-1");

    // 118 lies within 3–120 but off the grid; the first step up stops at 120, the second finds
    // nothing to change, so only one report is added.
    Type("fly_bee_spawn_time", L"118");
    const size_t before = reported.size();
    ClickStepper("fly_bee_spawn_time", 1, 2);
    EXPECT_EQ(Value("fly_bee_spawn_time"), "120");
    EXPECT_EQ(reported.size(), before + 1) << "the second step went nowhere";

    // Whatever the count held, one step down shows 1.
    ClickStepper("snow_ball_count_one_time", -1);
    EXPECT_EQ(Value("snow_ball_count_one_time"), "1");
}

// Held down, a stepper steps on by itself after a pause, and stops at the
// range's end or when the mouse leaves it.
TEST_F(SettingsPanel, AHeldStepperRepeats) {
    // Click would release at once, so press and release are sent by hand to hold the plus down
    // between frames.
    Open(TwoColours());
    Click(panel->TabRect(SettingsPage::More));
    Reveal("balls_in_boss_level");
    const Rect plus = panel->StepperRect("balls_in_boss_level", 1);
    WidgetManager* manager = app->GetWidgetManager();
    const int px = panel->x + plus.x + plus.width / 2, py = panel->y + plus.y + plus.height / 2;
    manager->OnMousePosition(px, py);
    manager->OnMouseDown(px, py, 1);
    for (int i = 0; i < 30; ++i) manager->UpdateFrame();
    // After 30 frames only the press's own step has happened: 10 to 20.
    EXPECT_EQ(Value("balls_in_boss_level"), "20") << "one step, then a pause";
    for (int i = 0; i < 100; ++i) manager->UpdateFrame();
    const int repeated = std::stoi(Value("balls_in_boss_level"));
    // 100 more frames held down step on by themselves, reaching at least 100.
    EXPECT_GE(repeated, 100) << "then steps on by itself";
    manager->OnMouseUp(px, py, 1);
    for (int i = 0; i < 100; ++i) manager->UpdateFrame();
    // With the button up, 100 frames leave the value where it stopped.
    EXPECT_EQ(std::stoi(Value("balls_in_boss_level")), repeated) << "and stops when let go";
}

// " 2,5 " is trimmed and its comma read as a point, giving 2.5; an accepted value closes the
// field. Typed "off" is stored as -1, and 12 reads back from the file as 12.
TEST_F(SettingsPanel, TypedValuesInRangeAreStoredAsTheFileWritesThem) {
    Open(TwoColours());
    Click(panel->TabRect(SettingsPage::Balls));
    Type("time_between_balls", L" 2,5 ");
    EXPECT_EQ(Value("time_between_balls"), "2.5") << "a decimal comma is a point";
    EXPECT_FALSE(panel->IsTyping());
    Type("magnete_ball_every_n_balls", L"off");
    EXPECT_EQ(Value("magnete_ball_every_n_balls"), "-1");
    Type("magnete_ball_every_n_balls", L"12");
    EXPECT_EQ(panel->Design().sheets[1].settings.magnetBallEveryNBalls, 12);
    EXPECT_EQ(ReadBack(panel->Design()).sheets[1].settings.magnetBallEveryNBalls, 12);
}

// A value outside the range is never stored: the panel says the range and
// keeps the field open to put it right.
TEST_F(SettingsPanel, ValuesOutsideTheRangeAreRefusedWithTheRange) {
    Open(TwoColours());
    const LevelDesign before = panel->Design();
    struct Case {
        SettingsPage page;
        const char* key;
        const wchar_t* typed;
        const wchar_t* range;
    } cases[] = {
        {SettingsPage::Hazards, "fly_bee_spawn_time", L"150", L"3 \u2013 120"},
        {SettingsPage::Hazards, "fly_bee_spawn_time", L"0", L"3 \u2013 120"},
        {SettingsPage::Balls, "bonus_count", L"2.5", L"0 \u2013 50"},
        {SettingsPage::Balls, "bonus_count", L"-3", L"0 \u2013 50"},
        {SettingsPage::Balls, "speed_multipler", L"9", L"0.3 \u2013 2"},
        {SettingsPage::Balls, "time_between_balls", L"fast", L"1 \u2013 15"},
        {SettingsPage::Baskets, "NeedBalls.red", L"51", L"0 \u2013 50"},
        {SettingsPage::Hazards, "snow_ball_time_min", L"0.1", L"0.5 \u2013 10"},
    };
    for (const Case& c : cases) {
        Click(panel->TabRect(c.page));
        Type(c.key, c.typed);
        EXPECT_TRUE(panel->IsTyping()) << c.key << " = " << WideToUtf8(c.typed);
        EXPECT_NE(panel->Message().find(c.range), std::wstring::npos) << c.key << ": " << WideToUtf8(panel->Message());
        // Escape drops the refused text, so the next case opens its field from a closed state.
        app->GetWidgetManager()->OnKeyDown(KEYCODE_ESCAPE);
        EXPECT_FALSE(panel->IsTyping());
    }
    // After all cases the design is the one Open was given and no change was reported.
    EXPECT_EQ(panel->Design(), before);
    EXPECT_TRUE(reported.empty());
}

// A typed 2 is below the bees' low end 3; the refusal lists the off word before the range. Where
// the texts have nothing for kOffText, the English "off" is looked for.
TEST_F(SettingsPanel, TheBeesRangeNamesOffInTheRefusal) {
    Open(TwoColours());
    Click(panel->TabRect(SettingsPage::Hazards));
    Type("fly_bee_spawn_time", L"2");
    const std::wstring message = panel->Message();
    const std::wstring off = app->GetText(kOffText).empty() ? L"off" : app->GetText(kOffText);
    EXPECT_NE(message.find(off + L", 3 \u2013 120"), std::wstring::npos) << WideToUtf8(message);
    EXPECT_NE(message.find(app->GetText(1762)), std::wstring::npos) << "the caption says which value";
}

// A 7 typed and dropped with Escape leaves key_count at 0 with no report.
TEST_F(SettingsPanel, EscapeDropsWhatWasTyped) {
    Open(TwoColours());
    Click(panel->TabRect(SettingsPage::Balls));
    Click(panel->ValueRect("key_count"));
    for (wchar_t ch : std::wstring(L"7")) app->GetWidgetManager()->OnChar(ch);
    app->GetWidgetManager()->OnKeyDown(KEYCODE_ESCAPE);
    EXPECT_FALSE(panel->IsTyping());
    EXPECT_EQ(Value("key_count"), "0");
    EXPECT_TRUE(reported.empty());
}

// Clicking another tab ends the typing and keeps the 4, unlike Escape.
TEST_F(SettingsPanel, LeavingTheFieldKeepsWhatWasTyped) {
    Open(TwoColours());
    Click(panel->TabRect(SettingsPage::Balls));
    Click(panel->ValueRect("key_count"));
    app->GetWidgetManager()->OnChar(L'4');
    Click(panel->TabRect(SettingsPage::Hazards));
    EXPECT_FALSE(panel->IsTyping());
    EXPECT_EQ(panel->Design().sheets[1].settings.keyCount, 4);
}

// A minimum and its maximum never cross: the other one moves along, and is
// named in the file, whatever an earlier level leaves behind.
TEST_F(SettingsPanel, PairsStayOrdered) {
    // Raising snow's minimum to 5 lifts its maximum to 5; lowering fog's maximum to 0.5 pulls its
    // minimum down. Five steps take auto_freeze's minimum to 9 with the maximum following, and one
    // step down of the maximum drags the minimum to 8. The file read back names each partner that
    // only moved along.
    Open(TwoColours());
    Click(panel->TabRect(SettingsPage::Hazards));
    Type("snow_ball_time_min", L"5");
    EXPECT_EQ(Value("snow_ball_time_min"), "5");
    EXPECT_EQ(Value("snow_ball_time_max"), "5");
    Type("fog_ball_time_max", L"0.5");
    EXPECT_EQ(Value("fog_ball_time_min"), "0.5");
    ClickStepper("auto_freeze_time_min", 1, 5);
    EXPECT_EQ(Value("auto_freeze_time_min"), "9");
    EXPECT_EQ(Value("auto_freeze_time_max"), "9");
    ClickStepper("auto_freeze_time_max", -1);
    EXPECT_EQ(Value("auto_freeze_time_min"), "8");
    const LevelDesign back = ReadBack(panel->Design());
    const NamedTimings& named = back.sheets[1].timings;
    EXPECT_EQ(named.snowBallTimeMax, 5.0f);
    EXPECT_EQ(named.fogBallTimeMin, 0.5f);
    EXPECT_EQ(named.autoFreezeTimeMin, 8.0f);
    EXPECT_EQ(named.autoFreezeTimeMax, 8.0f);
}

// A click on the value steps forward through medium, small, big; after big, one step back gives
// small.
TEST_F(SettingsPanel, ChoicesGoRound) {
    Open(TwoColours());
    for (const char* size : {"medium", "small", "big"}) {
        Click(panel->ValueRect("board_size"));
        EXPECT_EQ(Value("board_size"), size);
    }
    ClickStepper("board_size", -1);
    EXPECT_EQ(Value("board_size"), "small");

    Click(panel->TabRect(SettingsPage::Look));
    // music2 starts left out; one step up gives level_1, two down pass through "left out" and wrap
    // to level_5.
    EXPECT_EQ(Value("music2"), "(left out)");
    ClickStepper("music2", 1);
    EXPECT_EQ(Value("music2"), "music/level_1.ogg");
    ClickStepper("music2", -1, 2);
    EXPECT_EQ(Value("music2"), "music/level_5.ogg") << "through \"off\" and round";
    ClickStepper("background", -1, 2);
    EXPECT_EQ(Value("background"), "background_07") << "from the first backdrop round to the last";
    // Stepping through choices never refuses anything, so no message is shown.
    EXPECT_EQ(panel->Message(), L"");
}

TEST_F(SettingsPanel, ASmallerBoardDropsWhatItHasNoPlaceFor) {
    LevelDesign design = TwoColours();
    for (LevelSheet& sheet : design.sheets) {
        sheet.settings.lockedBricks = {{0, 0}, {4, 0}};
        sheet.settings.frozenLines = {1, 8};
        sheet.settings.bonusSlots = {{1, "freeze"}, {7, "hammer"}};
    }
    Open(design);
    Click(panel->ValueRect("board_size"));
    Click(panel->ValueRect("board_size"));
    // Two clicks on board size reach small; what has no place there is dropped from every sheet,
    // and slots 0 to 5 remain.
    ASSERT_EQ(Value("board_size"), "small");
    for (const LevelSheet& sheet : panel->Design().sheets) {
        EXPECT_EQ(sheet.settings.lockedBricks, (std::vector<BrickCell>{{0, 0}}));
        EXPECT_EQ(sheet.settings.frozenLines, (std::vector<int>{1}));
        EXPECT_EQ(sheet.settings.bonusSlots, (std::vector<SlotSpell>{{1, "freeze"}}));
    }
    Click(panel->TabRect(SettingsPage::Slots));
    EXPECT_FALSE(panel->ValueRect(BonusSlotKey(5)).IsEmpty());
    EXPECT_TRUE(panel->ValueRect(BonusSlotKey(6)).IsEmpty()) << "the small board has six slots";
}

// Clicking slot 2's value walks the spell names from index 1 on; one more click wraps to index 0,
// which empties the slot, so bonusSlots becomes empty.
TEST_F(SettingsPanel, ASlotTakesEverySpellAndEmptyLeavesItOut) {
    Open(TwoColours());
    Click(panel->TabRect(SettingsPage::Slots));
    for (size_t i = 1; i < SlotSpellNames().size(); ++i) {
        Click(panel->ValueRect(BonusSlotKey(2)));
        EXPECT_EQ(Value(BonusSlotKey(2)), SlotSpellNames()[i]);
    }
    Click(panel->ValueRect(BonusSlotKey(2)));
    EXPECT_TRUE(panel->Design().sheets[1].settings.bonusSlots.empty());
    // Stepping down from an empty slot wraps to the last name, hammer, and the file keeps it.
    ClickStepper(BonusSlotKey(4), -1);
    EXPECT_EQ(ReadBack(panel->Design()).sheets[1].settings.bonusSlots, (std::vector<SlotSpell>{{4, "hammer"}}));
}

// A basket's count of 0 takes the colour out of the level; a colour that
// a file names with no basket is shown with the checker's fault and can
// only be taken out.
TEST_F(SettingsPanel, BasketColoursComeAndGoAndAColourWithNoBasketOnlyGoes) {
    // purple has no basket: the panel shows the checker's fault, refuses a step up and a typed 7
    // alike (the count stays 5), and only a step down, which removes the colour, its row and the
    // fault.
    LevelDesign design = TwoColours();
    design.sheets[1].settings.needBalls["purple"] = 5;
    Open(design);
    EXPECT_NE(panel->Message().find(L"\"purple\" has no basket"), std::wstring::npos) << WideToUtf8(panel->Message());
    ClickStepper(NeedBallsKey("purple"), 1);
    Type(NeedBallsKey("purple"), L"7");
    EXPECT_TRUE(panel->IsTyping()) << "refused";
    app->GetWidgetManager()->OnKeyDown(KEYCODE_ESCAPE);
    EXPECT_EQ(panel->Design().sheets[1].settings.needBalls.at("purple"), 5);
    ClickStepper(NeedBallsKey("purple"), -1);
    EXPECT_FALSE(panel->Design().sheets[1].settings.needBalls.contains("purple"));
    EXPECT_EQ(panel->Message(), L"");
    EXPECT_TRUE(panel->ValueRect(NeedBallsKey("purple")).IsEmpty()) << "its row went with it";

    // Typing 0 takes red out; two steps up on yellow, which had no count, give 2, so only green 8
    // and yellow 2 remain.
    Type(NeedBallsKey("red"), L"0");
    ClickStepper(NeedBallsKey("yellow"), 1, 2);
    EXPECT_EQ(panel->Design().sheets[1].settings.needBalls, (std::map<std::string, int>{{"green", 8}, {"yellow", 2}}));
}

// The left arrow goes from normal (1) to easy (0) and tells the callback; later edits touch sheet
// 0 only, and another left wraps from easy to hard (2).
TEST_F(SettingsPanel, TheDifficultyArrowsChooseTheFileEdited) {
    Open(TwoColours());
    int chosen = -1;
    panel->OnDifficultyChosen([&chosen](int difficulty) { chosen = difficulty; });
    Click(panel->DifficultyArrowRect(-1));
    EXPECT_EQ(panel->Difficulty(), 0);
    EXPECT_EQ(chosen, 0);
    Click(panel->TabRect(SettingsPage::Balls));
    ClickStepper("key_count", 1);
    EXPECT_EQ(panel->Design().sheets[0].settings.keyCount, 1);
    EXPECT_EQ(panel->Design().sheets[1].settings.keyCount, 0);
    Click(panel->DifficultyArrowRect(-1));
    EXPECT_EQ(panel->Difficulty(), 2) << "round from easy to hard";
}

// Without a monster level, stepping boss_hp up leaves it left out; once boss_level is stepped on,
// the same step gives 1, and the file holds 1.
TEST_F(SettingsPanel, AMonstersOwnValuesWaitForAMonsterLevel) {
    Open(TwoColours());
    Click(panel->TabRect(SettingsPage::More));
    ClickStepper("boss_hp", 1);
    EXPECT_EQ(Value("boss_hp"), "(left out)") << "no monster, no hit points";
    ClickStepper("boss_level", 1);
    ClickStepper("boss_hp", 1);
    EXPECT_EQ(Value("boss_hp"), "1");
    EXPECT_EQ(ReadBack(panel->Design()).sheets[1].settings.boss.hitPoints, 1.0f);
}

// A tip takes four words, as the game reads it; emptied, it is left out.
TEST_F(SettingsPanel, ATipTakesFourWordsAndEmptiedIsLeftOut) {
    // Three words are refused and the field stays open; four are stored, the fourth being the
    // tip's name. A Back and Enter in the field then remove the tip, and the normal file no longer
    // names start_tip.
    Open(TwoColours());
    Click(panel->TabRect(SettingsPage::More));
    Type("start_tip", L"302 120 200");
    EXPECT_TRUE(panel->IsTyping()) << "three words are no tip";
    app->GetWidgetManager()->OnKeyDown(KEYCODE_ESCAPE);
    Type("start_tip", L"302 120 200 arrow");
    ASSERT_TRUE(panel->Design().sheets[1].settings.startTip.has_value());
    EXPECT_EQ(panel->Design().sheets[1].settings.startTip->name, "arrow");
    Click(panel->ValueRect("start_tip"));
    app->GetWidgetManager()->OnKeyDown(KEYCODE_BACK);
    app->GetWidgetManager()->OnKeyDown(KEYCODE_RETURN);
    EXPECT_FALSE(panel->Design().sheets[1].settings.startTip.has_value());
    EXPECT_EQ(FormatLevelDesign(panel->Design()).normal.find("start_tip"), std::string::npos);
}

// SetDesign shows the new design but reports nothing, so the caller's own change does not come
// back to it.
TEST_F(SettingsPanel, ADesignFromOutsideIsShownNotReported) {
    Open(TwoColours());
    LevelDesign other = TwoColours();
    other.sheets[1].settings.keyCount = 3;
    panel->SetDesign(other);
    EXPECT_EQ(Value("key_count"), "3");
    EXPECT_TRUE(reported.empty());
}

// The campaign's levels are faultless: opened in the panel, no difficulty
// of any of them shows a fault, and each value stands within its range.
TEST_F(SettingsPanel, CampaignLevelsOpenWithoutFaults) {
    // Levels 1 to 35 are read from the source folder as game levels; for each difficulty the panel
    // must show no message and every value the design holds must pass LevelValueWithin. Keys the
    // design leaves out are skipped.
    for (int level = 1; level <= 35; ++level) {
        const std::string path =
            std::string(QORLU_SOURCE_DIR) + "/content/data/levels/level_" + std::to_string(level) + ".xml";
        const std::optional<LevelDesign> design = ReadLevelDesign(path, LevelOrigin::Game);
        ASSERT_TRUE(design) << path;
        Open(*design);
        for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
            panel->SetDifficulty(difficulty);
            EXPECT_EQ(panel->Message(), L"") << "level " << level << ", difficulty " << difficulty;
            for (const LevelValueRange& range : LevelRootRanges()) {
                const std::optional<std::string> value = ReadDesignValue(*design, difficulty, range.key);
                if (value) EXPECT_TRUE(LevelValueWithin(range, *value)) << "level " << level << ": " << range.key;
            }
        }
    }
}

// The value for a key: another one than the design holds, within range.
std::string OtherValue(const LevelValueRange& range, const std::optional<std::string>& now) {
    // Text keys get a fixed valid text: a four-word tip for start_tip, a dialog path otherwise. A
    // choice gets its last entry, or its first if the last is current.
    switch (range.kind) {
        case LevelValueKind::Text:
            return range.key == std::string("start_tip") ? "302 120 200 arrow" : "data/dialogs/level_2_1.xml";
        case LevelValueKind::Choice: return range.choices.back() == now ? range.choices.front() : range.choices.back();
        case LevelValueKind::Whole:
        case LevelValueKind::Number: break;
    }
    // Numbers get the range's high end, or the low end if the high one is current; for
    // bonus_count, 0–50, that is "50", or "0" when it already holds 50.
    const std::string high = FormatLevelNumber(static_cast<float>(range.high));
    return high == now ? FormatLevelNumber(static_cast<float>(range.low)) : high;
}

// Nothing a level file holds is out of the panel's reach: each key has a
// row on a page, takes a value there, and the value reaches the file.
TEST_F(SettingsPanel, EveryKeyALevelFileMayCarryIsEditable) {
    // Each key of LevelRootRanges is found on its page, set to a value other than the current one,
    // and must then be stored as typed or chosen, differ from before and read back unchanged from
    // the file.
    Open(TwoColours());
    for (const LevelValueRange& range : LevelRootRanges()) {
        const std::string key = range.key;
        SCOPED_TRACE(key);
        ShowPageOf(key);
        // The monster's own values count in a monster level (which
        // "boss_level", before them, makes), the hive's for the bear alone.
        if (key == "boss_uley_spawn_time") Type("boss_number", L"1");
        // `before` is what the design stores (maybe nothing); `wanted` is computed from the
        // effective value the panel shows, so it differs from a default the file leaves out too.
        const std::optional<std::string> before = ReadDesignValue(panel->Design(), 1, key);
        const std::string wanted = OtherValue(range, EffectiveDesignValue(panel->Design(), 1, key));
        if (range.kind == LevelValueKind::Choice) {
            // size + 1 clicks are enough to go round every choice plus the "left out" place,
            // stopping once the wanted choice shows.
            for (size_t i = 0; i <= range.choices.size() && Value(key) != wanted; ++i) ClickStepper(key, 1);
        } else {
            Type(key, Utf8ToWide(wanted));
        }
        EXPECT_FALSE(panel->IsTyping()) << WideToUtf8(panel->Message());
        const std::optional<std::string> after = ReadDesignValue(panel->Design(), 1, key);
        EXPECT_EQ(after, wanted);
        EXPECT_NE(after, before);
        EXPECT_EQ(ReadDesignValue(ReadBack(panel->Design()), 1, key), after) << "the file holds it";
    }
}

}  // namespace
}  // namespace Qorlu

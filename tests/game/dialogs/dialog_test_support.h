// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A board without an application for the dialog tests: texts are "text N",
// sounds are recorded, and the host's board is a handful of plain fields.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/dialogs/dialog_host.h"
#include "game/field/board_state.h"
#include "tests/game/field/null_board_services.h"

namespace Qorlu::test {

// Board services for the dialog tests: text ids come back as "text N", and every sound played by
// name is recorded in order so a test can count it.
class TextServices : public NullBoardServices {
public:
    std::wstring GetText(int id) override {
        // Only the id stored in missingText yields an empty string. Its default of -1000 leaves
        // every text present unless a test picks an id.
        return id == missingText ? std::wstring() : L"text " + std::to_wstring(id);
    }
    void PlaySoundByName(const std::string& path) override { sounds.push_back(path); }
    void SetTypingSound(bool on) override { typing = on; }
    // A level counts as done when its number is at most levelsDone. With the default of 0, level 1
    // is not won until a test raises it.
    bool IsLevelDone(int level) override { return level <= levelsDone; }

    // Counts exact matches of the path among the recorded sounds; each comparison adds 1 when true
    // and 0 when false.
    int Count(const std::string& sound) const {
        int n = 0;
        for (const std::string& s : sounds) n += s == sound;
        return n;
    }

    int missingText = -1000;
    int levelsDone = 0;
    std::vector<std::string> sounds;
    bool typing = false;
};

// A dialog host whose board answers come from public fields a test sets directly, and whose
// actions are only recorded in counters and lists for the test to check afterwards.
class FakeHost : public DialogHost {
public:
    BoardServices& Services() override { return services; }
    int BoardState() const override { return state; }
    void SetBoardState(int s) override { state = s; }
    void ShowPointer() override {}
    // Every point counts as near a brick, so every click a dialog passes on reaches ClickBrick.
    bool IsBrickNear(float, float, float) const override { return true; }
    void ClickBrick(float x, float y) override { brickClicks.push_back({x, y}); }
    void RunPlayTick() override { ++playTicks; }
    void DrawBrickHighlighted(Graphics*, float, float, int) override {}
    bool IsTutorialLevel() const override { return tutorial; }
    TutorialStage CurrentTutorialStage() const override { return stage; }
    void SetTutorialStage(TutorialStage s) override { stage = s; }
    int BallCount() const override { return balls; }
    float FirstBallY() const override { return firstBallY; }
    int FloatingTextCount() const override { return floatingTexts; }
    int Lives() const override { return lives; }
    bool ExtraLifeShowing() const override { return extraLifeShowing; }
    bool IsSpellButtonDisabled(int) const override { return spellButtonDisabled; }
    Rect SpellButtonRect(int) const override { return spellButton; }
    bool SpellTooltipShown() const override { return spellTooltip; }
    bool ResultDialogOpen() const override { return resultDialogOpen; }
    bool BeesFlying() const override { return beesFlying; }
    bool BeeOnScreen() const override { return beeOnScreen; }
    bool LevelThreeFlag() const override { return levelThree; }
    float MissHint() const override { return missHint; }
    float FieldFoot() const override { return fieldFoot; }
    float PlankMiddle() const override { return plankMiddle; }
    void ScheduleSlotSpell(int slot, const std::string& spell, float delay) override {
        slotSpells.push_back({slot, spell, delay});
    }
    void FlashSlots() override { ++flashes; }
    void RevealSpellPanel() override { ++panelReveals; }
    void DelayNextBall(float seconds) override { ballDelays.push_back(seconds); }
    void FinishLevel() override { ++finished; }

    struct Point {
        float x, y;
    };
    struct SlotSpell {
        int slot;
        std::string spell;
        float delay;
    };

    TextServices services;
    // Play is the starting state, which the tests compare against once a dialog has closed.
    int state = kStatePlay;
    // The tutorial level is on by default with no stage yet, so a test of another level clears the
    // flag itself.
    bool tutorial = true;
    TutorialStage stage = TutorialStage::kNone;
    int balls = 0;
    float firstBallY = 0;
    int floatingTexts = 0;
    int lives = 3;
    bool extraLifeShowing = false;
    float missHint = 0;
    float fieldFoot = 500;    // the baskets' feet on a small board
    float plankMiddle = 142;  // and the middle of its plank
    bool spellButtonDisabled = false;
    // Tests that want a board without a spell panel set this to an empty Rect().
    Rect spellButton{302, 507, 40, 40};  // the first of a small board's panel
    bool spellTooltip = false;
    bool resultDialogOpen = false;
    bool beesFlying = false;
    bool beeOnScreen = false;
    bool levelThree = false;
    std::vector<Point> brickClicks;
    int playTicks = 0;
    std::vector<SlotSpell> slotSpells;
    int flashes = 0;
    int panelReveals = 0;
    std::vector<float> ballDelays;
    int finished = 0;
};

// A scratch file with the given text, removed with the object.
class ScratchFile {
public:
    // The process id keeps scratch files of test processes running side by side apart. The
    // temporary ofstream flushes and closes at the end of the statement, so the text is on disk
    // before the constructor returns.
    ScratchFile(const std::string& name, const std::string& text)
        : path(std::filesystem::temp_directory_path() / ("qorlu-dialog-" + std::to_string(::getpid()) + "-" + name)) {
        std::ofstream(path) << text;
    }
    // Removing a file that is already gone returns false rather than throwing.
    ~ScratchFile() { std::filesystem::remove(path); }
    std::string Path() const { return path.string(); }

private:
    std::filesystem::path path;
};

// The test runs in an empty scratch folder of its own, whatever folder it
// was started from: the dialogs' files named by relative path are not
// there. Back in the folder it came from with the object.
class InEmptyFolder {
public:
    // previous is declared first, so it is captured before the constructor body changes the
    // working folder.
    InEmptyFolder()
        : previous(std::filesystem::current_path()),
          folder(std::filesystem::temp_directory_path() / ("qorlu-empty-" + std::to_string(::getpid()))) {
        // Succeeds as well when the folder is left over and already exists.
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    // The folder is left before it is removed. The error_code overload keeps a failed removal from
    // throwing out of the destructor.
    ~InEmptyFolder() {
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // A copy would restore the folder and remove it a second time, so copying is forbidden.
    InEmptyFolder(const InEmptyFolder&) = delete;
    InEmptyFolder& operator=(const InEmptyFolder&) = delete;

private:
    std::filesystem::path previous;
    std::filesystem::path folder;
};

}  // namespace Qorlu::test

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game as the simulator runs it: every logical update first carries out
// the script's actions that are due, then stops the run at its limit.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autoplayer.h"
#include "game/app/game_app.h"
#include "game/assembly/workshop_session_source.h"
#include "sim_script.h"
#include "startup_clock.h"

namespace Qorlu {

class CGameBoard;
class HeadlessBackend;

struct SimOptions {
    long limitUpdates = 0;
    unsigned seed = 0;
    // Start straight into this level file once loading is done, skipping
    // the load screen's button and the menu. Script times then count from
    // the level's start.
    std::string levelPath;
    // Or the player's own level of this name (the levels folder of the
    // home's data folder), played on `difficulty` (normal when none is
    // given), coming back to the main menu.
    std::string myLevel;
    // 0 easy, 1 normal, 2 hard; -1 keeps the profile's own.
    int difficulty = -1;
    // The profile to play as, created when missing; empty: the active one,
    // or a new "Player" when there is none.
    std::wstring playerName;
    // Draw one frame in this many updates; 0 draws only for screenshots.
    // Nothing the game keeps depends on drawing, so states stay the same.
    int drawEvery = 1;
    // The automatic player plays every level board, by mouse clicks; the
    // run ends shortly after a level's result dialog opens.
    bool autoplay = false;
    AutoplaySkill skill = AutoplaySkill::Expert();
    // A new player's whole campaign (sim_campaign.cpp): from the world map,
    // every level in map order played by the automatic player, every
    // result dialog answered (a lost level replayed), on to the end story
    // and the hall of fame, where the run ends.
    bool campaign = false;
    // Real time and a free-running loading thread: a key skips the logos at
    // once, and the run ends when the load screen's button can be clicked,
    // noting when the first picture and the button came (StartupReport).
    bool startupReport = false;
};

// How a level played by the automatic player came out.
struct AutoplayOutcome {
    bool won = false;
    double seconds = 0;  // game time from the level's start to its result
    int lives = 0;
    int score = 0;
    // Lives taken by lost balls, whatever coins gave back.
    int livesLost = 0;
};

class SimApp : public CGameApp {
public:
    SimApp(HeadlessBackend* backend, std::vector<SimAction> actions, SimOptions options,
           std::shared_ptr<WorkshopSessionSource> workshop = std::make_shared<WorkshopSessionSource>());

    void UpdateFrame() override;
    void OnLoadingDone() override;
    // After Init: whether --level names a level file the game can find, or
    // --my-level one of the player's levels (told on standard error when
    // not).
    bool LevelUsable() const;
    bool DrawFrame() override;

    // The screen as it stands after the last update, drawn now.
    bool WriteScreenshot(const std::string& path);
    // The script's "wait": 0 for no limit of its own.
    void WaitForBackgroundWork(int limitSeconds);
    bool WriteStateFile(const std::string& path);
    // Game time of the script: from the start, or from the level's start.
    long GameTimeMs() const { return long(updateCount - scriptStartUpdate) * frameTime; }
    // Set when an action failed (a file could not be written, a level did
    // not start).
    bool HadError() const { return failed; }
    // The result of the level the automatic player finished; none while it
    // plays.
    const std::optional<AutoplayOutcome>& Outcome() const { return outcome; }
    // The difficulty the automatic player's level was read at: the active
    // profile's when the level began.
    int LevelDifficulty() const { return levelDifficulty; }
    // With startupReport: when the first frame was shown and when the load
    // screen's button could first be clicked; empty when not reached.
    std::string StartupReport() const;

private:
    void Perform(const SimAction& action);
    bool StartLevel(const std::string& path);
    // Opens a screen other than a level by its path, as a button leading
    // to it would.
    bool OpenScreen(const std::string& path);
    static bool IsLevelFile(const std::string& path);
    // Plays the player's level `name` as the workshop does; leaving it
    // loads `returnPath`.
    bool StartPlayerLevel(const std::string& name, int difficulty, const std::string& returnPath);
    bool IsPlayerLevel(const std::string& name) const;
    // Where a player's level started now comes back to: the screen it was
    // started from; from the load screen or a level, the main menu.
    std::string ReturnPath() const;
    void UsePlayer();
    void SetDifficulty(int difficulty);
    void Autoplay();
    // The campaign's moves off the level boards; the answer to a result
    // dialog.
    void Campaign();
    void AnswerResult();
    void ReportLevel(const CGameBoard& board);
    void Click(int x, int y, bool right);
    void WatchStartup();

    HeadlessBackend* backend;
    std::vector<SimAction> actions;
    size_t next = 0;
    SimOptions options;
    std::shared_ptr<WorkshopSessionSource> workshop;
    // The update the script's times count from; none yet while a run that
    // starts in a level is still loading.
    int scriptStartUpdate = 0;
    bool scriptRunning = true;
    bool failed = false;

    // The board the automatic player is on; a new board gets a fresh player.
    const CGameBoard* playedBoard = nullptr;
    std::unique_ptr<Autoplayer> autoplayer;
    long levelStartMs = 0;
    int levelDifficulty = 0;
    int lastLives = 0;
    int livesLost = 0;
    std::optional<AutoplayOutcome> outcome;
    long outcomeMs = 0;
    // The campaign: the level being played and how often it was tried, when
    // the last click off the levels was made, and whether it is over.
    int campaignLevel = 0;
    int attempts = 0;
    long lastCampaignClickMs = 0;
    bool campaignOver = false;
    std::optional<StartupMoment> firstPicture;
    std::optional<StartupMoment> clickable;

public:
    bool CampaignFinished() const { return campaignOver; }
};

}  // namespace Qorlu

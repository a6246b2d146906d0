// SPDX-License-Identifier: GPL-3.0-or-later
// The board's update: dimming and animations, the dispatch on the board's
// mode, the start sequence, the play tick, the end sequence and the menu.

#include "framework/util/math_util.h"
#include "framework/util/random.h"
#include "framework/widgets/button_widget.h"
#include "game/app/board_kind.h"
#include "game/app/game_ids.h"
#include "game/board/celebration.h"
#include "game/board/game_board.h"
#include "game/dialogs/level_dialogs.h"
#include "game/field/board_services.h"
#include "game/field/board_tick.h"

namespace Qorlu {

namespace {

constexpr const char* kDefeatMusic = "sounds/interface/defeat_melody.ogg";
constexpr int kStartBannerSound = kSoundBoilingWater;
constexpr float kWinBannerDelay = 1.5f;
constexpr float kCelebrationDelay = 0.8f;

// The dialog windows that can open over a level: results, options (the
// pause), book, credits and the question before leaving.
constexpr int kDimmingDialogs[] = {kDialogWin,  kDialogLose,    kDialogLoseBoss,     kDialogOptions, kDialogWinBoss,
                                   kDialogBook, kDialogCredits, kDialogSurviveStats, kDialogConfirm};

// While the field slows to a stop, a brick still turning keeps it at this
// crawl until the turn has ended.
constexpr float kTurnCrawl = 0.04f;

}  // namespace

void CGameBoard::Update() {
    CBaseBoard::Update();
    // Before the returns below: a board that is inactive or on its way out
    // stands still, and its bees with it.
    hazards->SettleSounds();
    if (!services.IsActive()) return;
    if (leaving) {
        if (!leftBoard && GetScreenFade().IsIdle()) {
            leftBoard = true;
            services.LoadBoard(kMapPath);
        }
        return;
    }

    const bool playDimmed = boardState == kStateDialogShown || boardState == kStateSpecialSpell ||
                            (boss && boss->DrawnByBoard()) ||
                            (isTutorial && tutorialState == TutorialStage::kEnableSlots);
    bool windowOpen = false;
    for (int id : kDimmingDialogs) windowOpen = windowOpen || services.IsDialogOpen(id);
    dimming.Update(playDimmed, windowOpen);
    // Only a player free to act on a spell is told of it, never through a dialog.
    const bool free = boardState == kStatePlay && dimming.Play() == 0 && dimming.Window() == 0;
    spells->UpdateTip(free);
    field->AnimateBaskets();
    shake.Settle();
    if (boardState != kStateHammerAim) particles.Update(kBoardTick);
    field->UpdateBasketEffects();
    missHint.Update();

    field->UpdateTally(gameSpeed);

    Dispatch();
    spells->SlideHintPanels();
}

void CGameBoard::Dispatch() {
    switch (boardState) {
        case kStateStartHelp: StartSequence(); break;
        case kStateDialogShown:
            if (boss) boss->UpdateInDialog();
            dialogs->DialogTick();
            break;
        case kStatePlay: PlayTick(); break;
        case kStateChangeBasket:
        case kStateRevertTime: spells->UpdateMode(); break;
        case kStateLevelEnd: EndSequence(); break;
        case kStateKeyAim:
            field->Grid().UpdateLocks();
            spells->UpdateMode();
            PlayTick();
            break;
        case kStateHammerAim:
            services.SetCursor(kCursorHammerSpell);
            PlayTick();
            break;
        case kStateMenuClosed: CarryOutMenuCommand(); break;
        case kStateSpecialSpell: spells->UpdateMode(); break;
        default: break;
    }
}

// --- Start ------------------------------------------------------------------------

void CGameBoard::StartSequence() {
    field->UpdateBaskets(gameSpeed, false);
    if (startDelay < kStartWait && !hurried) {
        startDelay += kBoardTick;
        return;
    }
    LevelSettings& settings = level.state.settings;
    if (!settings.startDialog.empty()) {
        const std::string file = settings.startDialog;
        settings.startDialog.clear();
        ShowDialog(file);
        return;
    }
    if (tutorialState == TutorialStage::kNone) {
        if (isTutorial) {
            ShowDialog("data/dialogs/dialog_1.xml");
            tutorialState = TutorialStage::kStarted;
            return;
        }
        if (level.OpensWithIntroduction()) {
            ShowDialog("data/dialogs/dialog_4.xml");
            tutorialState = TutorialStage::kIntroduced;
            return;
        }
    }

    const PanelSlides::Entry entry = slides.SlideIn(hurried);
    if (entry == PanelSlides::Entry::Field || entry == PanelSlides::Entry::Bonus) return;
    sideButtons.Place(slides.Offsets().side, {shake.X(), shake.Y()});
    if (entry == PanelSlides::Entry::In) {
        const float y = IsBossLevel() ? 80.0f : 125.0f;
        PlayEffect("show_panel", 58, y);
        PlayEffect("show_panel", 746, y);
        boardState = kStatePlay;
    }
}

// --- Play ---------------------------------------------------------------------------

bool CGameBoard::AnyResultDialogOpen() const {
    return services.IsDialogOpen(kDialogWin) || services.IsDialogOpen(kDialogWinBoss);
}

void CGameBoard::PlayTick() {
    celebration->Update(
        !AnyResultDialogOpen() &&
        (winBanner->IsStarted() || (field->SpawningStopped() && field->IsEmpty() && winTimer > kCelebrationDelay)));
    if (paused) return;

    LevelSettings& settings = level.state.settings;
    if (IsSurvival() && field->Score() >= settings.points) ApplyMusicCues(level.LoadStep(false));
    startBanner->Update();

    if (settings.startTip) {
        const StartTip tip = *settings.startTip;
        settings.startTip.reset();
        dialogs->ShowStartTip(tip);
    }

    field->UpdateBaskets(gameSpeed, true);
    dialogs->PlayTick();

    shake.Update();
    if (boss) boss->Update(true);

    if (winBanner->IsStarted()) {
        winBanner->Update();
        if (!AnyResultDialogOpen() && (winBanner->IsFinished() || winTimer >= 100)) {
            if (IsBossLevel())
                BossWin();
            else
                LevelWin();
        }
        return;
    }

    playTime += kBoardTick;
    field->UpdateFloatingTexts();

    // A loss still running on an empty field must be seen through here: the
    // field is also empty when the last life goes, and that is no win. A
    // boss level ends through its boss alone, whatever emptied the field.
    if (IsBossLevel() || !field->SpawningStopped() || !field->IsEmpty() || spells->HasFlyingSpells() ||
        field->LossUnderway()) {
        // The boss level's end dialogs, win and loss.
        if (boss && boss->CheckEnd()) return;
        if (!IsBossLevel() && field->Lives() < 0) {
            services.PlayMusic(kDefeatMusic);
            if (IsSurvival())
                SurvivalEnd();
            else
                LevelLose();
            return;
        }
        if (!playStarted) {
            if (!settings.dialogBeforeStartParticles.empty()) {
                const std::string file = settings.dialogBeforeStartParticles;
                settings.dialogBeforeStartParticles.clear();
                ShowDialog(file);
            } else {
                playStarted = true;
                startBanner->Start();
                services.PlaySound(kStartBannerSound);
                if (hurried) startBanner->RequestHide();
            }
        }
        UpdateGameSpeed();
        if (gameSpeed == 0) return;

        spells->FadeInPanel();
        const bool coinPhase = isTutorial && tutorialState == TutorialStage::kCoinsCollected;
        const float factor = coinPhase ? settings.speedMultiplierThenCollectCoins : settings.speedMultiplier;
        field->Step(factor, gameSpeed, slowMotionTimer < kSlowMotionSeconds);
        spells->UpdateSpellFliers();
        spawner->Advance(startBanner->IsFinished(), gameSpeed);
        UpdateBeeWaves();

        // While a spell is aimed only the key's locks move (its own tick).
        field->UpdateBricks(boardState != kStateKeyAim && boardState != kStateHammerAim, gameSpeed);
        // On a boss level the balls meet the boss's line instead of the
        // basket row.
        if (!IsBossLevel())
            field->JudgeBasketRow();
        else if (boss)
            boss->ResolveBalls();
        if (boardState != kStateHammerAim) spells->CarryOutHammerStrikes();
        spells->UpdateSlots();
        spells->PlacePanelButtons(0);
        field->UpdateTubes(gameSpeed);
        field->ExplodeKilledBalls();
        hazards->Update();
        field->UpdateEffectWaves(gameSpeed);
        return;
    }

    winTimer += kBoardTick;
    if (winTimer > kWinBannerDelay && !winBanner->IsStarted()) StartWinBanner();
}

void CGameBoard::UpdateGameSpeed() {
    const bool aiming = boardState == kStateKeyAim || boardState == kStateHammerAim || boardState == kStateSpecialSpell;
    if (slowMotionTimer < kSlowMotionSeconds) {
        services.KeepSlowMotionSound();
        slowMotionTimer += kBoardTick;
        gameSpeed = Approach(gameSpeed, aiming ? 0.0f : 0.5f, 0.01f);
    } else if (isTutorial && tutorialState == TutorialStage::kBrickContact) {
        // The field stops for the brick tip only once every turn has ended:
        // a brick is never left half-turned under the tip.
        gameSpeed = Approach(gameSpeed, field->Grid().AnyTurning() ? kTurnCrawl : 0.0f, 0.02f);
        if (gameSpeed == 0) {
            tutorialState = TutorialStage::kBrickHelp;
            dialogs->ShowSmallDialog(kBrickTipText);
        }
    } else {
        gameSpeed = aiming ? Approach(gameSpeed, 0.0f, 0.02f) : Approach(gameSpeed, 1.0f, 0.01f);
    }
}

bool CGameBoard::FieldStopping() const {
    return gameSpeed == 0 || (isTutorial && tutorialState == TutorialStage::kBrickContact);
}

void CGameBoard::UpdateBeeWaves() {
    const LevelSettings& settings = level.state.settings;
    float& countdown = level.state.flyBeeCountdown;
    if (settings.flyBeeSpawnTime <= 0) return;
    countdown -= gameSpeed * kBoardTick;
    if (countdown > 0 || field->SpawningStopped()) return;
    countdown = settings.flyBeeSpawnTime;
    hazards->StartBees(Rand(100.0f) <= settings.flyBeeCountOneTimeProb ? settings.flyBeeCountOneTime : 1);
}

// --- Dialogs ------------------------------------------------------------------------

void CGameBoard::ShowDialog(const std::string& file) { dialogs->ShowDialog(file); }

// --- Results --------------------------------------------------------------------------

void CGameBoard::StartWinBanner() { winBanner->Start(); }

void CGameBoard::LevelWin() {
    if (result != Result::None) return;
    result = Result::Won;
    paused = true;
    services.PlaySound(kSoundWin);
    // The win dialog records the win and ends the level when it closes.
    if (!services.OpenWinDialog(level.LevelNumber(), field->Score(), Counters(), this)) StartLevelEnd();
}

void CGameBoard::BossWin() {
    if (result != Result::None) return;
    result = Result::Won;
    paused = true;
    services.PlaySound(kSoundWin);
    // The boss win dialog records the completion (no medal, score or awards
    // for a boss level) and ends the level when it closes.
    if (!services.OpenBossWinDialog(level.LevelNumber(), level.state.settings.boss.number, this)) StartLevelEnd();
}

PlayCounters CGameBoard::Counters() const {
    PlayCounters counters;
    const BrickGrid& grid = field->Grid();
    counters.lives = field->Lives();
    counters.iceBroken = grid.IceBroken();
    counters.coinsCollected = field->CoinsCollected();
    counters.locksClosed = grid.CountLocked();
    counters.locksTotal = grid.LockTotal();
    counters.spellsUsed = spells->SpellsCast();
    counters.beesDestroyed = hazards->BeesClicked();
    return counters;
}

void CGameBoard::LevelLose() {
    if (result != Result::None) return;
    result = Result::Lost;
    paused = true;
    if (!(IsBossLevel() ? services.OpenBossLoseDialog(this) : services.OpenLoseDialog(this))) Restart();
}

void CGameBoard::SurvivalEnd() {
    if (result != Result::None) return;
    result = Result::Lost;
    paused = true;
    static const char* const kSizeNames[] = {"big", "medium", "small"};
    const std::string size = kSizeNames[int(Size())];
    if (!services.OpenSurvivalStats(size, field->Score(), int(playTime), this)) StartLevelEnd();
}

void CGameBoard::LeaveToMap() {
    if (leaving) return;
    leaving = true;
    GetScreenFade().StartFadeOut();
}

void CGameBoard::Restart() { services.LoadBoard(path); }

void CGameBoard::StartLevelEnd() { boardState = kStateLevelEnd; }

void CGameBoard::EndSequence() {
    const bool fieldGone = slides.SlideOut();
    sideButtons.Place(slides.Offsets().side, {shake.X(), shake.Y()});
    if (slides.SecondWave()) spells->PlacePanelButtons(slides.Offsets().bonus);
    if (fieldGone) {
        GetScreenFade().StartFadeOut();
        return;
    }
    if (slides.Out() && GetScreenFade().IsIdle() && !leftBoard) FinishLevelEnd();
}

void CGameBoard::FinishLevelEnd() {
    leftBoard = true;
    if (IsSurvival()) {
        services.ShowSurvivalResult(field->Score(), int(playTime));
    } else if (level.EndsCampaign()) {
        services.LoadBoard(kEndStoryPath);
        services.RecordGameFinished();
    } else {
        services.ShowLevelWon(level.LevelNumber(), !wasCompleted);  // advance only on a first win
    }
}

// --- Menu -----------------------------------------------------------------------------

void CGameBoard::OpenMenu() {
    if (boardState == kStateMenuOpen) return;
    services.SetCursor(kCursorPointer);
    services.OpenOptionsDialog(this, IsSurvival());
    stateBeforeMenu = boardState;
    boardState = kStateMenuOpen;
}

void CGameBoard::OnOptionsClosed() {
    if (boardState == kStateMenuOpen) boardState = kStateMenuClosed;
}

bool CGameBoard::ConfirmQuit() {
    if (result != Result::None || leaving) return true;
    services.AskBeforeQuit();
    return false;
}

void CGameBoard::MenuRestart() {
    if (boardState != kStateMenuOpen) return;
    command = Command::RestartGame;
    GetScreenFade().StartFadeOut();
    boardState = kStateMenuClosed;
}

void CGameBoard::MenuToMap() {
    if (boardState != kStateMenuOpen) return;
    if (IsSurvival()) {
        command = Command::EndSurvive;
        startBanner->RequestHide();
    } else {
        command = Command::ToMap;
        GetScreenFade().StartFadeOut();
    }
    boardState = kStateMenuClosed;
}

void CGameBoard::MenuToMainMenu() {
    if (boardState != kStateMenuOpen) return;
    command = Command::ToMainMenu;
    GetScreenFade().StartFadeOut();
    boardState = kStateMenuClosed;
}

void CGameBoard::CarryOutMenuCommand() {
    if (services.IsDialogOpen(kDialogOptions)) return;
    const std::string chosen = command;
    const bool leavesBoard =
        chosen == Command::ToMainMenu || chosen == Command::RestartGame || chosen == Command::ToMap;
    // The board changes once the fade-out the command started is over.
    if (leavesBoard && !GetScreenFade().IsIdle()) return;
    command.clear();
    if (chosen == Command::ToMainMenu) {
        leftBoard = true;
        services.LoadBoard(kMainMenuPath);
    } else if (chosen == Command::RestartGame) {
        leftBoard = true;
        Restart();
    } else if (chosen == Command::ToMap) {
        leftBoard = true;
        services.LoadBoard(kMapPath);
    } else {
        boardState = stateBeforeMenu;
        if (chosen == Command::EndSurvive) SurvivalEnd();
    }
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
// The board's update: dimming and animations, the dispatch on the board's
// mode, the start sequence, the play tick, the end sequence and the menu.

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

// Runs one board update. The base update and the bee sounds run first. Then come the exit and
// leaving checks, the dimming and the animations, and finally Dispatch by boardState.
// StartSequence shows any opening dialogs and then slides the panels in before it sets kStatePlay.
// PlayTick moves the field, spawner, boss, spells and hazards, and watches for a loss or an
// emptied field that leads to the win banner. The menu methods record a command and the state
// before the menu. CarryOutMenuCommand runs that command once the options dialog has closed and
// any fade it started is over.
constexpr const char* kDefeatMusic = "sounds/interface/defeat_melody.ogg";
constexpr int kStartBannerSound = kSoundBoilingWater;
// Seconds after the field is done and empty before the win banner starts. It is longer than
// kCelebrationDelay, so the celebration starts first.
constexpr float kWinBannerDelay = 1.5f;
constexpr float kCelebrationDelay = 0.8f;

// The dialog windows that can open over a level: results, options (the
// pause), book, credits and the question before leaving.
constexpr int kDimmingDialogs[] = {kDialogWin,  kDialogLose,    kDialogLoseBoss,     kDialogOptions, kDialogWinBoss,
                                   kDialogBook, kDialogCredits, kDialogSurviveStats, kDialogConfirm};

}  // namespace

void CGameBoard::Update() {
    CBaseBoard::Update();
    // Before the returns below: a board that is inactive or on its way out
    // stands still, and its bees with it.
    hazards->SettleSounds();
    // An inactive app runs nothing past this point.
    if (!services.IsActive()) return;
    // While leaving, the board only waits for the fade and then loads the map. leftBoard keeps
    // that load to a single call.
    if (leaving) {
        if (!leftBoard && GetScreenFade().IsIdle()) {
            leftBoard = true;
            services.LoadBoard(kMapPath);
        }
        return;
    }

    // Play is dimmed behind a dialog, the special spell's show, a boss the board draws, and the
    // slot lesson.
    const bool playDimmed = boardState == kStateDialogShown || boardState == kStateSpecialSpell ||
                            (boss && boss->DrawnByBoard()) || lesson.At(TutorialStage::kEnableSlots);
    bool windowOpen = false;
    // Any one of the listed dialogs being open dims the window layer.
    for (int id : kDimmingDialogs) windowOpen = windowOpen || services.IsDialogOpen(id);
    dimming.Update(playDimmed, windowOpen);
    // Only a player free to act on a spell is told of it, never through a dialog.
    const bool free = boardState == kStatePlay && dimming.Play() == 0 && dimming.Window() == 0;
    spells->UpdateTip(free);
    field->AnimateBaskets();
    shake.Settle();
    // Particles stand still while the hammer is aimed.
    if (boardState != kStateHammerAim) particles.Update(kBoardTick);
    field->UpdateBasketEffects();
    missHint.Update();

    field->UpdateTally(speed.Value());

    // The hint panels slide after the dispatch on every update, whatever the state.
    Dispatch();
    spells->SlideHintPanels();
}

// States not listed here, such as an open menu, do nothing beyond the shared work in Update.
void CGameBoard::Dispatch() {
    switch (boardState) {
        case kStateStartHelp: StartSequence(); break;
        case kStateDialogShown:
            if (boss) boss->UpdateInDialog();
            dialogs->DialogTick();
            break;
        case kStatePlay: PlayTick(); break;
        case kStateChangeBasket:
        // Changing baskets and revert time run only the spell mode, so the field itself does not
        // move.
        case kStateRevertTime: spells->UpdateMode(); break;
        case kStateLevelEnd: EndSequence(); break;
        // In key aim the locks, the mode and play all run; the speed eases down because aiming
        // counts in UpdateGameSpeed.
        case kStateKeyAim:
            field->Grid().UpdateLocks();
            spells->UpdateMode();
            PlayTick();
            break;
        case kStateHammerAim:
            services.SetCursor(kCursorHammerSpell);
            PlayTick();
            break;
        // Reached after OnOptionsClosed, or after one of the Menu* commands.
        case kStateMenuClosed: CarryOutMenuCommand(); break;
        case kStateSpecialSpell: spells->UpdateMode(); break;
        default: break;
    }
}

// --- Start ------------------------------------------------------------------------

void CGameBoard::StartSequence() {
    // The baskets animate during the start with the second flag false, unlike in PlayTick.
    field->UpdateBaskets(speed.Value(), false);
    // Waits kStartWait seconds, unless the start is hurried.
    if (startDelay < kStartWait && !hurried) {
        startDelay += kBoardTick;
        return;
    }
    LevelSettings& settings = level.state.settings;
    // The start dialog is cleared before it is shown, so it appears once and a later pass goes on
    // to the next step.
    if (!settings.startDialog.empty()) {
        const std::string file = settings.startDialog;
        settings.startDialog.clear();
        dialogs->ShowDialog(file);
        return;
    }
    // The tutorial dialogs show only at stage kNone, and setting the stage keeps them from showing
    // again.
    if (lesson.Stage() == TutorialStage::kNone) {
        if (lesson.IsFirstLevel()) {
            dialogs->ShowDialog("data/dialogs/dialog_1.xml");
            lesson.SetStage(TutorialStage::kStarted);
            return;
        }
        if (level.OpensWithIntroduction()) {
            dialogs->ShowDialog("data/dialogs/dialog_4.xml");
            lesson.SetStage(TutorialStage::kIntroduced);
            return;
        }
    }

    const PanelSlides::Entry entry = slides.SlideIn(hurried);
    // While the field or bonus panels are still sliding in, nothing else happens.
    if (entry == PanelSlides::Entry::Field || entry == PanelSlides::Entry::Bonus) return;
    sideButtons.Place(slides.Offsets().side, {shake.X(), shake.Y()});
    // Once the panels are in, particles burst at both sides (set higher on boss levels) and play
    // begins.
    if (entry == PanelSlides::Entry::In) {
        const float y = IsBossLevel() ? 80.0f : 125.0f;
        CreateParticleSystem(particles, "show_panel", 58, y);
        CreateParticleSystem(particles, "show_panel", 746, y);
        boardState = kStatePlay;
    }
}

// --- Play ---------------------------------------------------------------------------

void CGameBoard::PlayTick() {
    // This runs before the pause check, so it also runs while paused. It is off once the win
    // dialog is open.
    celebration->Update(
        !outcome.WinDialogOpen() &&
        (banners->win.IsStarted() || (field->SpawningStopped() && field->IsEmpty() && winTimer > kCelebrationDelay)));
    if (paused) return;

    LevelSettings& settings = level.state.settings;
    // In survival, once the score reaches settings.points, the level's LoadStep result is applied
    // as music cues.
    if (IsSurvival() && field->Score() >= settings.points) ApplyMusicCues(level.LoadStep(false));
    banners->start.Update();

    // The start tip is copied and reset before it is shown, so it is shown once.
    if (settings.startTip) {
        const StartTip tip = *settings.startTip;
        settings.startTip.reset();
        dialogs->ShowStartTip(tip);
    }

    field->UpdateBaskets(speed.Value(), true);
    dialogs->PlayTick();

    shake.Update();
    if (boss) boss->Update(true);

    if (banners->win.IsStarted()) {
        banners->win.Update();
        // winTimer >= 100 forces the win dialog even if the banner never finishes; WinDialogOpen
        // keeps it from opening twice.
        if (!outcome.WinDialogOpen() && (banners->win.IsFinished() || winTimer >= 100)) {
            if (IsBossLevel())
                outcome.WinBoss();
            else
                outcome.Win(field->Score(), CountPlay(*field, *spells, *hazards));
        }
        // Once the win banner has started, play no longer advances.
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
        // A loss takes lives below zero, not at zero. Survival reports its score and play time
        // instead of losing.
        if (!IsBossLevel() && field->Lives() < 0) {
            services.PlayMusic(kDefeatMusic);
            if (IsSurvival())
                outcome.EndSurvival(field->Score(), int(playTime));
            else
                outcome.Lose();
            return;
        }
        // A dialog set for before the start shows first, once; the start banner comes on a later
        // update. When hurried, the banner is asked to hide at once.
        if (!playStarted) {
            if (!settings.dialogBeforeStartParticles.empty()) {
                const std::string file = settings.dialogBeforeStartParticles;
                settings.dialogBeforeStartParticles.clear();
                dialogs->ShowDialog(file);
            } else {
                playStarted = true;
                banners->start.Start();
                services.PlaySound(kStartBannerSound);
                if (hurried) banners->start.RequestHide();
            }
        }
        UpdateGameSpeed();
        // A stopped field skips all of the play below for this update.
        if (speed.Stopped()) return;

        spells->FadeInPanel();
        const bool coinPhase = lesson.At(TutorialStage::kCoinsCollected);
        // The coin phase of the lesson uses its own speed multiplier.
        const float factor = coinPhase ? settings.speedMultiplierThenCollectCoins : settings.speedMultiplier;
        field->Step(factor, speed.Value(), speed.InSlowMotion());
        spells->UpdateSpellFliers();
        spawner->Advance(banners->start.IsFinished(), speed.Value());
        UpdateBeeWaves();

        // While a spell is aimed only the key's locks move (its own tick).
        field->UpdateBricks(boardState != kStateKeyAim && boardState != kStateHammerAim, speed.Value());
        // On a boss level the balls meet the boss's line instead of the
        // basket row.
        if (!IsBossLevel())
            field->JudgeBasketRow();
        else if (boss)
            boss->ResolveBalls();
        // Queued hammer strikes wait while a hammer is being aimed.
        if (boardState != kStateHammerAim) spells->CarryOutHammerStrikes();
        spells->UpdateSlots();
        spells->PlacePanelButtons(0);
        field->UpdateTubes(speed.Value());
        field->ExplodeKilledBalls();
        hazards->Update();
        field->UpdateEffectWaves(speed.Value());
        return;
    }

    // Reached only on a non-boss level once spawning has stopped and the field is empty, with no
    // flying spells and no loss underway.
    winTimer += kBoardTick;
    // The banner starts once, after kWinBannerDelay seconds of an empty field.
    if (winTimer > kWinBannerDelay && !banners->win.IsStarted()) banners->win.Start();
}

void CGameBoard::UpdateGameSpeed() {
    // The special spell's show counts as aiming, so the field eases to a stop during it.
    const bool aiming = boardState == kStateKeyAim || boardState == kStateHammerAim || boardState == kStateSpecialSpell;
    if (speed.InSlowMotion()) services.KeepSlowMotionSound();
    // The call returns true on the update on which the field stops for the brick lesson; the
    // lesson then moves on and shows the tip.
    if (speed.Update(aiming, lesson.At(TutorialStage::kBrickContact), field->Grid().AnyTurning())) {
        lesson.SetStage(TutorialStage::kBrickHelp);
        dialogs->ShowSmallDialog(kBrickTipText);
    }
}

void CGameBoard::UpdateBeeWaves() {
    const LevelSettings& settings = level.state.settings;
    float& countdown = level.state.flyBeeCountdown;
    // A spawn time of zero or less turns the bee waves off.
    if (settings.flyBeeSpawnTime <= 0) return;
    // The countdown runs with the game speed, so at 0.5 it takes twice as long.
    countdown -= speed.Value() * kBoardTick;
    // Once spawning stops, no more waves start.
    if (countdown > 0 || field->SpawningStopped()) return;
    countdown = settings.flyBeeSpawnTime;
    // A roll of Rand(100.0f) at or below flyBeeCountOneTimeProb sends flyBeeCountOneTime bees;
    // otherwise a single bee comes.
    hazards->StartBees(Rand(100.0f) <= settings.flyBeeCountOneTimeProb ? settings.flyBeeCountOneTime : 1);
}

// --- The ways out ----------------------------------------------------------------------

void CGameBoard::LeaveToMap() {
    // Repeat calls are ignored, so the fade-out starts once.
    if (leaving) return;
    leaving = true;
    GetScreenFade().StartFadeOut();
}

void CGameBoard::Restart() { services.LoadBoard(path); }

void CGameBoard::StartLevelEnd() { boardState = kStateLevelEnd; }

void CGameBoard::EndSequence() {
    // When SlideOut reports the field gone, a fade-out starts and this update ends there.
    const bool fieldGone = slides.SlideOut();
    sideButtons.Place(slides.Offsets().side, {shake.X(), shake.Y()});
    if (slides.SecondWave()) spells->PlacePanelButtons(slides.Offsets().bonus);
    if (fieldGone) {
        GetScreenFade().StartFadeOut();
        return;
    }
    // After the slides are out and the fade is over, the result is handed on once; leftBoard
    // guards against repeats.
    if (slides.Out() && GetScreenFade().IsIdle() && !leftBoard) {
        leftBoard = true;
        outcome.Leave(field->Score(), int(playTime));
    }
}

// --- Menu -----------------------------------------------------------------------------

void CGameBoard::OpenMenu() {
    // Opening twice is ignored, so stateBeforeMenu keeps the state from before the first opening.
    if (boardState == kStateMenuOpen) return;
    services.SetCursor(kCursorPointer);
    services.OpenOptionsDialog(this, IsSurvival());
    stateBeforeMenu = boardState;
    boardState = kStateMenuOpen;
}

void CGameBoard::OnOptionsClosed() {
    // Only an open menu moves to kStateMenuClosed; Dispatch then runs the command.
    if (boardState == kStateMenuOpen) boardState = kStateMenuClosed;
}

bool CGameBoard::ConfirmQuit() {
    // Quitting is allowed at once when the outcome is decided or the board is leaving; otherwise
    // the player is asked and false is returned.
    if (outcome.Decided() || leaving) return true;
    services.AskBeforeQuit();
    return false;
}

void CGameBoard::MenuRestart() {
    if (boardState != kStateMenuOpen) return;
    // Commands that leave the board start their fade-out here; CarryOutMenuCommand waits for it.
    command = Command::RestartGame;
    GetScreenFade().StartFadeOut();
    boardState = kStateMenuClosed;
}

void CGameBoard::MenuToMap() {
    if (boardState != kStateMenuOpen) return;
    // In survival, going to the map ends the run through EndSurvive, without a fade, once the
    // board is back in its previous state.
    if (IsSurvival()) {
        command = Command::EndSurvive;
        banners->start.RequestHide();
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
    // Nothing happens until the options dialog has closed.
    if (services.IsDialogOpen(kDialogOptions)) return;
    // Copied because command is cleared before the branches below.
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
        // Any other command, an empty one included, restores the state from before the menu;
        // EndSurvive then reports the survival result.
        boardState = stateBeforeMenu;
        if (chosen == Command::EndSurvive) outcome.EndSurvival(field->Score(), int(playTime));
    }
}

}  // namespace Qorlu

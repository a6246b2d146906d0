// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board on which a level is played: the board's modes with their
// update, the start and end sequences, banners, buttons, dimming, the ways
// out of the level, the drawing order and the player's input.
//
// It coordinates: the field (world, bricks, balls, baskets and the tally)
// is one object below it that it steps and draws and that tells it what
// happened through FieldEvents; the spells (game/spells), the hazards, the
// in-level dialogs and the boss are modules of their own (game/hazards,
// game/dialogs, game/bosses), each owned through one member and seeing the
// board only through its host adapter beside this file. The spawner, the
// panels' slides and their texts are parts of their own too.

#include <memory>
#include <string>
#include <vector>

#include "framework/widgets/listeners.h"
#include "game/app/base_board.h"
#include "game/app/dialog_actions.h"
#include "game/board/dimming.h"
#include "game/board/game_speed.h"
#include "game/board/lesson_progress.h"
#include "game/board/level_banners.h"
#include "game/board/level_outcome.h"
#include "game/board/missed_ball_hint.h"
#include "game/board/panel_slides.h"
#include "game/board/screen_shake.h"
#include "game/board/side_buttons.h"
#include "game/bosses/base_boss.h"
#include "game/field/ball_spawner.h"
#include "game/field/board_state.h"
#include "game/field/field.h"
#include "game/field/field_frame.h"
#include "game/hazards/hazards.h"
#include "game/levels/level_model.h"
#include "game/spells/level_spells.h"

namespace Qorlu {

class BoardServices;
class Celebration;
class CLevelDialogs;
class FieldEvents;
class PanelTexts;

class CGameBoard : public CBaseBoard, public OptionsDialogActions, public ResultDialogActions {
public:
    static constexpr float kStartWait = 2.0f;
    // The brick tip of the first level.
    static constexpr int kBrickTipText = 70;

    // services: the running application's, or a test's or tool's own.
    // A player's own level (origin Player) is never taken for a campaign
    // level, whatever its path.
    CGameBoard(const std::string& path, BoardServices& services, LevelOrigin origin = LevelOrigin::Game);
    ~CGameBoard() override;

    // --- Widget and board slots -------------------------------------------------
    void InitBoard() override;
    void OnOptionsClosed() override;
    bool ConfirmQuit() override;
    void Update() override;
    void Draw(Graphics* g) override;
    void DrawOverlay(Graphics* g) override;
    void OnAttached(WidgetManager* m) override;
    void OnDetached(WidgetManager* m) override;
    void OnKeyDown(int key) override;
    using Widget::OnMouseDown;
    void OnMouseDown(int x, int y, int clickCode) override;
    void OnButtonRelease(int id) override;
    void OnKeyUp(int key) override;
    void WriteState(JsonWriter& json) const override;

    // --- Operations the spells, dialogs and result screens call -------------------
    void SetPaused(bool on) override { paused = on; }
    void LeaveToMap() override;
    void Restart() override;
    void StartLevelEnd() override;
    // The play state's update; the brick tip also runs it while it closes.
    void PlayTick();
    // Spawning stops and the win melody plays: the level is won once the
    // field is empty.
    void FinishLevel();
    void SetBoardState(BoardState state) { boardState = state; }

    // --- Spells ---------------------------------------------------------------------
    LevelSpells& Spells() { return *spells; }
    const LevelSpells& Spells() const { return *spells; }

    // --- Menu actions (the in-level options dialog) ----------------------------------
    void MenuRestart() override;
    void MenuToMap() override;
    void MenuToMainMenu() override;

    // --- State, for the other parts of the level and for tests ----------------------
    BoardState State() const { return boardState; }
    bool IsPaused() const { return paused; }
    bool IsLeaving() const { return leaving; }
    bool IsWon() const { return outcome.Won(); }
    bool IsLost() const { return outcome.Lost(); }
    bool IsSurvival() const { return level.state.settings.survive; }
    bool IsBossLevel() const { return level.state.settings.boss.HasBoss(); }
    // Seconds of play so far (a player's level keeps its best time).
    float PlayTime() const { return playTime; }
    BoardSize Size() const { return level.state.settings.boardSize; }
    const LevelModel& Level() const { return level; }
    LevelModel& Level() { return level; }
    // The balls, bricks, baskets and tally of the level.
    Field& GetField() { return *field; }
    const Field& GetField() const { return *field; }
    CBaseBoss* Boss() { return boss.get(); }
    const CBaseBoss* Boss() const { return boss.get(); }
    BallSpawner& Spawner() { return *spawner; }
    GameSpeed& Speed() { return speed; }
    const GameSpeed& Speed() const { return speed; }
    LevelOutcome& Outcome() { return outcome; }
    float WinTimer() const { return winTimer; }
    // How dark the play lies under the level's own dialogs and shows, and
    // how dark everything of the level lies under a dialog window over it.
    const Dimming& Dims() const { return dimming; }
    ScreenShake& Shake() { return shake; }
    const PanelSlide& Panels() const { return slides.Offsets(); }
    LessonProgress& Lesson() { return lesson; }
    const LessonProgress& Lesson() const { return lesson; }
    const CLevelDialogs& Dialogs() const { return *dialogs; }
    // The tutorial's miss hint: its opacity 0..1.
    float MissHint() const { return missHint.Alpha(); }
    CHazards& Hazards() { return *hazards; }
    const CHazards& Hazards() const { return *hazards; }

    LevelBanners& Banners() { return *banners; }
    const LevelBanners& Banners() const { return *banners; }

private:
    // What the field tells the board (game_board_field_events.cpp).
    class FieldEventsOfBoard;

    // Construction.
    void LoadPictures();

    // Update.
    void Dispatch();
    void StartSequence();
    // The field's speed for this update, with the first level's brick tip
    // when the field has come to rest for it.
    void UpdateGameSpeed();
    void UpdateBeeWaves();
    void ApplyMusicCues(const MusicCues& cues);
    void EndSequence();
    void CarryOutMenuCommand();
    void OpenMenu();

    // Drawing.
    void DrawPlay(Graphics* g);
    void DrawFrame(Graphics* g);

    // The boss with its panel and the words on its plank.
    void DrawBoss(Graphics* g);

    BoardServices& services;
    LevelModel level;
    MusicCues musicCues;
    // The field hears the board through fieldEvents, which outlives it.
    std::unique_ptr<FieldEvents> fieldEvents;
    // Declared before everything that holds bodies of its world or balls on
    // it (the bonus slots, the boss, the hazards), so it outlives them.
    std::unique_ptr<Field> field;
    LessonProgress lesson;
    LevelOutcome outcome;

    BoardState boardState = kStateStartHelp;
    BoardState stateBeforeMenu = kStatePlay;
    // The in-level dialogs, the level-1 script and the hint panels.
    std::unique_ptr<CLevelDialogs> dialogs;
    bool paused = false;
    bool leaving = false;
    bool leftBoard = false;
    GameSpeed speed;
    float playTime = 0;
    float winTimer = 0;
    float startDelay = 0;
    bool hurried = false;  // a click during the entry: no more waiting, play at once
    PanelSlides slides;
    SideButtons sideButtons;
    ScreenShake shake;
    Dimming dimming;
    MissedBallHint missHint;
    bool playStarted = false;
    bool winMelodyStarted = false;
    bool debugShapes = false;
    std::unique_ptr<Celebration> celebration;

    std::unique_ptr<BallSpawner> spawner;
    // On a boss level; it sees the board through its own adapter.
    std::unique_ptr<CBaseBoss> boss;

    std::unique_ptr<LevelBanners> banners;

    // The slots' ledges are bodies of the world: declared after it, destroyed first.
    std::unique_ptr<LevelSpells> spells;
    std::unique_ptr<CHazards> hazards;

    // Pictures, loaded with the board.
    Image* backdrop = nullptr;
    std::unique_ptr<PanelTexts> panelTexts;
    std::vector<FramePart> staticFrame, slidingFrame;
};

}  // namespace Qorlu

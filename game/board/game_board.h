// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board on which a level is played: the level's physics world, balls,
// baskets, score and lives, the board's modes with their update, the start
// and end sequences, and the ways out of the level.
//
// It coordinates: bricks and locks and banners are parts of the field below
// it; the spells (game/spells), the hazards, the in-level dialogs and the
// boss are modules of their own (game/hazards, game/dialogs, game/bosses),
// each owned through one member, reached through one forwarding call per
// hook, and seeing the board only through its host adapter beside this file.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/widgets/listeners.h"
#include "game/app/base_board.h"
#include "game/app/dialog_actions.h"
#include "game/board/board_phases.h"
#include "game/bosses/base_boss.h"
#include "game/field/ball.h"
#include "game/field/banner.h"
#include "game/field/basket.h"
#include "game/field/basket_row.h"
#include "game/field/board_state.h"
#include "game/field/brick.h"
#include "game/field/brick_grid.h"
#include "game/field/field_frame.h"
#include "game/field/floating_text.h"
#include "game/field/stall_watcher.h"
#include "game/field/tube.h"
#include "game/field/tutorial_stage.h"
#include "game/hazards/hazards.h"
#include "game/levels/level_model.h"
#include "game/particles/effect_wave.h"
#include "game/physics/physics_listener.h"
#include "game/profiles/awards.h"
#include "game/spells/level_spells.h"

namespace Qorlu {

class BoardServices;
class ButtonWidget;
class CLevelDialogs;
class PhysBody;
class PhysWorld;

class CGameBoard : public CBaseBoard,
                   public PhysicsListener,
                   public BallHost,
                   public BrickHost,
                   public OptionsDialogActions,
                   public ResultDialogActions {
public:
    static constexpr int kMenuButtonId = 10;
    static constexpr int kBookButtonId = 11;
    static constexpr float kPanelStep = 3.0f;
    static constexpr float kStartWait = 2.0f;
    static constexpr float kDimStep = 2.3f;
    static constexpr float kDimMax = 110.0f;
    static constexpr float kSlowMotionSeconds = 10.0f;
    static constexpr int kStartLives = 3;
    // The brick tip of the first level.
    static constexpr int kBrickTipText = 70;

    // services: the running application's, or a test's or tool's own.
    CGameBoard(const std::string& path, BoardServices& services);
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

    // --- Physics --------------------------------------------------------------
    void DrawShape(const BodyRef& shape, Graphics* g) override;
    void OnContact(const ContactInfo& contact) override;
    void AfterStep() override;

    // --- Balls ----------------------------------------------------------------
    float CollectTargetX(const std::string& colour) override;
    void FlipBrickByMagnet(int brickIndex) override;
    // The kind of the next spawn; empty for none.
    std::string NextBallKind();
    void SpawnBall();
    void UpdateBalls(bool slowMotion);
    Ball* FindBall(const PhysBody* body) const;

    // --- Bricks -----------------------------------------------------------------
    void OnIceBroken(int brick) override;
    void AddEffectWave(const EffectWave& wave) override { effectWaves.push_back(wave); }
    BrickGrid& Grid() { return *grid; }

    // --- Baskets, score and lives -------------------------------------------------
    void JudgeBasketRow();
    void OnBallCollected(Ball& ball, bool playSound, int factor);
    void OnBallLost(Ball& ball, bool inBasket);
    bool IsLevelComplete() const;
    void OnBallsMeet(Ball& a, Ball& b);
    // A live ball hit the lock of the grid brick with that index.
    void OnBallTouchesLock(Ball& ball, int brickIndex);
    void UpdateLives();
    void AddFloatingText(float x, float y, const std::wstring& text, float startTime = 0.0f);

    // --- Operations the spells, dialogs and result screens call -------------------
    void ShowDialog(const std::string& file);
    void ShowSmallDialog(int textId);
    void SetPaused(bool on) override { paused = on; }
    void LeaveToMap() override;
    void Restart() override;
    void StartLevelEnd() override;
    // The level is lost (the boss lose dialog on a boss level).
    void LevelLose();
    // What the win dialog grades the play by.
    PlayCounters Counters() const;
    void StartWinBanner();
    // The play state's update; the brick tip also runs it while it closes.
    void PlayTick();
    // Spawning stops and the win melody plays: the level is won once the
    // field is empty.
    void FinishLevel();
    void StartSlowMotion() { slowMotionTimer = 0; }
    float SlowMotionTimer() const { return slowMotionTimer; }
    void SetBoardState(BoardState state) { boardState = state; }
    // Starts one of the two screen shakes (bombs, bosses).
    void StartShake(int which);

    // --- Spells ---------------------------------------------------------------------
    LevelSpells& Spells() { return *spells; }
    const LevelSpells& Spells() const { return *spells; }
    void OnLockOpenSettled(int brick) override;
    // The ball at that place in Balls() gives way to `fresh` (the rewind of
    // revert_time drops the balls again).
    void ReplaceBall(size_t index, std::unique_ptr<Ball> fresh);

    // --- Menu actions (the in-level options dialog) ----------------------------------
    void MenuRestart() override;
    void MenuToMap() override;
    void MenuToMainMenu() override;

    // --- State, for the other parts of the level and for tests ----------------------
    BoardState State() const { return boardState; }
    bool IsPaused() const { return paused; }
    bool IsLeaving() const { return leaving; }
    bool IsWon() const { return result == Result::Won; }
    bool IsLost() const { return result == Result::Lost; }
    bool IsSurvival() const { return level.state.settings.survive; }
    bool IsBossLevel() const { return level.state.settings.boss.HasBoss(); }
    bool IsTutorialLevel() const { return isTutorial; }
    BoardSize Size() const { return level.state.settings.boardSize; }
    const LevelModel& Level() const { return level; }
    LevelModel& Level() { return level; }
    PhysWorld& World() { return *world; }
    const std::vector<std::unique_ptr<Ball>>& Balls() const { return balls; }
    void DeleteBall(size_t index);
    int BossBallsLeft() const { return bossBallsLeft; }
    bool HasEffectWaves() const { return !effectWaves.empty(); }
    const CBaseBoss* Boss() const { return boss.get(); }
    Ball* AddBall(float x, float y, const std::string& kind);
    const std::map<std::string, std::unique_ptr<Basket>>& Baskets() const { return baskets; }
    BasketRow& Row() { return row; }
    const std::vector<Tube>& Tubes() const { return tubes; }
    const StallWatcher& Stalls() const { return stalls; }
    const std::vector<FloatingText>& FloatingTexts() const { return floatingTexts; }
    int Collected(const std::string& kind) const;
    int Score() const { return score; }
    void AddScore(int points) { score += points; }
    int Lives() const { return lives; }
    int CoinsInRow() const { return coinsInRow; }
    int CoinsCollected() const { return coinsCollected; }
    int SpawnCount() const { return spawnCount; }
    bool SpawningStopped() const { return spawningStopped; }
    float GetGameSpeed() const { return gameSpeed; }
    float PlayTime() const { return playTime; }
    float WinTimer() const { return winTimer; }
    // How dark the play lies under the level's own dialogs and shows, and
    // how dark everything of the level lies under a dialog window over it.
    float Dim() const { return dim; }
    float WindowDim() const { return windowDim; }
    float DecLifePhase() const { return lifeFlashes.lost; }
    float IncLifePhase() const { return lifeFlashes.gained; }
    float ShakeX() const { return shakeX; }
    float ShakeY() const { return shakeY; }
    const PanelSlide& Panels() const { return panels; }
    TutorialStage TutorialState() const { return tutorialState; }
    const CLevelDialogs& Dialogs() const { return *dialogs; }
    void SetTutorialState(TutorialStage stage) { tutorialState = stage; }
    // The tutorial's miss hint: its opacity 0..1.
    float MissHint() const { return missHintAlpha; }
    // Level 3's bee hint shows until a bee is clicked.
    bool LevelThreeFlag() const { return levelThreeFlag; }
    void ClearLevelThreeFlag() { levelThreeFlag = false; }
    CHazards& Hazards() { return *hazards; }
    const CHazards& Hazards() const { return *hazards; }

    const Banner& StartBanner() const { return *startBanner; }
    const Banner& WinBanner() const { return *winBanner; }

private:
    friend class SpellHostAdapter;
    enum class Result { None, Won, Lost };

    // Construction.
    void BuildWorld();
    void BuildBaskets();
    void LoadPictures();

    // Update.
    void UpdateDimming();
    void UpdateMissHint();
    void Dispatch();
    void StartSequence();
    void PlaceSideButtons(float offset);
    void Celebrate();
    void UpdateGameSpeed();
    // The field is stopped, or slowing to a stop (the first level's brick
    // tip).
    bool FieldStopping() const;
    void AdvanceSpawnTimer();
    void UpdateBeeWaves();
    void ExplodeKilledBalls();
    void UpdateFloatingTexts();
    bool LossUnderway() const;
    void ApplyMusicCues(const MusicCues& cues);
    void ShowTutorialReminder();
    void LoseLife(float x, float y);
    void StartEffectWave(float x, float y, const std::string& kind);
    void EndSequence();
    void CarryOutMenuCommand();
    void LevelWin();
    void BossWin();
    void SurvivalEnd();
    void FinishLevelEnd();
    void OpenMenu();
    bool AnyResultDialogOpen() const;

    // Spawning.
    std::string SpecialKind(std::string kind);
    void DropAtPoints(const std::string& kind, int count, bool usesBossBalls);
    bool SpawnBlocked() const;
    float SpawnInterval() const;

    // Drawing.
    void DrawPlay(Graphics* g);
    void DrawBaskets(Graphics* g);
    void DrawSidePanelTexts(Graphics* g);
    void DrawFrame(Graphics* g);
    BallDrawContext MakeBallDrawContext() const;

    // Helpers.
    void PlayEffect(const std::string& name, float x, float y);
    bool FieldIsEmpty() const { return balls.empty(); }

    // --- The brick grid ------------------------------------------------------------
    void BuildBrickGrid();
    bool HasBrick(int index) const { return grid && index >= 0 && index < grid->Count(); }
    FieldPoint BrickPosition(int index) const;
    void DrawBricks(Graphics* g, float offset);

    // --- Hooks: hazards (ice, fog, bees) -----------------------------------------
    void StartBees(int count) { hazards->StartBees(count); }
    // A click on a flying bee; true when one took it.
    bool ClickBee(int x, int y) { return hazards->ClickBee(x, y); }
    void IceBurst(float x, float y, bool hammered) { hazards->IceBurst(x, y, hammered); }
    void FogBurst(float x, float y) { hazards->FogBurst(x, y); }
    void UpdateHazards() { hazards->Update(); }
    void SettleHazardSounds() { hazards->SettleSounds(); }
    void DrawHazards(Graphics* g) { hazards->Draw(*g, shakeX, shakeY); }

    // --- Hooks: the boss ------------------------------------------------------------
    void UpdateBoss() {
        if (boss) boss->Update(true);
    }
    void UpdateBossInDialog() {
        if (boss) boss->UpdateInDialog();
    }
    // The boss level's end dialogs, win and loss; true when the tick stops.
    bool BossChecks() { return boss && boss->CheckEnd(); }
    // Balls at the boss line instead of the basket row.
    void BossBottomRules() {
        if (boss) boss->ResolveBalls();
    }
    bool BossWantsDim() const { return boss && boss->DrawnByBoard(); }
    // The last boss holds the spawner once it is beaten.
    bool BossIsBusy() const { return boss && boss->HoldsSpawner(); }
    // The developer's instant win: the boss takes hits until it dies; false
    // without a living boss.
    bool DefeatBossAtOnce() { return boss && boss->DefeatAtOnce(); }
    void DrawBoss(Graphics* g);

    BoardServices& services;
    LevelModel level;
    MusicCues musicCues;
    std::unique_ptr<PhysWorld> world;
    // Holds bodies of the world, so it is destroyed before it.
    std::unique_ptr<BrickGrid> grid;
    // Frees balls that came to rest above the basket row.
    StallWatcher stalls{services};
    bool isTutorial = false;
    bool wasCompleted = false;
    bool levelThreeFlag = false;

    BoardState boardState = kStateStartHelp;
    BoardState stateBeforeMenu = kStatePlay;
    // The in-level dialogs, the level-1 script and the hint panels.
    std::unique_ptr<CLevelDialogs> dialogs;
    bool paused = false;
    bool leaving = false;
    bool leftBoard = false;
    Result result = Result::None;
    float gameSpeed = 1.0f;
    float slowMotionTimer = kTimerIdle;
    float playTime = 0;
    float winTimer = 0;
    float startDelay = 0;
    bool hurried = false;  // a click during the entry: no more waiting, play at once
    PanelSlide panels{350.0f, 350.0f, -600.0f};
    StartSlides startSlides;
    EndSlides endSlides;
    float shakeTimers[2] = {kTimerIdle, kTimerIdle};
    float shakeX = 0, shakeY = 0;
    float displayedScore = 0;
    float dim = 0;
    float windowDim = 0;
    TutorialStage tutorialState = TutorialStage::kNone;
    int tutorialCoinCalls = 0;
    bool dialogSevenShown = false;
    float missHintTimer = kTimerIdle;
    float missHintAlpha = 0;
    bool playStarted = false;
    bool saluteRunning = false;
    bool winMelodyStarted = false;
    bool debugShapes = false;
    float fireworkTimer = 0;

    std::vector<std::unique_ptr<Ball>> balls;
    // Contacts arrive many times per sub-step; a scan of every ball for each
    // of them showed in profiles. Entries may outlive a removed body, so a
    // lookup confirms the ball still owns it.
    std::unordered_map<const PhysBody*, Ball*> ballsByBody;
    std::vector<FieldPoint> dropPoints;
    std::vector<Tube> tubes;
    int spawnCount = 0;
    int bossBallsLeft = 0;

    BasketRow row;
    std::map<std::string, std::unique_ptr<Basket>> baskets;
    std::map<std::string, int> collectedCount;
    int score = 0;
    int lives = kStartLives;
    int coinsInRow = 0;
    int coinsCollected = 0;
    LifeFlashes lifeFlashes;
    bool spawningStopped = false;
    bool fieldClearedOnLastLife = false;
    std::vector<FloatingText> floatingTexts;
    std::vector<EffectWave> effectWaves;
    // On a boss level; it sees the board through its own adapter.
    std::unique_ptr<CBaseBoss> boss;

    std::vector<std::unique_ptr<ParticleSystem>> redSmoke;
    std::vector<std::unique_ptr<ParticleSystem>> fires;

    std::unique_ptr<Banner> startBanner;
    std::unique_ptr<Banner> winBanner;

    // The slots' ledges are bodies of the world: declared after it, destroyed first.
    std::unique_ptr<LevelSpells> spells;
    std::unique_ptr<CHazards> hazards;
    std::unique_ptr<ButtonWidget> menuButton;
    std::unique_ptr<ButtonWidget> bookButton;

    // Pictures, loaded with the board.
    Image* backdrop = nullptr;
    Image* lostLifeText = nullptr;
    FrameList incLifeFrames, decLifeFrames, incCoinFrames;
    std::vector<FramePart> staticFrame, slidingFrame;
};

// The process-wide countdown between the balls that vanish when the last
// life is lost; it keeps its value from one level to the next.
float& VanishTimer();

}  // namespace Qorlu

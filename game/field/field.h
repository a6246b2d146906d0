// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The field of a level: the physics world with its walls, the brick grid
// with its locks and ice, the balls with their drop points and tubes, the
// basket row with its baskets, and the tally of the play (balls collected,
// score, lives, coins), with the floating texts and effect waves over it.
//
// A field is built from a level model, stepped, drawn and hit-tested on its
// own. It answers the world's contacts, the balls' and the bricks' calls
// itself and tells the level what happened through FieldEvents.
//
// The level's play tick steps it in this order (other parts of the level
// go in between): Step, UpdateBricks, JudgeBasketRow (or the boss's rules),
// UpdateTubes, ExplodeKilledBalls, UpdateEffectWaves.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/field/ball.h"
#include "game/field/basket.h"
#include "game/field/basket_row.h"
#include "game/field/brick.h"
#include "game/field/brick_grid.h"
#include "game/field/floating_text.h"
#include "game/field/life_flashes.h"
#include "game/field/stall_watcher.h"
#include "game/field/tube.h"
#include "game/particles/effect_wave.h"
#include "game/physics/physics_listener.h"

namespace Qorlu {

class BoardServices;
class FieldEvents;
class JsonWriter;
class LevelModel;
class ParticleManager;
class PhysWorld;

// How the field lies on the screen this frame.
struct FieldDrawContext {
    float slide = 0;  // the game field's slide as the level opens and ends
    float shakeX = 0, shakeY = 0;
    bool stillBaskets = false;  // the baskets hold still while one is being moved
    bool keyAim = false;        // the key spell is aimed: locks light up under the mouse
};

class Field : public PhysicsListener, public BallHost, public BrickHost {
public:
    static constexpr int kStartLives = 3;

    // level: read (board size, settings) and its spawn counters kept by the
    // level. addLedges puts bodies of the level's own (the bonus slots'
    // ledges) into the world after its walls and before the bricks: the
    // world reports contacts in the order its bodies joined it.
    Field(LevelModel& level, BoardServices& services, ParticleManager& particles, FieldEvents& events,
          const std::function<void(PhysWorld&)>& addLedges = {});
    ~Field() override;
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    // --- The play tick's steps ------------------------------------------------------
    // The world steps by speedFactor * gameSpeed, then every ball moves.
    void Step(float speedFactor, float gameSpeed, bool slowMotion);
    // bricksTurn: false while a spell is aimed (only the key's locks move).
    void UpdateBricks(bool bricksTurn, float gameSpeed);
    // Balls below the row line go into their basket, a wrong one or beside.
    void JudgeBasketRow();
    void UpdateTubes(float gameSpeed);
    void ExplodeKilledBalls();
    void UpdateEffectWaves(float gameSpeed);
    void UpdateFloatingTexts();

    // --- Every update of the level ---------------------------------------------------
    void AnimateBaskets();
    // The smoke and fire under the baskets.
    void UpdateBasketEffects();
    // inPlay: the baskets fill to what was collected (before play, empty).
    void UpdateBaskets(float gameSpeed, bool inPlay);
    // Lives gained and lost with their animations, the coin flash and the
    // score shown on the panel.
    void UpdateTally(float gameSpeed);
    // Lives alone: a life gained or lost, and on the last one the balls
    // vanishing one by one until the field is empty.
    void UpdateLives(float gameSpeed);

    // --- Drawing: the level puts its own layers in between ----------------------------
    // Balls lying on the field, then the baskets.
    void DrawUnderLedges(Graphics* g, const FieldDrawContext& view);
    // Tubes, bricks with their stall marks, balls flying and their trails.
    void DrawOverLedges(Graphics* g, const FieldDrawContext& view);
    void DrawEffectWaves(Graphics* g, const FieldDrawContext& view) const;
    void DrawFloatingTexts(Graphics* g, const FieldDrawContext& view) const;

    // --- The player's click ------------------------------------------------------------
    // Offered to the bricks; true when one took it.
    bool ClickBrick(float x, float y);

    // --- Balls ----------------------------------------------------------------------------
    Ball* AddBall(float x, float y, const std::string& kind);
    // Balls of one drop fall from different points; usesBossBalls: each
    // takes one of the boss level's balls, and the drop stops without.
    void DropAtPoints(const std::string& kind, int count, bool usesBossBalls);
    // A fresh ball of the same kind at (x, y), falling from rest, takes the
    // place of the ball at index and keeps its magnet and fuses.
    void RenewBall(size_t index, float x, float y);
    void DeleteBall(size_t index);
    Ball* FindBall(const PhysBody* body) const;
    const std::vector<std::unique_ptr<Ball>>& Balls() const { return balls; }
    bool IsEmpty() const { return balls.empty(); }
    const std::vector<FieldPoint>& DropPoints() const { return dropPoints; }
    void RestartTube(int point);
    const std::vector<Tube>& Tubes() const { return tubes; }
    int BossBallsLeft() const { return bossBallsLeft; }

    // --- Baskets and the tally ------------------------------------------------------------
    void CollectBall(Ball& ball, bool playSound, int factor);
    // A ball missed; inBasket: it fell into a wrong basket.
    void LoseBall(Ball& ball, bool inBasket);
    void LoseLife(float x, float y);
    void OnBallsMeet(Ball& a, Ball& b);
    // A live ball hit the lock of the grid brick with that index.
    void OnBallTouchesLock(Ball& ball, int brickIndex);
    bool IsLevelComplete() const;
    // The last life is going, or a lost life's animation still runs (never
    // on a boss level, which ends through its boss).
    bool LossUnderway() const;
    int Collected(const std::string& kind) const;
    int Score() const { return score; }
    float DisplayedScore() const { return displayedScore; }
    void AddScore(int points) { score += points; }
    int Lives() const { return lives; }
    int CoinsInRow() const { return coinsInRow; }
    int CoinsCollected() const { return coinsCollected; }
    // The lesson counts coins afresh.
    void ForgetCoins();
    const LifeFlashes& Flashes() const { return lifeFlashes; }
    bool SpawningStopped() const { return spawningStopped; }
    void StopSpawning() { spawningStopped = true; }
    const std::map<std::string, std::unique_ptr<Basket>>& Baskets() const { return baskets; }
    BasketRow& Row() { return row; }
    const BasketRow& Row() const { return row; }

    // --- Texts and effects over the field ---------------------------------------------
    void AddFloatingText(float x, float y, const std::wstring& text, float startTime = 0.0f);
    const std::vector<FloatingText>& FloatingTexts() const { return floatingTexts; }
    void StartEffectWave(float x, float y, const std::string& kind);
    void AddEffectWave(const EffectWave& wave) override { effectWaves.push_back(wave); }
    bool HasEffectWaves() const { return !effectWaves.empty(); }

    // --- Parts --------------------------------------------------------------------------
    PhysWorld& World() { return *world; }
    BrickGrid& Grid() { return *grid; }
    const BrickGrid& Grid() const { return *grid; }
    const StallWatcher& Stalls() const { return stalls; }

    // The state dump: the balls; and the baskets, the row, the bricks and
    // the stalls (one after the other in the level's object).
    void WriteBalls(JsonWriter& json) const;
    void WriteRowAndBricks(JsonWriter& json) const;

    // --- The world, the balls and the bricks call these ---------------------------------
    void DrawShape(const BodyRef& shape, Graphics* g) override;
    void OnContact(const ContactInfo& contact) override;
    void AfterStep() override;
    float CollectTargetX(const std::string& colour) override;
    void FlipBrickByMagnet(int brickIndex) override;
    void OnIceBroken(int brick) override;
    void OnLockOpenSettled(int brick) override;

private:
    void BuildWorld();
    void BuildBaskets();
    bool IsBossLevel() const;
    bool HasBrick(int index) const { return grid && index >= 0 && index < grid->Count(); }
    FieldPoint BrickPosition(int index) const;
    void PlayEffect(const std::string& name, float x, float y);
    BallDrawContext MakeBallDrawContext(const FieldDrawContext& view) const;
    void DrawBaskets(Graphics* g, const FieldDrawContext& view);

    LevelModel& level;
    BoardServices& services;
    ParticleManager& particles;
    FieldEvents& events;

    std::unique_ptr<PhysWorld> world;
    // Holds bodies of the world, so it is destroyed before it.
    std::unique_ptr<BrickGrid> grid;
    // Frees balls that came to rest above the basket row.
    StallWatcher stalls;

    std::vector<std::unique_ptr<Ball>> balls;
    // Contacts arrive many times per sub-step; a scan of every ball for each
    // of them showed in profiles. Entries may outlive a removed body, so a
    // lookup confirms the ball still owns it.
    std::unordered_map<const PhysBody*, Ball*> ballsByBody;
    std::vector<FieldPoint> dropPoints;
    std::vector<Tube> tubes;
    int bossBallsLeft = 0;

    BasketRow row;
    std::map<std::string, std::unique_ptr<Basket>> baskets;
    std::map<std::string, int> collectedCount;
    int score = 0;
    float displayedScore = 0;
    int lives = kStartLives;
    int coinsInRow = 0;
    int coinsCollected = 0;
    LifeFlashes lifeFlashes;
    bool spawningStopped = false;
    bool fieldClearedOnLastLife = false;

    std::vector<FloatingText> floatingTexts;
    std::vector<EffectWave> effectWaves;
    // Smoke and fire under the baskets, drawn with them.
    std::vector<std::unique_ptr<ParticleSystem>> redSmoke;
    std::vector<std::unique_ptr<ParticleSystem>> fires;
    Image* lostLifeText = nullptr;
};

// The process-wide countdown between the balls that vanish when the last
// life is lost; it keeps its value from one level to the next.
float& VanishTimer();

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The boss of a boss level: it walks between two corners at the bottom of
// the field, bombs that fall onto it take its hit points, and the level is
// won once it has been dead a little while and lost when the bombs run out
// first. Each boss of the roster derives from CBaseBoss and gives its own
// states, walk and abilities; the rules of the balls at the boss line, the
// health bar, the voices, the slow-down and the end of the level are here.

#include <memory>
#include <string>

#include "game/bosses/boss_host.h"
#include "game/particles/frame_list.h"

namespace Qorlu {

class Graphics;
class Image;
class JsonWriter;

class CBaseBoss {
public:
    // The base frame lists, by the state that shows them.
    enum BaseAnim {
        kWalkLeft = 0,
        kWalkRight = 1,
        kTurnLeft = 4,
        kTurnRight = 5,
        kHitLeft = 6,
        kHitRight = 7,
        kEndLeft = 8,
        kEndRight = 9,
        // Bosses that stand once beaten (the fish, the hive's driver), with
        // lists of their own; a boss that never stands may number states of
        // its own from 10 (the casters' spells do).
        kStandLeft = 10,
        kStandRight = 11,
    };
    static constexpr float kTick = 0.01f;
    static constexpr float kFrameRate = 25.0f;
    static constexpr float kStep = 0.28f;
    static constexpr float kStartX = 400.0f;
    static constexpr int kStartY = 441;
    static constexpr float kDefaultHitPoints = 25.0f;
    // Game texts: the floating cheers of a hit, the one of a hit on a dead boss.
    static constexpr int kFirstHitText = 90, kLastHitText = 94, kDeadHitText = 97;

    CBaseBoss(int number, float speedMult, BossHost& host);
    virtual ~CBaseBoss() = default;
    CBaseBoss(const CBaseBoss&) = delete;
    // The boss owns the host it was made with (the board's adapter).
    void KeepHost(std::unique_ptr<BossHost> owned) { ownedHost = std::move(owned); }
    CBaseBoss& operator=(const CBaseBoss&) = delete;

    // One tick; active is false while an in-level dialog is open. True when
    // the boss is dead.
    virtual bool Update(bool active);
    // While an in-level dialog is open; only the flying boss animates then.
    virtual void UpdateInDialog() {}
    virtual void Draw(Graphics& g) = 0;
    // A health ball reached the boss.
    virtual void Heal() {}
    // Bombs miss a shielded boss, and its hit line is higher.
    virtual bool IsShielded() const { return false; }
    virtual void DrawHealth(Graphics& g, float x, float y);
    // A ball passed below the watch line.
    virtual void SeeBall(const BossBall& ball) { (void)ball; }
    // The boss leaving the field asks for the dimmed board.
    virtual bool DrawnByBoard() const { return false; }
    // A bomb hit the boss.
    virtual void Hit() = 0;
    virtual void SetHP(float value);
    virtual bool IsDead() const { return hp <= 0; }
    float DeathTime() const { return deathTime; }
    float GetHP() const { return hp; }
    float MaxHP() const { return maxHp; }
    // The "freeze" spell; only the walking boss minds it.
    virtual void Freeze() {}
    virtual bool IsFrozen() const { return false; }
    // Back to the start, as when the level restarts.
    virtual void Reset();
    virtual void SetPosY(int value);
    virtual void SetMoveSpeedMult(float value) { moveSpeedMult = value; }
    virtual void SetLeftCorner(int value) { leftCorner = value; }
    virtual void SetRightCorner(int value) { rightCorner = value; }
    virtual bool IsLeaving() const { return false; }
    // The spawner waits while this is true.
    virtual bool HoldsSpawner() const { return false; }

    float X() const { return x; }
    float Y() const { return y; }
    int Number() const { return number; }
    int Anim() const { return anim; }
    bool IsWon() const { return won; }
    float SlowFactor() const { return slowFactor; }
    void SetSpellInterval(float seconds) { spellInterval = spellCountdown = seconds; }
    // The "slowmoboss" spell.
    void RestartSlowTimer() { slowTimer = 0; }
    bool ContainsX(float px) const { return x + float(extentLeft) <= px && px <= x + float(extentRight); }
    int ExtentLeft() const { return extentLeft; }
    int ExtentRight() const { return extentRight; }
    // The win melody starts.
    void Win();

    // The height past which a ball's centre meets the boss.
    float BallLineY() const;

    // --- What the level asks of its boss every play tick --------------------------
    // Bombs and health balls that reached the boss line hit, heal or miss.
    void ResolveBalls();
    // The end of the level: the boss's own end dialogs, the win and the
    // loss. True when the tick stops here.
    bool CheckEnd();
    // The developer's instant win: hits until the boss dies; false when it
    // was dead already.
    bool DefeatAtOnce();
    // The boss, then its health bar and the bottle of the balls left.
    void DrawWithPanel(Graphics& g);
    void WriteState(JsonWriter& json) const;

protected:
    // The level's hit lines lie this far below or above their usual place.
    float LineBase() const;
    // The list the current state shows; null for none.
    virtual const FrameList* ListFor(int state) const;
    // Before the level is won: boss 7's dialogs. True when one opened.
    virtual bool OpenEndDialog() { return false; }
    // How long the boss lies dead before the level is won.
    virtual float WinDelay() const { return 2.0f; }
    // The death timer runs (the hive waits for its explosions).
    virtual bool DeathTimerRuns() const { return true; }
    // Faces left in this state.
    virtual bool FacesLeft() const;

    void SetAnim(int state);
    // The frame advances by rate frames per second for one tick; true when
    // the current list came to its end, where it wraps to 0, or holds its
    // last frame when hold is set.
    bool AdvanceFrame(float rate, bool hold);
    // One walking step; true when the corner is reached (x stops on it).
    bool StepLeft(float step);
    bool StepRight(float step);
    // The common walk: a step towards the corner and a turn there, then on
    // as below. False for a state that is the boss's own.
    bool CommonWalk(bool ended, float step);
    // After a turn or a hit the walk goes on the way the boss now faces.
    // False for any other state.
    bool WalkOnAfterTurnOrHit(bool ended);
    // At the end of the end animation the boss stands, facing as it fell.
    // False for any state but the end.
    bool StandAfterEnd(bool ended);
    void UpdateSlowDown();
    // The common hit: one hit point; the end or hit state by the facing.
    void CommonHit();
    Image* CurrentFrame() const;
    // img with its top-left corner at (px, py), shaken with the field.
    void DrawPicture(Graphics& g, Image* img, float px, float py, int alpha = 255, bool additive = false) const;
    // pattern below the boss's folder (or a full "images/..." path),
    // formatted with the boss number then the frame number: frames 1 to
    // 150, up to the first missing one, or every one there is.
    FrameList LoadList(const std::string& pattern, bool stopAtGap = true) const;
    std::string Folder() const;

    BossHost& host;
    const int number;
    float x = kStartX, y = float(kStartY);
    float frame = 0;
    int anim = 0;
    float slowTimer = 100.0f;
    float slowFactor = 1.0f;
    float hp = kDefaultHitPoints, maxHp = kDefaultHitPoints;
    float deathTime = 0;
    float spellCountdown = 25.0f, spellInterval = 25.0f;
    float speedMult = 1.0f, moveSpeedMult = 1.0f;
    int posY = kStartY;
    int leftCorner = 200, rightCorner = 530;
    bool won = false;
    int extentLeft = -5, extentRight = 85;
    bool startVoicePlayed = false, deathVoicePlayed = false;
    // walk left, walk right, hit left, hit right, turn left, turn right,
    // end left, end right.
    FrameList walkLeft, walkRight, hitLeft, hitRight, turnLeft, turnRight, endLeft, endRight;

private:
    std::unique_ptr<BossHost> ownedHost;
    bool levelWon = false;
};

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Nothing on the field waits for ever on a ball or coin that has come to
// rest above the basket row: on the upper tip of a brick, on a ledge of the
// wall or in a pocket. What frees it is a rule a player sees and learns:
//
//   resting kHintAfter s   the brick it lies on or leans against pulses:
//                          a click on that brick frees it;
//   resting kActAfter s    that brick turns by itself, as if clicked.
//
// A ball with no brick it could turn beside it (on a ledge, in a pocket,
// beside a brick that is locked or iced), or one still resting after its
// brick has turned, pulses itself instead and then gets a nudge towards the
// middle of the field.
//
// A ball rests while it keeps within kStillReach of where it stopped, or
// creeps away from there slower than kCreepSpeed. Rest counts in field time (the game speed scales it), so slow motion
// does not hurry the rule and a stopped field does not run it at all.
//
//   board play tick (field moving)   Update(balls, grid, rowLine, middleX, gameSpeed)
//   drawing, after the bricks        Draw(g, grid, context)
//   the level's state                WriteState(json)

#include <memory>
#include <string>
#include <vector>

#include "game/field/brick.h"

namespace Qorlu {

class Ball;
class BoardServices;
class BrickGrid;
class Graphics;
class JsonWriter;

class StallWatcher {
public:
    // Chosen by watching newcomers' balls stall: after two seconds a
    // waiting player has noticed that nothing moves and looks for why, and
    // the pulse shows where; three more seconds leave time to try the click
    // before the brick does it alone, without a minute lost.
    static constexpr float kHintAfter = 2.0f;
    static constexpr float kActAfter = 5.0f;
    static constexpr float kStillReach = 3.0f;
    // A ball wedged beside a ledge may creep by a pixel now and then: one
    // slower than this over the last reach is still resting.
    static constexpr float kCreepSpeed = 3.0f;
    // A ball this far from where a remedy last reached it has got free:
    // the next stall starts over with its brick.
    static constexpr float kFreedReach = 40.0f;
    // A brick counts as under or beside a ball when the gap between the
    // ball and the bar is at most this.
    static constexpr float kTouchGap = 6.0f;
    // The nudge: a push sideways towards the middle and a little up, in the
    // physics' impulse units (a ball weighs 7).
    static constexpr float kNudgeSide = 1400.0f;
    static constexpr float kNudgeUp = 1000.0f;

    // What frees a resting ball when its time is up.
    enum class Remedy { TurnBrick, Nudge };

    struct Rest {
        // Only to know the ball again at the next update: the board may
        // delete it before then, so it is never followed.
        const Ball* ball = nullptr;
        std::string kind;
        float x = 0, y = 0;   // where it stopped
        float seconds = 0;    // resting since then, in field time
        float sinceStop = 0;  // time since it stopped at x, y
        int brick = -1;       // the brick that pulses, for TurnBrick
        int acts = 0;         // remedies applied while it stayed near actX, actY
        float actX = 0, actY = 0;
        Remedy remedy = Remedy::Nudge;
        bool Hinting() const { return seconds >= kHintAfter; }
    };

    explicit StallWatcher(BoardServices& services) : services(services) {}

    void Update(const std::vector<std::unique_ptr<Ball>>& balls, BrickGrid& grid, float rowLine, float middleX,
                float gameSpeed);
    void Draw(Graphics* g, const BrickGrid& grid, const BrickDrawContext& dc) const;
    void WriteState(JsonWriter& json) const;

    // Balls now at rest, in the order of the board's list.
    const std::vector<Rest>& Rests() const { return rests; }
    // Bricks turned and balls nudged since the level began.
    int BricksTurned() const { return bricksTurned; }
    int Nudges() const { return nudges; }

private:
    static bool Watched(const Ball& ball, float rowLine);
    // The brick nearest the ball among those it lies on or leans against
    // that a click would turn now; -1 for none.
    static int BrickToTurn(const Ball& ball, const BrickGrid& grid);
    void ChooseRemedy(Rest& rest, const Ball& ball, const BrickGrid& grid) const;
    void Act(Rest& rest, Ball& ball, BrickGrid& grid, float middleX);
    // 0..1, once per pulse period.
    float Beat() const;
    int PulseAlpha(const Rest& rest) const;

    BoardServices& services;
    std::vector<Rest> rests;
    // Where an update gathers the rests it finds before they take the place
    // of the last ones: the two lists swap and keep their room, so that
    // updates allocate nothing once the field has held its most balls.
    std::vector<Rest> next;
    // Runs while the field moves: the pulses beat with play.
    float clock = 0;
    int bricksTurned = 0;
    int nudges = 0;
};

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An automatic player: watches the field and answers with mouse clicks, at
// a pace a quick human could keep. Each ball is given a way through the
// bricks to a basket of its colour (a coin to any basket, a key to a lock
// or a basket), the lowest ball first, so that later balls neither meet it
// on a brick nor need a brick turned under it; the bricks whose first ball
// needs them turned are clicked, the most urgent first. Spells in the
// panel are cast when they pay: a collection when its colour crowds the
// field or a ball of it is lost anyway, the key on a lock, the hammer on
// ice, slow motion on a crowded field.
//
// A bee that carries a ball off, or is about to grab one, is clicked
// before anything else: the ball would cost a life.
// On a boss level the bombs are steered to land on the boss where it will
// be when they get there, health balls away from it, and the spells against
// the boss are cast as soon as they are in the panel (autoplay_boss.cpp).
//
// A ball that has not moved for a while is wedged (against the tip of a
// wall ledge, say): the brick beside it is turned to tip it out, its ice
// clicked away first when it is frozen.
//
// It sees only what FieldView shows, so the same views give the same clicks.

#include <optional>
#include <string>
#include <vector>

#include "ball_paths.h"
#include "field_view.h"

namespace Qorlu {

struct AutoplayClick {
    int x = 0;
    int y = 0;
};

// How well the player plays: how fast it clicks and how many of the
// falling balls it looks after at once (the others fall as the bricks
// stand). The expert is the quickest a human could be; the casual player
// and the novice stand for newcomers, the novice minding one ball at a
// time and slow to click. The newcomer has the novice's hands and has
// never seen the game: it does not know that a click on a brick frees a
// wedged ball (it leaves such a ball alone), and on the first level it
// does only what the lesson on screen asks for.
struct AutoplaySkill {
    long clickGapMs = 300;
    int ballsWatched = 1000;
    // False for a player who leaves the balls to fall as they will and
    // casts nothing, clicking only to free a wedged ball.
    bool aims = true;
    bool freesWedged = true;
    bool followsLessons = false;

    static AutoplaySkill Expert() { return {}; }
    static AutoplaySkill Casual() { return {900, 2}; }
    static AutoplaySkill Novice() { return {1500, 1}; }
    static AutoplaySkill Newcomer() { return {1500, 1, true, false, true}; }
    static AutoplaySkill Idle() { return {1500, 0, false}; }
};

class Autoplayer {
public:
    // A ball that stays this long within a few pixels is stuck.
    static constexpr long kStuckMs = 2500;

    explicit Autoplayer(AutoplaySkill skill = AutoplaySkill::Expert()) : skill(skill) {}

    // The click to make now, if any.
    std::optional<AutoplayClick> Decide(const FieldView& view);

    // Seconds a ball now takes from one row of bricks to the next, as
    // watched so far.
    float RowSeconds() const { return kLatticeStep / descent; }

private:
    struct Plan {
        // One per ball of the view: its way through the grid, or none for a
        // ball that cannot reach a place it is welcome.
        std::vector<std::optional<BallPath>> paths;
        PathRules rules;
    };

    // A ball seen from one look to the next, and since when it has not
    // moved.
    struct Watched {
        BallSeen ball;
        float stillX = 0, stillY = 0;
        long stillSinceMs = 0;
        // Turns tried on it: each try takes the next brick around it, so a
        // ball held between two bricks is not rocked by the same one forever.
        int tries = 0;
    };

    void Watch(const FieldView& view);
    // Whether the ball of the view at that index has not moved for kStuckMs.
    bool IsWedged(size_t ball, long nowMs) const;
    // autoplay_bees.cpp
    static std::optional<AutoplayClick> SwatBee(const FieldView& view);
    std::optional<AutoplayClick> FreeStuckBall(const FieldView& view);
    Plan PlanBalls(const FieldView& view) const;
    std::optional<AutoplayClick> CastSpell(const FieldView& view, const Plan& plan) const;
    std::optional<AutoplayClick> AimSpell(const FieldView& view) const;
    std::optional<AutoplayClick> TurnBrick(const FieldView& view, const Plan& plan) const;

    // Boss levels (autoplay_boss.cpp).
    // Where the boss has been seen walking, and where it turned.
    struct BossTrack {
        float centre = 0;
        float speed = 0;  // px per second, + to the right
        int heading = 0;  // the last way it walked, through turns and hits
        float leftTurn = -1e9f, rightTurn = 1e9f;
        long seenMs = -1;
    };
    void WatchBoss(const FieldView& view);
    // Where the middle of the boss will be in `seconds`.
    float BossCentreIn(float seconds) const;
    PathGoal BossGoal(const FieldView& view, const BallSeen& ball) const;
    std::optional<AutoplayClick> CastBossSpell(const FieldView& view, const Plan& plan) const;

    AutoplaySkill skill;
    // Pixels per second a free ball sinks, averaged over what was seen.
    float descent = 40.0f;
    long lastClickMs = -1000000;
    long lastSeenMs = -1;
    std::vector<Watched> watched;
    BossTrack bossTrack;
};

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a ball falling through the brick grid goes. The grid is staggered:
// a brick sends a ball off its lower end onto the brick of the next row on
// that side, half a column over and half a row down; past the last brick of
// its lane the ball drops straight to the basket row. A brick with a lock
// stops the ball, and beside the outermost columns there is only the wall.

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "field_view.h"

namespace Qorlu {

// The grid's step: a ball leaving a brick meets the next one this far to
// the side and this far down.
inline constexpr float kLatticeStep = 40.0f;

class BrickLattice {
public:
    explicit BrickLattice(const std::vector<BrickSeen>& bricks);

    // The brick centred at this grid point; -1 when there is none.
    int At(float x, float y) const;
    // The first brick a ball at (x, y) still has to pass: the one it rests
    // on or the nearest below it in its lane; -1 when it has passed them all.
    int Ahead(float x, float y) const;
    // The brick below `brick` on `side` (+1 right, -1 left); -1 at the grid's
    // edge and past its last row.
    int Next(int brick, int side) const;
    // Whether any brick lies below this one on either side: the last row
    // has none, a brick at the edge has one.
    bool InLastRow(int brick) const;

private:
    static std::pair<long, long> Key(float x, float y);

    const std::vector<BrickSeen>& bricks;
    std::map<std::pair<long, long>, int> byPoint;
    float lowestRow = 0;
};

// How one ball gets through the grid: the brick met at each step, the side
// it leaves it by and when it gets there (seconds from now).
struct PathStep {
    int brick = -1;
    int side = 1;
    float arrival = 0;
};

struct BallPath {
    enum class End { Row, Lock, Wall };
    std::vector<PathStep> steps;
    End end = End::Row;
    // Row: the x at which the ball reaches the basket row. Lock: the
    // brick whose lock it strikes.
    float endX = 0;
    int lockBrick = -1;
    // Bricks that must be turned for the ball to take this path.
    int turns = 0;
};

// Another ball's passage over a brick, on a given side, at a given time.
struct BrickUse {
    int side = 1;
    float arrival = 0;
};

struct PathRules {
    // Seconds a ball takes from one row of bricks to the next.
    float rowSeconds = 1.0f;
    // A brick clicked later than this before a ball meets it is still
    // turning when the ball lands: it may go either way.
    float turnLead = 0.6f;
    // Two balls on the same brick closer in time than this touch.
    float meetGap = 1.1f;
    // Other balls' passages, one list per brick; empty for none.
    std::vector<std::vector<BrickUse>> uses;
};

// What an end costs the ball, in the same units as kTurnCost per brick to
// turn: lower is better, negative is unacceptable.
using PathGoal = std::function<int(const BallPath&)>;
inline constexpr int kTurnCost = 10;

// The cheapest path (turns and end together) that the goal accepts and the
// other balls' passages allow; none when there is no such path.
std::optional<BallPath> BestPath(const BrickLattice& lattice, const std::vector<BrickSeen>& bricks,
                                 const BallSeen& ball, const PathRules& rules, const PathGoal& goal);

// The path the ball takes if nobody clicks.
BallPath NaturalPath(const BrickLattice& lattice, const std::vector<BrickSeen>& bricks, const BallSeen& ball,
                     float rowSeconds);

}  // namespace Qorlu

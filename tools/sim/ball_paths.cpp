// SPDX-License-Identifier: GPL-3.0-or-later
#include "ball_paths.h"

#include <cmath>
#include <limits>

namespace Qorlu {

namespace {

// A ball resting on a bar has its centre this far above the bar's centre
// line (radius 12 on a 45-degree slope).
constexpr float kRestHeight = 17.0f;
// A ball within this of a brick's centre, sideways, meets the brick.
constexpr float kLaneReach = 30.0f;
// A ball this far past a brick's centre towards its lower end rolls off
// whatever the brick does now.
constexpr float kCommitted = 4.0f;
// A ball may sit this far below a bar's centre while still on its lower end.
constexpr float kBelowCentre = 4.0f;

float Arrival(const BrickSeen& brick, const BallSeen& ball, float rowSeconds) {
    const float pxPerSecond = kLatticeStep / rowSeconds;
    return std::max(0.0f, brick.y - kRestHeight - ball.y) / pxPerSecond;
}

// The ball has passed the middle of the brick it is on, or the brick is
// iced: the first step can only follow the brick.
bool FirstSideFixed(const BrickSeen& brick, const BallSeen& ball) {
    const bool past = !brick.turning && float(brick.slope) * (ball.x - brick.x) > kCommitted &&
                      ball.y > brick.y - 2 * kRestHeight - kBelowCentre;
    return brick.iced || past;
}

struct Search {
    const BrickLattice& lattice;
    const std::vector<BrickSeen>& bricks;
    const PathRules& rules;
    const PathGoal& goal;

    BallPath current;
    std::optional<BallPath> best;
    int bestCost = 0;

    // Whether passing `brick` on `side` at `arrival` keeps clear of the
    // other balls: never on a brick together, and time to turn it between
    // two balls that leave it by different sides.
    bool Clear(int brick, int side, float arrival) const {
        if (size_t(brick) >= rules.uses.size()) return true;
        for (const BrickUse& use : rules.uses[size_t(brick)]) {
            const float gap = std::fabs(use.arrival - arrival);
            if (gap < rules.meetGap) return false;
            if (use.side != side && gap < rules.rowSeconds + rules.turnLead) return false;
        }
        return true;
    }

    // The first use of the brick decides how it must stand when its first
    // ball arrives; a turn for that ball needs the lead.
    bool TurnInTime(int brick, int side, float arrival) const {
        const BrickSeen& b = bricks[size_t(brick)];
        if (side == b.slope) return true;
        if (b.iced) return false;
        if (size_t(brick) < rules.uses.size())
            for (const BrickUse& use : rules.uses[size_t(brick)])
                if (use.arrival < arrival) return true;  // turned after that ball has gone by
        return arrival >= rules.turnLead;
    }

    void Finish(BallPath::End end, float endX, int lockBrick) {
        current.end = end;
        current.endX = endX;
        current.lockBrick = lockBrick;
        const int worth = goal(current);
        if (worth < 0) return;
        const int cost = current.turns * kTurnCost + worth;
        if (!best || cost < bestCost) {
            best = current;
            bestCost = cost;
        }
    }

    void Step(int brick, float arrival, bool sideFixed) {
        const BrickSeen& b = bricks[size_t(brick)];
        if (b.locked) {
            Finish(BallPath::End::Lock, b.x, brick);
            return;
        }
        for (int side : {b.slope, -b.slope}) {
            if (sideFixed && side != b.slope) continue;
            if (!Clear(brick, side, arrival) || !TurnInTime(brick, side, arrival)) continue;
            const int turn = side != b.slope ? 1 : 0;
            if (best && (current.turns + turn) * kTurnCost > bestCost) continue;  // cannot beat what is found
            current.steps.push_back({brick, side, arrival});
            current.turns += turn;
            const int next = lattice.Next(brick, side);
            if (next >= 0)
                Step(next, arrival + rules.rowSeconds, bricks[size_t(next)].iced);
            else if (lattice.InLastRow(brick))
                Finish(BallPath::End::Row, b.x + float(side) * kLatticeStep, -1);
            else
                Finish(BallPath::End::Wall, b.x + float(side) * kLatticeStep, -1);
            current.turns -= turn;
            current.steps.pop_back();
        }
    }
};

}  // namespace

BrickLattice::BrickLattice(const std::vector<BrickSeen>& bricks) : bricks(bricks) {
    lowestRow = -std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < bricks.size(); ++i) {
        byPoint[Key(bricks[i].x, bricks[i].y)] = int(i);
        lowestRow = std::max(lowestRow, bricks[i].y);
    }
}

std::pair<long, long> BrickLattice::Key(float x, float y) { return {std::lround(x / 2), std::lround(y / 2)}; }

int BrickLattice::At(float x, float y) const {
    const auto found = byPoint.find(Key(x, y));
    return found == byPoint.end() ? -1 : found->second;
}

int BrickLattice::Ahead(float x, float y) const {
    int ahead = -1;
    for (size_t i = 0; i < bricks.size(); ++i) {
        const BrickSeen& b = bricks[i];
        if (std::fabs(b.x - x) > kLaneReach || b.y + kBelowCentre < y) continue;
        if (ahead < 0 || b.y < bricks[size_t(ahead)].y) ahead = int(i);
    }
    return ahead;
}

int BrickLattice::Next(int brick, int side) const {
    const BrickSeen& b = bricks[size_t(brick)];
    return At(b.x + float(side) * kLatticeStep, b.y + kLatticeStep);
}

bool BrickLattice::InLastRow(int brick) const { return bricks[size_t(brick)].y >= lowestRow - 1.0f; }

std::optional<BallPath> BestPath(const BrickLattice& lattice, const std::vector<BrickSeen>& bricks,
                                 const BallSeen& ball, const PathRules& rules, const PathGoal& goal) {
    const int first = lattice.Ahead(ball.x, ball.y);
    Search search{lattice, bricks, rules, goal, {}, std::nullopt, 0};
    if (first < 0) {
        search.Finish(BallPath::End::Row, ball.x, -1);
        return search.best;
    }
    const BrickSeen& b = bricks[size_t(first)];
    search.Step(first, Arrival(b, ball, rules.rowSeconds), FirstSideFixed(b, ball));
    return search.best;
}

BallPath NaturalPath(const BrickLattice& lattice, const std::vector<BrickSeen>& bricks, const BallSeen& ball,
                     float rowSeconds) {
    BallPath path;
    int brick = lattice.Ahead(ball.x, ball.y);
    if (brick < 0) {
        path.endX = ball.x;
        return path;
    }
    float arrival = Arrival(bricks[size_t(brick)], ball, rowSeconds);
    while (brick >= 0) {
        const BrickSeen& b = bricks[size_t(brick)];
        if (b.locked) {
            path.end = BallPath::End::Lock;
            path.endX = b.x;
            path.lockBrick = brick;
            return path;
        }
        path.steps.push_back({brick, b.slope, arrival});
        const int next = lattice.Next(brick, b.slope);
        if (next < 0) {
            path.end = lattice.InLastRow(brick) ? BallPath::End::Row : BallPath::End::Wall;
            path.endX = b.x + float(b.slope) * kLatticeStep;
        }
        brick = next;
        arrival += rowSeconds;
    }
    return path;
}

}  // namespace Qorlu

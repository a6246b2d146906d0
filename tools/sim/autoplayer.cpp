// SPDX-License-Identifier: GPL-3.0-or-later
#include "autoplayer.h"

#include "autoplay_dialogs.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Qorlu {

namespace {

constexpr const char* kColours[] = {"red", "green", "blue", "yellow"};

// A ball seen again is the one of its kind nearest to where it was.
constexpr float kSameBallReach = 25.0f;
// Each sighting of a sinking ball moves the average descent this much of
// the way; a few seconds of play settle it.
constexpr float kDescentWeight = 0.02f;
constexpr float kMinDescent = 10.0f, kMaxDescent = 200.0f;
// A ball that keeps within this of where it stopped has not moved.
constexpr float kStillReach = 3.0f;
// A stuck ball is tipped out by the brick it rests on or leans against.
constexpr float kStuckBrickReach = 45.0f;

// What ends cost, in turns of a brick (kTurnCost each).
constexpr int kWelcome = 0;
constexpr int kKeyToBasket = 15;  // a key does more good opening a lock
constexpr int kCoinBesideRow = 15;
constexpr int kRefused = -1;

bool IsColour(const std::string& kind) {
    return std::find(std::begin(kColours), std::end(kColours), kind) != std::end(kColours);
}

// Balls that the bricks can guide somewhere useful.
bool IsGuided(const BallSeen& ball) {
    return !ball.steered && (IsColour(ball.kind) || ball.kind == "bonus" || ball.kind == "key" || ball.kind == "bomb" ||
                             ball.kind == "health");
}

// The colour of the basket whose inside holds x; empty beside the row.
std::string BasketAt(const FieldView& view, float x) {
    for (size_t i = 0; i < view.basketOrder.size() && i < view.basketLeft.size(); ++i)
        if (x > view.basketLeft[i] && x < view.basketLeft[i] + view.basketWidth) return view.basketOrder[i];
    return {};
}

PathGoal GoalFor(const FieldView& view, const std::string& kind) {
    return [&view, kind](const BallPath& path) {
        const bool intoRow = path.end == BallPath::End::Row;
        const std::string basket = intoRow ? BasketAt(view, path.endX) : std::string();
        if (kind == "bonus") {
            if (LessonWantsCoinsInPockets(view)) return path.end == BallPath::End::Wall ? kWelcome : kRefused;
            if (!basket.empty()) return kWelcome;
            return path.end == BallPath::End::Lock ? kRefused : kCoinBesideRow;
        }
        if (kind == "key") {
            if (path.end == BallPath::End::Lock) return kWelcome;
            return basket.empty() ? kRefused : kKeyToBasket;
        }
        return basket == kind ? kWelcome : kRefused;
    };
}

void Claim(PathRules& rules, const BallPath& path) {
    for (const PathStep& step : path.steps) rules.uses[size_t(step.brick)].push_back({step.side, step.arrival});
}

int CountFree(const FieldView& view, const std::string& kind) {
    return int(std::count_if(view.balls.begin(), view.balls.end(),
                             [&](const BallSeen& b) { return !b.steered && b.kind == kind; }));
}

}  // namespace

std::optional<AutoplayClick> Autoplayer::Decide(const FieldView& view) {
    Watch(view);
    WatchBoss(view);
    if (view.dialog) {
        const auto answer = view.timeMs - lastClickMs < skill.clickGapMs ? std::nullopt : AnswerDialog(*view.dialog);
        if (answer) lastClickMs = view.timeMs;
        return answer;
    }
    if (view.mode == FieldView::Mode::Waiting || view.timeMs - lastClickMs < skill.clickGapMs) return std::nullopt;

    std::optional<AutoplayClick> click = AimSpell(view);
    if (!click && view.mode == FieldView::Mode::Play) click = SwatBee(view);
    if (!click && view.mode == FieldView::Mode::Play && skill.freesWedged) click = FreeStuckBall(view);
    if (!click && view.mode == FieldView::Mode::Play && skill.aims) {
        const Plan plan = PlanBalls(view);
        const bool mayCast = !skill.followsLessons || LessonIsOver(view) || LessonAsksForSpell(view);
        if (mayCast) click = view.boss ? CastBossSpell(view, plan) : CastSpell(view, plan);
        if (!click && (!skill.followsLessons || LessonAsksForBricks(view))) click = TurnBrick(view, plan);
    }
    if (click) lastClickMs = view.timeMs;
    return click;
}

void Autoplayer::Watch(const FieldView& view) {
    const float dt = float(view.timeMs - lastSeenMs) / 1000.0f;
    std::vector<Watched> now;
    for (const BallSeen& ball : view.balls) {
        Watched seen{ball, ball.x, ball.y, view.timeMs};
        const Watched* before = nullptr;
        float nearest = kSameBallReach;
        for (const Watched& old : watched) {
            const float d = std::hypot(old.ball.x - ball.x, old.ball.y - ball.y);
            if (old.ball.kind == ball.kind && old.ball.steered == ball.steered && d < nearest) {
                nearest = d;
                before = &old;
            }
        }
        if (before) {
            if (std::hypot(before->stillX - ball.x, before->stillY - ball.y) < kStillReach) {
                seen.stillX = before->stillX;
                seen.stillY = before->stillY;
                seen.stillSinceMs = before->stillSinceMs;
                seen.tries = before->tries;
            }
            if (IsGuided(ball) && dt > 0) {
                const float sample = (ball.y - before->ball.y) / dt;
                descent = std::clamp(descent + kDescentWeight * (sample - descent), kMinDescent, kMaxDescent);
            }
        }
        now.push_back(seen);
    }
    watched = std::move(now);
    lastSeenMs = view.timeMs;
}

bool Autoplayer::IsWedged(size_t ball, long nowMs) const {
    return ball < watched.size() && nowMs - watched[ball].stillSinceMs >= kStuckMs;
}

std::optional<AutoplayClick> Autoplayer::FreeStuckBall(const FieldView& view) {
    for (Watched& w : watched) {
        if (w.ball.steered || view.timeMs - w.stillSinceMs < kStuckMs) continue;
        // The bricks near the ball that a click can turn or crack, nearest
        // first; each try takes the next.
        std::vector<std::pair<float, const BrickSeen*>> near;
        for (const BrickSeen& b : view.bricks) {
            const float d = std::hypot(b.x - w.ball.x, b.y - w.ball.y);
            if (!b.locked && !b.turning && d < kStuckBrickReach) near.emplace_back(d, &b);
        }
        if (near.empty()) continue;
        std::sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        const BrickSeen* nearest = near[size_t(w.tries++) % near.size()].second;
        // Ice takes a click after each; a turn must be given time to
        // tip the ball out before it is undone.
        w.stillSinceMs = nearest->iced ? view.timeMs - kStuckMs : view.timeMs;
        return AutoplayClick{int(std::lround(nearest->x)), int(std::lround(nearest->y))};
    }
    return std::nullopt;
}

Autoplayer::Plan Autoplayer::PlanBalls(const FieldView& view) const {
    Plan plan;
    plan.paths.resize(view.balls.size());
    plan.rules.rowSeconds = RowSeconds();
    plan.rules.uses.resize(view.bricks.size());
    const BrickLattice lattice(view.bricks);

    // The ball nearest the baskets has the least time left: it goes first,
    // and every later ball plans around it.
    std::vector<size_t> order(view.balls.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return view.balls[a].y > view.balls[b].y; });

    int watching = 0;
    for (size_t i : order) {
        const BallSeen& ball = view.balls[i];
        if (ball.steered) continue;
        // A player who does not know what frees a wedged ball gives up on it.
        if (!skill.freesWedged && IsWedged(i, view.timeMs)) continue;
        if (!IsGuided(ball) || watching++ >= skill.ballsWatched) {
            Claim(plan.rules, NaturalPath(lattice, view.bricks, ball, plan.rules.rowSeconds));
            continue;
        }
        const PathGoal goal = view.boss ? BossGoal(view, ball) : GoalFor(view, ball.kind);
        std::optional<BallPath> path = BestPath(lattice, view.bricks, ball, plan.rules, goal);
        if (!path) {
            // Crowded: a way of its own still beats none, at the risk of a
            // meeting the lower balls might yet avoid.
            PathRules alone = plan.rules;
            alone.uses.assign(view.bricks.size(), {});
            path = BestPath(lattice, view.bricks, ball, alone, goal);
        }
        Claim(plan.rules, path ? *path : NaturalPath(lattice, view.bricks, ball, plan.rules.rowSeconds));
        plan.paths[i] = std::move(path);
    }
    return plan;
}

std::optional<AutoplayClick> Autoplayer::CastSpell(const FieldView& view, const Plan& plan) const {
    int freeColour = 0;
    std::vector<std::string> lost;
    for (size_t i = 0; i < view.balls.size(); ++i) {
        const BallSeen& ball = view.balls[i];
        if (ball.steered || !IsColour(ball.kind)) continue;
        ++freeColour;
        if (!plan.paths[i]) lost.push_back(ball.kind);
    }
    const bool anyLocked =
        std::any_of(view.bricks.begin(), view.bricks.end(), [](const BrickSeen& b) { return b.locked; });
    const bool anyIced =
        std::any_of(view.bricks.begin(), view.bricks.end(), [](const BrickSeen& b) { return b.iced && !b.locked; });

    for (const PanelSpellSeen& spell : view.panel) {
        bool worth = false;
        if (spell.name == "collect_all") {
            worth = freeColour >= 3 || !lost.empty();
        } else if (spell.name.rfind("collect_", 0) == 0) {
            const std::string colour = spell.name.substr(8);
            const int count = CountFree(view, colour);
            worth = count >= 2 || std::find(lost.begin(), lost.end(), colour) != lost.end();
        } else if (spell.name == "slowmo") {
            worth = freeColour >= 3;
        } else if (spell.name == "key") {
            worth = anyLocked;
        } else if (spell.name == "hammer") {
            worth = anyIced;
        }
        if (worth || LessonAsksForSpell(view)) return AutoplayClick{int(spell.x), int(spell.y)};
    }
    return std::nullopt;
}

// The click that places a cast key on a lock, or the hammer in the middle
// of the ice.
std::optional<AutoplayClick> Autoplayer::AimSpell(const FieldView& view) const {
    if (view.mode == FieldView::Mode::KeyAim) {
        for (const BrickSeen& b : view.bricks)
            if (b.locked) return AutoplayClick{int(b.x), int(b.y)};
        return std::nullopt;
    }
    if (view.mode != FieldView::Mode::HammerAim) return std::nullopt;
    float x = 0, y = 0;
    int count = 0;
    for (const BrickSeen& b : view.bricks) {
        if (b.iced && !b.locked) {
            x += b.x;
            y += b.y;
            ++count;
        }
    }
    if (count == 0) return AutoplayClick{400, 250};  // the hammer waits for a click somewhere
    return AutoplayClick{int(x / float(count)), int(y / float(count))};
}

std::optional<AutoplayClick> Autoplayer::TurnBrick(const FieldView& view, const Plan& plan) const {
    // A brick stands as its first coming ball needs it; later balls get
    // their turn once that one has gone by.
    int urgent = -1;
    float soonest = 0;
    for (size_t b = 0; b < view.bricks.size(); ++b) {
        const auto& uses = plan.rules.uses[b];
        if (uses.empty()) continue;
        const BrickUse& first = *std::min_element(
            uses.begin(), uses.end(), [](const BrickUse& a, const BrickUse& c) { return a.arrival < c.arrival; });
        const BrickSeen& brick = view.bricks[b];
        if (first.side == brick.slope || brick.iced || brick.locked) continue;
        if (urgent < 0 || first.arrival < soonest) {
            urgent = int(b);
            soonest = first.arrival;
        }
    }
    if (urgent < 0) return std::nullopt;
    const BrickSeen& brick = view.bricks[size_t(urgent)];
    return AutoplayClick{int(std::lround(brick.x)), int(std::lround(brick.y))};
}

}  // namespace Qorlu

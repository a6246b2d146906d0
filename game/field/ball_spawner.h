// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spawner of a level: which ball drops next, from which point, and
// when. It counts down the level's special balls (coins, ice, fog, keys,
// magnets) in the level's own counters, drops through the field and asks
// the level around the field the little it cannot see (SpawnHost).

#include <memory>
#include <string>

#include "game/field/tutorial_stage.h"

namespace Qorlu {

class Field;
class LevelModel;

// What the spawner asks of the level playing on the field.
class SpawnHost {
public:
    virtual ~SpawnHost() = default;

    // How far the first level's lessons have come.
    virtual TutorialStage LessonStage() const = 0;
    // Spells still flying into the bonus slots: the lesson's coin waits for
    // them.
    virtual bool SpellsInFlight() const = 0;
    // The last boss holds the spawner while it casts.
    virtual bool BossHoldsSpawner() const = 0;
};

class BallSpawner {
public:
    // lesson: the first level, whose lessons choose some of the balls and
    // where they fall.
    BallSpawner(LevelModel& level, Field& field, std::unique_ptr<SpawnHost> host, bool lesson);

    // The kind of the next spawn; empty for none.
    std::string NextKind();
    // Drops the next ball, or the several balls of one drop, unless none is
    // due or spawning is blocked.
    void Spawn();
    // One update of play: the level's ball timer runs at the game's speed
    // once the start banner has gone, and a ball drops each time it passes
    // the interval.
    void Advance(bool bannerGone, float gameSpeed);
    // The seconds between two balls.
    float Interval() const;
    // Spawns so far (a drop of several balls counts once).
    int Count() const { return spawnCount; }

private:
    bool IsBossLevel() const;
    bool Blocked() const;
    // The special ball, if one is due on the level's countdowns, in place of
    // the chosen kind.
    std::string SpecialKind(std::string kind);

    LevelModel& level;
    Field& field;
    std::unique_ptr<SpawnHost> host;
    const bool lesson;
    int spawnCount = 0;
    // The lesson on coins drops one every second spawn.
    int lessonCoinCalls = 0;
};

}  // namespace Qorlu

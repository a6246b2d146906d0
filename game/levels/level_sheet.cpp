// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/levels/level_sheet.h"

#include "game/levels/level_model.h"
#include "game/levels/level_path.h"
#include "game/xml/xml_file.h"

namespace Qorlu {
namespace {

// Two sets of timings that differ in every value, so that a value both
// reads agree on is one the file named.
LevelTimings ShiftedTimings() {
    LevelTimings timings;
    timings.snowBallTimeMin += 1;
    timings.snowBallTimeMax += 1;
    timings.fogBallTimeMin += 1;
    timings.fogBallTimeMax += 1;
    timings.fogTime += 1;
    timings.fogChangeSpellsCount += 1;
    timings.autoFreezeTimeMin += 1;
    timings.autoFreezeTimeMax += 1;
    timings.bossUleySpawnTime += 1;
    return timings;
}

template <typename T>
std::optional<T> NamedIn(T first, T second) {
    if (first == second) return first;
    return std::nullopt;
}

template <typename T>
void Apply(const std::optional<T>& value, T& target) {
    if (value) target = *value;
}

}  // namespace

void NamedTimings::ApplyTo(LevelTimings& timings) const {
    Apply(snowBallTimeMin, timings.snowBallTimeMin);
    Apply(snowBallTimeMax, timings.snowBallTimeMax);
    Apply(fogBallTimeMin, timings.fogBallTimeMin);
    Apply(fogBallTimeMax, timings.fogBallTimeMax);
    Apply(fogTime, timings.fogTime);
    Apply(fogChangeSpellsCount, timings.fogChangeSpellsCount);
    Apply(autoFreezeTimeMin, timings.autoFreezeTimeMin);
    Apply(autoFreezeTimeMax, timings.autoFreezeTimeMax);
    Apply(bossUleySpawnTime, timings.bossUleySpawnTime);
}

LevelSheet ReadLevelSheet(const XmlNode& root) {
    LevelSheet sheet;
    // The reader decides which timings a file sets (the boss's only on its
    // boss level); reading onto two different sets asks it, rather than
    // repeating its rules here.
    LevelTimings first;
    LevelTimings second = ShiftedTimings();
    LevelState state;
    sheet.startsMusic = ApplyLevelSettings(root, state, first).playMain;
    sheet.settings = state.settings;
    sheet.namesBallInterval = root.Attr("time_between_balls") != nullptr;
    LevelState scratch;
    ApplyLevelSettings(root, scratch, second);

    NamedTimings& named = sheet.timings;
    named.snowBallTimeMin = NamedIn(first.snowBallTimeMin, second.snowBallTimeMin);
    named.snowBallTimeMax = NamedIn(first.snowBallTimeMax, second.snowBallTimeMax);
    named.fogBallTimeMin = NamedIn(first.fogBallTimeMin, second.fogBallTimeMin);
    named.fogBallTimeMax = NamedIn(first.fogBallTimeMax, second.fogBallTimeMax);
    named.fogTime = NamedIn(first.fogTime, second.fogTime);
    named.fogChangeSpellsCount = NamedIn(first.fogChangeSpellsCount, second.fogChangeSpellsCount);
    named.autoFreezeTimeMin = NamedIn(first.autoFreezeTimeMin, second.autoFreezeTimeMin);
    named.autoFreezeTimeMax = NamedIn(first.autoFreezeTimeMax, second.autoFreezeTimeMax);
    named.bossUleySpawnTime = NamedIn(first.bossUleySpawnTime, second.bossUleySpawnTime);
    return sheet;
}

LevelState StartingState(const LevelSheet& sheet) {
    LevelState state;
    state.settings = sheet.settings;
    // As the reader starts them: the bee countdown and the magnet's at
    // their periods, the ball timer early when the interval is named.
    if (sheet.namesBallInterval) state.ballTimer = sheet.settings.timeBetweenBalls - 0.5f;
    state.flyBeeCountdown = sheet.settings.flyBeeSpawnTime;
    if (sheet.settings.magnetBallEveryNBalls > 0) state.counters.magnetCountdown = sheet.settings.magnetBallEveryNBalls;
    return state;
}

std::optional<LevelDesign> ReadLevelDesign(const std::string& basePath, LevelOrigin origin) {
    std::unique_ptr<XmlNode> base = LoadXmlFile(basePath, XmlPresence::Required);
    if (!base) return std::nullopt;
    LevelDesign design;
    LevelSettings board;
    ReadBoard(base.get(), LevelNumberTextOf(basePath, origin), board);
    design.boardSize = board.boardSize;
    design.look = board.look;
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        std::unique_ptr<XmlNode> variant =
            difficulty == 1 ? nullptr : LoadXmlFile(DifficultyVariantPath(basePath, difficulty));
        const XmlNode* root = difficulty == 1 ? base.get() : variant.get();
        if (root) design.sheets[difficulty] = ReadLevelSheet(*root);
    }
    return design;
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One level's file and the settings its board reads from it. The base file
// carries the board size, the survival flag and the survival steps; the
// level-wide settings of a campaign level come from the variant for the
// player's difficulty. A missing or broken file leaves the defaults.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/levels/level_origin.h"
#include "game/levels/level_reader.h"
#include "game/levels/level_timings.h"
#include "game/xml/xml_node.h"

namespace Qorlu {

// The board's size and look from a base file's root (null: the defaults).
// The campaign's own files leave the look of levels 15 and 35 unsaid: a
// level with that number has it where its file names none.
void ReadBoard(const XmlNode* baseRoot, std::string_view levelNumberText, LevelSettings& settings);

// "12" for the campaign's level 12 (and "big" for a survival board); empty
// for a player's level, whatever its file is called.
std::string LevelNumberTextOf(const std::string& basePath, LevelOrigin origin);

class LevelModel {
public:
    LevelModel(std::string basePath, int difficulty, LevelOrigin origin = LevelOrigin::Game);
    ~LevelModel();

    const std::string& BasePath() const { return basePath; }
    const std::string& VariantPath() const { return variantPath; }
    // "12" for level 12, "big" for the big survival board; empty for a
    // player's level.
    const std::string& LevelNumberText() const { return levelNumberText; }
    int LevelNumber() const { return levelNumber; }

    // The few campaign levels that do something of their own, asked by what
    // they do rather than by their number.
    // The second level opens with a word on what comes next.
    bool OpensWithIntroduction() const;
    // The third level brings the bees, so their hint stands by.
    bool IntroducesBees() const;
    // The sixth level hands out the first special spell and says so.
    bool IntroducesSpecialSpell() const;
    // The lagoon: water in front of the fish and a plank at the bottom, and
    // balls count as fallen at the water line (the board's look, as its file
    // names it). Only a monster stands in it: on a level of baskets the water
    // would hold every ball above them.
    bool IsLagoon() const { return state.settings.look.lagoon && state.settings.boss.HasBoss(); }
    // The last level of the campaign: its win tells the end of the story.
    bool EndsCampaign() const;
    // A solid plank closes the bottom of the field (its own picture, drawn
    // over the balls).
    bool HasBottomPlank() const;

    // The board's size and look from the base file. A campaign level whose
    // file names no look has its number's; until then its number's look on
    // the big board.
    void ReadBoardSize();
    void ReadSurvive();
    // Campaign levels only; a missing variant applies nothing.
    MusicCues LoadLevelSettings(LevelTimings& timings = GlobalLevelTimings());
    // Moves on to the next survival step (the number advances even when the
    // file cannot be read, so the step is tried again next time).
    MusicCues LoadStep(bool first, LevelTimings& timings = GlobalLevelTimings());
    // The balls a survival level asks for: ten of each colour that has a
    // basket on its board.
    void ApplySurvivalNeeds();
    // bossHitPoints is the boss's when the level has one.
    void ComputeSpawnRates(int totalNeeded, std::optional<float> bossHitPoints = std::nullopt);

    LevelState state;

private:
    // The base file is parsed once: a survival board past its last step
    // looks for the next one every update.
    const XmlNode* BaseRoot();

    std::string basePath;
    std::string variantPath;
    std::string levelNumberText;
    int levelNumber = 0;
    bool baseLoaded = false;
    std::unique_ptr<XmlNode> base;
};

}  // namespace Qorlu

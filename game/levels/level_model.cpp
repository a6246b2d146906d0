// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/levels/level_model.h"

#include <climits>

#include "game/levels/level_path.h"
#include "game/xml/xml_file.h"

namespace Qorlu {

namespace {

// Level numbers are compared as text against levelNumberText; a player's level has empty text and
// so matches none of these.
constexpr const char* kIntroductionLevel = "2";
constexpr const char* kBeeLevel = "3";
constexpr const char* kSpecialSpellLevel = "6";
constexpr const char* kLagoonLevel = "15";
constexpr const char* kLastLevel = "35";
// The last level's flying boss needs the room of the grid's two bottom rows.
constexpr int kLastLevelRowsLeftOut = 2;

// Only level 15 gets the lagoon and only level 35 on the big board loses two rows; every other
// number keeps the default BoardLook.
BoardLook CampaignBoardLook(std::string_view levelNumberText, BoardSize size) {
    BoardLook look;
    look.lagoon = levelNumberText == kLagoonLevel;
    if (levelNumberText == kLastLevel && size == BoardSize::Big) look.bottomBrickRowsLeftOut = kLastLevelRowsLeftOut;
    return look;
}

}  // namespace

// The size is read first because the campaign look depends on it; the file's own look is read
// last, so anything the file names replaces the campaign's.
void ReadBoard(const XmlNode* baseRoot, std::string_view levelNumberText, LevelSettings& settings) {
    if (baseRoot) ReadBoardSize(*baseRoot, settings);
    settings.look = CampaignBoardLook(levelNumberText, settings.boardSize);
    if (baseRoot) ReadBoardLook(*baseRoot, settings.look);
}

std::string LevelNumberTextOf(const std::string& basePath, LevelOrigin origin) {
    return origin == LevelOrigin::Game ? LevelNumberText(basePath) : std::string();
}

// The initializers run in member declaration order, and variantPath and levelNumberText read the
// basePath member, so basePath must stay declared before them.
LevelModel::LevelModel(std::string path, int difficulty, LevelOrigin origin)
    : basePath(std::move(path)),
      variantPath(DifficultyVariantPath(basePath, difficulty)),
      levelNumberText(LevelNumberTextOf(basePath, origin)),
      levelNumber(Qorlu::LevelNumber(levelNumberText)) {
    // Until ReadBoardSize runs, the look is the number's on the default board size.
    state.settings.look = CampaignBoardLook(levelNumberText, state.settings.boardSize);
}

LevelModel::~LevelModel() = default;

bool LevelModel::OpensWithIntroduction() const { return levelNumberText == kIntroductionLevel; }

bool LevelModel::IntroducesBees() const { return levelNumberText == kBeeLevel; }

bool LevelModel::IntroducesSpecialSpell() const { return levelNumberText == kSpecialSpellLevel; }

bool LevelModel::EndsCampaign() const { return levelNumberText == kLastLevel; }

bool LevelModel::HasBottomPlank() const { return state.settings.boss.StandsOnPlank() || IsLagoon(); }

const XmlNode* LevelModel::BaseRoot() {
    // baseLoaded is set whether or not loading succeeds, so a missing or broken base file is
    // cached as null and never read again.
    if (!baseLoaded) {
        base = LoadXmlFile(basePath, XmlPresence::Required);
        baseLoaded = true;
    }
    return base.get();
}

void LevelModel::ReadBoardSize() { ReadBoard(BaseRoot(), levelNumberText, state.settings); }

void LevelModel::ReadSurvive() {
    if (const XmlNode* root = BaseRoot()) Qorlu::ReadSurvive(*root, state.settings);
}

MusicCues LevelModel::LoadLevelSettings(LevelTimings& timings) {
    // The variant is loaded anew on each call and not kept, unlike the base file.
    std::unique_ptr<XmlNode> variant = LoadXmlFile(variantPath);
    if (!variant) return {};
    return ApplyLevelSettings(*variant, state, timings);
}

MusicCues LevelModel::LoadStep(bool first, LevelTimings& timings) {
    // Past the last step the board asks again every update; the count stops
    // at the top of its range instead of overflowing.
    if (state.stepNumber < INT_MAX) ++state.stepNumber;
    // The step number has already advanced when the root is fetched, so a missing base file still
    // moves the count on.
    const XmlNode* root = BaseRoot();
    if (!root) return {};
    return ApplyStep(*root, first, state, timings);
}

void LevelModel::ApplySurvivalNeeds() {
    // Assignment replaces any counts the file gave: three colours of 10 (30 balls), and on the big
    // board a fourth, yellow, for 40.
    state.settings.needBalls = {{"red", 10}, {"green", 10}, {"blue", 10}};
    if (state.settings.boardSize == BoardSize::Big) state.settings.needBalls["yellow"] = 10;
}

void LevelModel::ComputeSpawnRates(int totalNeeded, std::optional<float> bossHitPoints) {
    Qorlu::ComputeSpawnRates(state.counters, state.settings, totalNeeded, bossHitPoints);
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level files as the generator writes them into the data pack, read the
// way the game reads them, and the few facts of the board geometry that
// decide whether a level can be played at all.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/level_model.h"
#include "game/levels/level_path.h"
#include "game/xml/xml_file.h"
#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/content/content_pack.h"
#include "tools/assetgen/manifest.h"

namespace Qorlu::LevelPack {

namespace fs = std::filesystem;

inline constexpr int kLevels = GameData::kLevelCount;
inline constexpr int kLevelsPerChapter = 5;
inline constexpr int kDifficulties[] = {0, 1, 2};
inline constexpr const char* kSurvivalSizes[] = {"small", "medium", "big"};

// The converted content, written once for the whole test program.
class Pack {
public:
    static const Pack& Get() {
        static const Pack pack;
        return pack;
    }
    bool Ok() const { return ok; }
    std::string PathOf(const std::string& relative) const { return (dir / relative).string(); }
    std::string LevelPath(int level, const char* suffix = "") const {
        return PathOf("data/levels/level_" + std::to_string(level) + suffix + ".xml");
    }
    std::string SurvivalPath(const std::string& size) const { return PathOf("data/levels/survival_" + size + ".xml"); }

private:
    Pack() : dir(fs::temp_directory_path() / ("levels_pack_test_" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        AssetContext ctx(dir.string(), 0x1E7E15ull);
        ok = WriteContent(ctx);
    }
    ~Pack() { fs::remove_all(dir); }

    fs::path dir;
    bool ok = false;
};

inline const char* DifficultySuffix(int difficulty) {
    return difficulty == 0 ? "_easy" : difficulty == 2 ? "_hard" : "";
}

// A campaign level read as its board reads it: base file for the board
// size, the difficulty's file for everything else.
struct LoadedLevel {
    std::unique_ptr<LevelModel> model;
    LevelTimings timings;

    const LevelSettings& Settings() const { return model->state.settings; }
};

inline LoadedLevel LoadLevel(int level, int difficulty) {
    LoadedLevel loaded;
    loaded.model = std::make_unique<LevelModel>(Pack::Get().LevelPath(level), difficulty);
    loaded.model->ReadBoardSize();
    loaded.model->ReadSurvive();
    loaded.model->LoadLevelSettings(loaded.timings);
    const std::optional<float> hitPoints = loaded.Settings().boss.HasBoss()
                                               ? std::optional<float>(loaded.Settings().boss.hitPoints.value_or(25.0f))
                                               : std::nullopt;
    loaded.model->ComputeSpawnRates(TotalNeeded(loaded.Settings().needBalls), hitPoints);
    return loaded;
}

inline bool IsBossLevelNumber(int level) { return level % kLevelsPerChapter == 0; }
inline int ChapterOf(int level) { return (level - 1) / kLevelsPerChapter + 1; }

// Board geometry, in screen pixels.
inline int DropPointCount(BoardSize size) { return size == BoardSize::Big ? 5 : 4; }
inline int SlotCount(BoardSize size) { return size == BoardSize::Small ? 6 : 8; }

struct FieldSpan {
    float left;
    float right;
};
// The walls at the height of the basket row.
inline FieldSpan FieldAtBottom(BoardSize size) {
    return size == BoardSize::Big ? FieldSpan{200, 600} : FieldSpan{240, 560};
}

struct GridBrick {
    int column;
    int rowCode;
    float x;
    float y;
};

inline std::vector<GridBrick> GridBricks(BoardSize size, bool shortGrid) {
    struct Rows {
        int evenRows, evenColumns, oddRows, oddColumns;
        float evenX, evenY, oddX, oddY;
    };
    const Rows rows = size == BoardSize::Big      ? Rows{5, 5, 4, 4, 240, 80, 280, 120}
                      : size == BoardSize::Medium ? Rows{5, 4, 4, 3, 280, 80, 320, 120}
                                                  : Rows{4, 4, 3, 3, 280, 120, 320, 160};
    std::vector<GridBrick> bricks;
    for (int r = 0; r < rows.evenRows - (shortGrid ? 1 : 0); ++r)
        for (int c = 0; c < rows.evenColumns; ++c)
            bricks.push_back({c, 2 * r, rows.evenX + 80 * c, rows.evenY + 80 * r});
    for (int r = 0; r < rows.oddRows - (shortGrid ? 1 : 0); ++r)
        for (int c = 0; c < rows.oddColumns; ++c)
            bricks.push_back({c, 2 * r + 1, rows.oddX + 80 * c, rows.oddY + 80 * r});
    return bricks;
}

// Only level 35 drops the last two rows, and only on a big board.
inline std::vector<GridBrick> GridBricksOf(int level, BoardSize size) {
    return GridBricks(size, level == 35 && size == BoardSize::Big);
}

// Left to right; a big board always stands all four baskets.
inline std::vector<std::string> BasketOrder(const LevelSettings& settings) {
    if (settings.boardSize == BoardSize::Big) return {"red", "yellow", "green", "blue"};
    std::vector<std::string> order;
    for (const auto& [colour, count] : settings.needBalls) order.push_back(colour);
    return order;
}

inline FieldSpan BasketSpan(BoardSize size, size_t position) {
    const float left = 120 + (size == BoardSize::Big ? 0 : 40) + 80 * float(position) + 120;
    return {left, left + 80};
}

inline bool InManifest(const std::string& path) {
    const std::vector<ManifestEntry>& manifest = Manifest();
    return std::any_of(manifest.begin(), manifest.end(), [&](const ManifestEntry& e) { return e.path == path; });
}

inline bool HasIce(const LevelSettings& settings) {
    constexpr int kSnowGiant = 6;
    return settings.snowBallsCount > 0 || !settings.frozenLines.empty() ||
           (settings.boss.HasBoss() && settings.boss.number == kSnowGiant);
}

// Whether a spell found in a pocket does anything for the player on this
// level ("empty" is no spell). Colour spells need their colour, the hammer
// needs ice, the key needs locks; the frost holds only the walking boss and
// the boss slow-down works on the bosses that honour it.
inline bool SpellHasUse(const std::string& spell, const LevelSettings& settings) {
    const bool boss = settings.boss.HasBoss();
    const int number = settings.boss.number;
    if (spell == "empty" || spell == "slowmo") return true;
    if (spell == "collect_all" || spell == "change_basket") return !boss;
    if (spell.starts_with("collect_")) return !boss && settings.needBalls.contains(spell.substr(8));
    if (spell == "hammer") return HasIce(settings);
    if (spell == "key") return !settings.lockedBricks.empty();
    if (spell == "freeze") return boss && (number < 1 || number > 7 || number == 2);
    if (spell == "slowmoboss") return boss && (number == 2 || number == 3 || number == 5);
    return false;
}

}  // namespace Qorlu::LevelPack

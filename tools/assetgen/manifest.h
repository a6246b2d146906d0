// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every file the game may ask for, with frame ranges expanded exactly as
// the game formats its counters. The generator must produce all of them;
// `qorlu-assetgen --check` compares a folder against this list.

#include <string>
#include <string_view>
#include <vector>

namespace Qorlu {

enum class ResourceKind {
    Image,     // name without extension: any of the loader's picture types
    Sound,     // name without extension, or with ".ogg" where the game names it
    Music,     // full file name
    Font,      // font descriptor
    Particle,  // particle-system file
    Mesh,      // mesh animation file
    Data,      // XML and text data
};

struct ManifestEntry {
    std::string path;  // relative, forward slashes, as the game requests it
    ResourceKind kind;
};

std::string_view KindName(ResourceKind kind);

// Built once; sorted by path, no duplicates.
const std::vector<ManifestEntry>& Manifest();

// The counter formatting of the game: FormatFrame("a/b_%.4i", 7) is
// "a/b_0007". Only one integer conversion is allowed in the pattern.
std::string FormatFrame(std::string_view pattern, int number);

int BannerLetterCount(std::wstring_view word);

// Every file name under which the game would accept the entry, relative to
// the data folder.
std::vector<std::string> CandidateFiles(const ManifestEntry& entry);

// Entries of which no candidate file exists below dir, in manifest order.
std::vector<ManifestEntry> MissingEntries(const std::string& dir);

// Facts of the game's data shared by the manifest and the painters.
namespace GameData {
inline constexpr int kLevelCount = 35;
inline constexpr int kBossCount = 7;      // one per island chapter of five levels
inline constexpr int kBackdropCount = 8;  // background_00 .. background_07
inline constexpr const char* kBallKinds[] = {"red", "green", "blue", "yellow", "bonus", "key", "ice", "fog"};
inline constexpr const char* kColours[] = {"red", "green", "blue", "yellow"};
// Frames per boss animation; the game reads lists until the first gap.
inline constexpr int kBossWalkFrames = 16;
inline constexpr int kBossTurnFrames = 8;
inline constexpr int kBossHitFrames = 10;
inline constexpr int kBossEndFrames = 16;
// The bosses' own lists.
inline constexpr int kBossStandFrames = 16;       // hive keeper and fish, once beaten
inline constexpr int kBossFlyFrames = 16;         // the flying boss
inline constexpr int kSorcererSpellFrames = 120;  // the key leaves after frame 106
inline constexpr int kSnowmanSpellFrames = 50;    // the stomp lands after frame 24
inline constexpr int kShieldMoveFrames = 10;      // the skeleton raising or lowering its shield
inline constexpr int kHiveStandFrames = 16;
inline constexpr int kHiveHitFrames = 10;
inline constexpr int kHiveEndFrames = 25;
inline constexpr int kFishWaterFrames = 20;
inline constexpr int kSorcererFogFrames = 30;
// The game texts of the banner words; each letter other than a space is
// one picture.
inline constexpr int kStartBannerText = 1650;
inline constexpr int kWinBannerText = 1651;
}  // namespace GameData

}  // namespace Qorlu

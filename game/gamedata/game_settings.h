// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Process-wide tuning values and the world map's level markers, read once
// from "data/gameSettings.xml" at start-up. LoadGameSettings runs on the
// main thread before anything reads a value; afterwards the values are only
// read, so every thread may read them without a lock.

#include <string>
#include <string_view>
#include <vector>

namespace Qorlu {

class XmlNode;

inline constexpr const char* kGameSettingsPath = "data/gameSettings.xml";

// One level marker of the world map.
struct MapSetting {
    std::string xml;  // the level file name as written, e.g. level_12.xml
    int level = 0;    // the number in that name (see MapLevelNumber)
    float x = 0;      // marker position in map pixels
    float y = 0;
};

struct GameSettings {
    float damping = 0.4f;
    float friction = 10.0f;
    float elasticity = 0.0f;
    float brickRotSpeed = 1.0f;
    float skeletonShieldTimeMin = 8.0f;
    float skeletonShieldTimeMax = 16.0f;
    float fogChangeSpellFlySpeed = 0.3f;
    float flyBeeMinSpeedMult = 1.0f;
    float flyBeeMaxSpeedMult = 1.3f;
    std::vector<MapSetting> mapSettings;  // file order
};

// The map has a few dozen markers; more than this in a file means damage.
inline constexpr size_t kMaxMapSettings = 1000;

// The level number of a marker's file name: the first ".xml" removed, then
// everything up to and including the last "_"; the rest read as a decimal
// integer, 0 when it is not one. "boss_level_3.xml" gives 3. A name without
// ".xml" is read the same way, without the removal.
int MapLevelNumber(std::string_view xml);

// Defaults, overridden by each value the root element names. A marker that
// lacks an attribute keeps that field's default, so markers stay in order.
GameSettings ReadGameSettings(const XmlNode& root);

// The process-wide values; defaults until LoadGameSettings ran.
GameSettings& GetGameSettings();

// Resets the process-wide values to their defaults and reads the file over
// them. False when the file is missing or not well-formed XML; the defaults
// then stay, with no map markers.
bool LoadGameSettings(const std::string& path = kGameSettingsPath);

}  // namespace Qorlu

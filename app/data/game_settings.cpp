/*
 * Reads the game's tuning values and campaign map markers from an XML settings file into one
 * process-wide GameSettings. LoadGameSettings loads the file and replaces the shared settings with
 * what ReadGameSettings takes from the root. Each float attribute overrides its default only when
 * it is present. The children of map_setting become map markers, at most kMaxMapSettings of them.
 * A failed load resets the shared settings to defaults instead of keeping the previous values.
 */
#include "app/data/game_settings.h"

#include <algorithm>
#include <memory>

#include "app/xml/xml_file.h"
#include "app/xml/xml_node.h"
#include "framework/util/number_parse.h"

namespace Qorlu {
namespace {

void ReadFloat(const XmlNode& node, const char* name, float& value) {
    if (const XmlAttr* attr = node.Attr(name)) value = ParseFloat(attr->value);
}

MapSetting ReadMapSetting(const XmlNode& node) {
    MapSetting marker;
    if (const XmlAttr* xml = node.Attr("xml")) {
        marker.xml = xml->value;
        // The level number comes from the file name, so "level_12.xml" gives 12.
        marker.level = MapLevelNumber(marker.xml);
    }
    if (const XmlAttr* x = node.Attr("x")) marker.x = float(ParseInt(x->value));
    if (const XmlAttr* y = node.Attr("y")) marker.y = float(ParseInt(y->value));
    return marker;
}

}  // namespace

// Strips the first ".xml" and everything up to and including the last underscore, then parses what
// is left: "map_level_7.xml" becomes "map_level_7", then "7", then 7. A name with no underscore is
// parsed whole.
int MapLevelNumber(std::string_view xml) {
    std::string name(xml);
    size_t suffix = name.find(".xml");
    if (suffix != std::string::npos) name.erase(suffix, 4);
    size_t underscore = name.rfind('_');
    if (underscore != std::string::npos) name.erase(0, underscore + 1);
    return ParseInt(name);
}

GameSettings ReadGameSettings(const XmlNode& root) {
    GameSettings settings;
    ReadFloat(root, "damping", settings.damping);
    ReadFloat(root, "friction", settings.friction);
    ReadFloat(root, "elasticity", settings.elasticity);
    ReadFloat(root, "brick_rot_speed", settings.brickRotSpeed);
    ReadFloat(root, "skeleton_shield_time_min", settings.skeletonShieldTimeMin);
    ReadFloat(root, "skeleton_shield_time_max", settings.skeletonShieldTimeMax);
    ReadFloat(root, "fog_change_spell_fly_speed", settings.fogChangeSpellFlySpeed);
    ReadFloat(root, "fly_bee_min_speed_mult", settings.flyBeeMinSpeedMult);
    ReadFloat(root, "fly_bee_max_speed_mult", settings.flyBeeMaxSpeedMult);

    if (const XmlNode* map = root.Child("map_setting")) {
        // Children past kMaxMapSettings are dropped, and every child is read as a marker whatever
        // its tag. ChildAt cannot return null here because i stays below ChildCount.
        int count = std::min(map->ChildCount(), int(kMaxMapSettings));
        for (int i = 0; i < count; ++i) settings.mapSettings.push_back(ReadMapSetting(*map->ChildAt(i)));
    }
    return settings;
}

GameSettings& GetGameSettings() {
    static GameSettings settings;
    return settings;
}

bool LoadGameSettings(const std::string& path) {
    GameSettings& settings = GetGameSettings();
    std::unique_ptr<XmlNode> root = LoadXmlFile(path);
    // A missing or unreadable file leaves pure defaults, and the return value tells the caller
    // which case happened.
    settings = root ? ReadGameSettings(*root) : GameSettings();
    return root != nullptr;
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamedata/game_settings.h"

#include <algorithm>
#include <memory>

#include "framework/util/number_parse.h"
#include "game/xml/xml_attr_read.h"
#include "game/xml/xml_file.h"
#include "game/xml/xml_node.h"

namespace Qorlu {
namespace {

MapSetting ReadMapSetting(const XmlNode& node) {
    MapSetting marker;
    // The level number is derived only when "xml" is present. Otherwise level stays 0 and xml
    // stays empty.
    if (const XmlAttr* xml = node.Attr("xml")) {
        marker.xml = xml->value;
        marker.level = MapLevelNumber(marker.xml);
    }
    // Coordinates are parsed as integers and then widened to float, so markers land on whole map
    // pixels.
    if (const XmlAttr* x = node.Attr("x")) marker.x = float(ParseInt(x->value));
    if (const XmlAttr* y = node.Attr("y")) marker.y = float(ParseInt(y->value));
    return marker;
}

}  // namespace

int MapLevelNumber(std::string_view xml) {
    std::string name(xml);
    // Only the first ".xml" is erased, wherever it occurs in the name.
    size_t suffix = name.find(".xml");
    if (suffix != std::string::npos) name.erase(suffix, 4);
    // Trace: "level_12.xml" becomes "level_12" and then "12", which gives 12. A name without "_"
    // is parsed whole.
    size_t underscore = name.rfind('_');
    if (underscore != std::string::npos) name.erase(0, underscore + 1);
    return ParseInt(name);
}

GameSettings ReadGameSettings(const XmlNode& root) {
    GameSettings settings;
    // Each ReadAttr targets a field that already holds its default, so a value the root does not
    // name keeps that default.
    ReadAttr(root, "damping", settings.damping);
    ReadAttr(root, "friction", settings.friction);
    ReadAttr(root, "elasticity", settings.elasticity);
    ReadAttr(root, "brick_rot_speed", settings.brickRotSpeed);
    ReadAttr(root, "skeleton_shield_time_min", settings.skeletonShieldTimeMin);
    ReadAttr(root, "skeleton_shield_time_max", settings.skeletonShieldTimeMax);
    ReadAttr(root, "fog_change_spell_fly_speed", settings.fogChangeSpellFlySpeed);
    ReadAttr(root, "fly_bee_min_speed_mult", settings.flyBeeMinSpeedMult);
    ReadAttr(root, "fly_bee_max_speed_mult", settings.flyBeeMaxSpeedMult);

    // Without a "map_setting" child the marker list stays empty. Markers are appended in child
    // order.
    if (const XmlNode* map = root.Child("map_setting")) {
        int count = std::min(map->ChildCount(), int(kMaxMapSettings));
        for (int i = 0; i < count; ++i) settings.mapSettings.push_back(ReadMapSetting(*map->ChildAt(i)));
    }
    return settings;
}

GameSettings& GetGameSettings() {
    // This is a function-local static, so it is built with its defaults on the first call, and
    // every caller shares the same object.
    static GameSettings settings;
    return settings;
}

bool LoadGameSettings(const std::string& path) {
    GameSettings& settings = GetGameSettings();
    std::unique_ptr<XmlNode> root = LoadXmlFile(path);
    // The whole struct is assigned, so the markers and values of any earlier load are dropped even
    // when the new file fails.
    settings = root ? ReadGameSettings(*root) : GameSettings();
    return root != nullptr;
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The marks a won level leaves in its medal set: the completion flag, the
// level medal and the awards of that play. Marks are plain strings because
// the profile file stores them as they are; this is their one vocabulary.

#include <string>
#include <string_view>

namespace Qorlu {

class ProfileManager;

namespace Mark {
inline constexpr const char* LevelComplete = "level_complete_flag";
inline constexpr const char* LevelGold = "award_level_gold";
inline constexpr const char* LevelSilver = "award_level_silver";
inline constexpr const char* LevelBronze = "award_level_bronze";
// Has an icon and a description, but no rule grants it.
inline constexpr const char* LifeKeeperGold = "award_life_keeper_gold";
}  // namespace Mark

enum class MedalGrade { None, Bronze, Silver, Gold };

// The award families, in the order a win evaluates them.
enum class AwardFamily { IceLord, BeesHunter, RichMan, Unlocker, SpellMaster };
inline constexpr AwardFamily kAwardFamilies[] = {AwardFamily::IceLord, AwardFamily::BeesHunter, AwardFamily::RichMan,
                                                 AwardFamily::Unlocker, AwardFamily::SpellMaster};

// "award_<family>_<grade>", e.g. "award_rich_man_silver"; empty for no grade.
std::string AwardMark(AwardFamily family, MedalGrade grade);
// "award_level_gold" ...; empty for no grade.
std::string LevelMedalMark(MedalGrade grade);

// The icon of a mark that has one ("images/hud/awards/" + mark), else empty.
std::string AwardIconPath(std::string_view mark);
// The game text describing a mark; -1 for a mark without a description.
int AwardTextId(std::string_view mark);

// The level medal kept for a level by the active profile, gold tested first.
MedalGrade LevelMedalOf(const ProfileManager& profiles, int level);

}  // namespace Qorlu

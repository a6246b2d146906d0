// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/profiles/medal_marks.h"

#include "game/profiles/profile_manager.h"

namespace Qorlu {

namespace {

// The family's part of an award mark, joined by AwardMark; the empty fallback is only reached by a
// value outside the enumerators.
const char* FamilyName(AwardFamily family) {
    switch (family) {
        case AwardFamily::IceLord: return "ice_lord";
        case AwardFamily::BeesHunter: return "bees_hunter";
        case AwardFamily::RichMan: return "rich_man";
        case AwardFamily::Unlocker: return "unlocker";
        case AwardFamily::SpellMaster: return "spell_master";
    }
    return "";
}

// The grade's part of a mark; None gives empty, but AwardMark and LevelMedalMark return before
// calling it with None.
const char* GradeName(MedalGrade grade) {
    switch (grade) {
        case MedalGrade::Gold: return "gold";
        case MedalGrade::Silver: return "silver";
        case MedalGrade::Bronze: return "bronze";
        case MedalGrade::None: break;
    }
    return "";
}

// A mark paired with the id of the game text that describes it.
struct MarkText {
    const char* mark;
    int text;
};
// Every mark that has an icon, with the text that describes it.
constexpr MarkText kDescribedMarks[] = {
    {"award_life_keeper_gold", 1030},    {"award_level_gold", 1031},        {"award_level_bronze", 1032},
    {"award_level_silver", 1033},        {"award_spell_master_gold", 1034}, {"award_spell_master_silver", 1035},
    {"award_spell_master_bronze", 1036}, {"award_bees_hunter_gold", 1037},  {"award_bees_hunter_silver", 1038},
    {"award_bees_hunter_bronze", 1039},  {"award_unlocker_gold", 1040},     {"award_rich_man_gold", 1041},
    {"award_rich_man_silver", 1042},     {"award_rich_man_bronze", 1043},   {"award_ice_lord_gold", 1044},
    {"award_ice_lord_silver", 1045},     {"award_ice_lord_bronze", 1046},   {"award_unlocker_silver", 1047},
    {"award_unlocker_bronze", 1048},
};

// Linear search comparing text, not addresses; the pointer returned is into the static table and
// stays valid for the whole run.
const MarkText* FindDescribed(std::string_view mark) {
    for (const MarkText& entry : kDescribedMarks)
        if (mark == entry.mark) return &entry;
    return nullptr;
}

}  // namespace

// E.g. RichMan with Silver builds "award_rich_man_silver"; every mark built here with a grade has
// an entry in kDescribedMarks.
std::string AwardMark(AwardFamily family, MedalGrade grade) {
    if (grade == MedalGrade::None) return {};
    return std::string("award_") + FamilyName(family) + "_" + GradeName(grade);
}

std::string LevelMedalMark(MedalGrade grade) {
    if (grade == MedalGrade::None) return {};
    return std::string("award_level_") + GradeName(grade);
}

// Marks missing from the table, such as the completion flag, get no path, so a caller can skip
// them by the empty result.
std::string AwardIconPath(std::string_view mark) {
    if (!FindDescribed(mark)) return {};
    return "images/hud/awards/" + std::string(mark);
}

int AwardTextId(std::string_view mark) {
    const MarkText* entry = FindDescribed(mark);
    return entry ? entry->text : -1;
}

// Gold is tested first, so a set that holds several level medals reports the highest of them.
MedalGrade LevelMedalOf(const ProfileManager& profiles, int level) {
    if (profiles.HasMedal(level, Mark::LevelGold)) return MedalGrade::Gold;
    if (profiles.HasMedal(level, Mark::LevelSilver)) return MedalGrade::Silver;
    if (profiles.HasMedal(level, Mark::LevelBronze)) return MedalGrade::Bronze;
    return MedalGrade::None;
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/levels/level_path.h"

#include <cstdio>

#include "framework/util/number_parse.h"

namespace Qorlu {

// Without ".xml" the find gives npos and substr keeps the whole path; without a "_" nothing is
// cut, so "data/levels/intro.xml" gives "data/levels/intro", directories included.
std::string LevelNumberText(std::string_view path) {
    std::string_view text = path.substr(0, path.find(".xml"));
    size_t underscore = text.rfind('_');
    if (underscore != std::string_view::npos) text.remove_prefix(underscore + 1);
    return std::string(text);
}

int LevelNumber(std::string_view levelNumberText) { return ParseInt(levelNumberText); }

std::string DifficultyVariantPath(std::string_view path, int difficulty) {
    // Difficulty 1 and any value other than 0 or 2 take no suffix, so the base path comes back
    // unchanged.
    const char* suffix = difficulty == 0 ? "_easy.xml" : difficulty == 2 ? "_hard.xml" : nullptr;
    // A path too short to carry an extension has no variant.
    if (!suffix || path.size() < 4) return std::string(path);
    // Four characters are dropped whatever they are: "level_3.xml" becomes "level_3_easy.xml".
    std::string variant(path.substr(0, path.size() - 4));
    variant += suffix;
    return variant;
}

std::string StepElementName(int stepNumber) {
    char name[32];
    std::snprintf(name, sizeof name, "step_%.2i", stepNumber);
    return name;
}

}  // namespace Qorlu

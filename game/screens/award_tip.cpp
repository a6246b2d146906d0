// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/award_tip.h"

#include "game/app/game_app.h"
#include "game/profiles/medal_marks.h"

namespace Qorlu {

namespace {
constexpr const char* kKinds[] = {"level", "rich_man", "spell_master", "bees_hunter", "ice_lord", "unlocker"};
constexpr const char* kGrades[] = {"gold", "silver", "bronze"};
constexpr const char* kPrefix = "award_";

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

TooltipWords AwardWords(const std::string& mark) {
    const int description = AwardTextId(mark);
    // A mark without a description text gives empty words, so neither a text nor a title is shown.
    if (description < 0) return {};
    TooltipWords words;
    words.text = gApp->GetText(description);
    const std::string prefix = kPrefix;
    for (int grade = 0; grade < 3; ++grade) {
        const std::string suffix = std::string("_") + kGrades[grade];
        if (mark.rfind(prefix, 0) != 0 || !EndsWith(mark, suffix)) continue;
        // For "award_rich_man_silver", the 6-character prefix and the 7-character suffix "_silver"
        // leave the kind "rich_man".
        const std::string kind = mark.substr(prefix.size(), mark.size() - prefix.size() - suffix.size());
        // "life_keeper" has its own text outside the six kinds. An unknown kind keeps -1, so the
        // description text stays and the title is left empty.
        int kindText = kind == "life_keeper" ? kLifeKeeperText : -1;
        for (int k = 0; k < 6; ++k)
            if (kind == kKinds[k]) kindText = kAwardKindTexts + k;
        if (kindText >= 0)
            words.title = gApp->GetText(kindText) + L" \u2013 " + gApp->GetText(kAwardGradeTexts + grade);
    }
    return words;
}

TooltipLook ApplicationTooltipLook() {
    TooltipLook look;
    look.frame = gApp->GetCachedImage(Tooltip::kFrame);
    look.titleFont = gApp->GetFont(kFontTips);
    look.textFont = gApp->GetFont(kFontDialogs);
    return look;
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/map_marker_tip.h"

#include "game/app/game_app.h"
#include "game/screens/award_tip.h"
#include "game/screens/result_parts.h"

namespace Qorlu {

namespace {
constexpr const char* kKeyPrefix = "level:";

int MedalText(MedalGrade medal) {
    switch (medal) {
        case MedalGrade::Gold: return MapMarkerTip::kGoldText;
        case MedalGrade::Silver: return MapMarkerTip::kSilverText;
        case MedalGrade::Bronze: return MapMarkerTip::kBronzeText;
        case MedalGrade::None: break;
    }
    return MapMarkerTip::kNoMedalText;
}
}  // namespace

// A negative level empties the tooltip's key and spot. Otherwise the spot is a kSpotSize square
// centred on the marker: level 4 at (100, 80) gives key "level:4" and the rect (85, 65, 30, 30).
void MapMarkerTip::Update(int level, float x, float y) {
    if (level < 0) {
        tooltip.Update({}, Rect());
        return;
    }
    const Rect spot(int(x) - kSpotSize / 2, int(y) - kSpotSize / 2, kSpotSize, kSpotSize);
    tooltip.Update(kKeyPrefix + std::to_string(level), spot);
}

// The level comes back out of the tooltip's key. An empty key gives -1; otherwise the digits after
// the prefix are read by length, so "level:12" gives 12. This only works while kKeyPrefix matches
// what Update writes.
int MapMarkerTip::Level() const {
    const std::string& key = tooltip.Key();
    return key.empty() ? -1 : std::stoi(key.substr(std::string(kKeyPrefix).size()));
}

// A level not yet won shows only the play-next text. A won level shows the boss text in place of
// the medal text when it is a boss level, then the best score and the replay text, joined by
// single spaces.
TooltipWords MapMarkerTip::Words(const MarkerFacts& facts) {
    TooltipWords words;
    words.title = FormatWithNumber(gApp->GetText(kTitleText), facts.level);
    if (!facts.won) {
        words.text = gApp->GetText(kPlayNextText);
        return words;
    }
    const std::wstring medal = gApp->GetText(facts.boss ? kBossBeatenText : MedalText(facts.medal));
    words.text = medal + L" " + FormatWithNumber(gApp->GetText(kBestScoreText), facts.bestScore) + L" " +
                 gApp->GetText(kReplayText);
    return words;
}

// The words are rebuilt from the given facts on every draw, and only while the tooltip is shown.
void MapMarkerTip::Draw(Graphics& g, const MarkerFacts& facts) const {
    if (tooltip.IsShown()) tooltip.Draw(g, ApplicationTooltipLook(), Words(facts));
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the map tells of a level when the mouse rests on its marker: the
// level's number, its medal and best score, or that it is the one to play
// next; in the game's tooltip.

#include <string>

#include "game/app/tooltip.h"
#include "game/profiles/medal_marks.h"

namespace Qorlu {

struct MarkerFacts {
    int level = 0;
    bool won = false;
    bool boss = false;
    MedalGrade medal = MedalGrade::None;
    int bestScore = 0;
};

class MapMarkerTip {
public:
    static constexpr int kTitleText = 63;  // "Level %i"
    static constexpr int kBossBeatenText = 66;
    static constexpr int kGoldText = 1453, kSilverText = 1454, kBronzeText = 1455, kNoMedalText = 1456;
    static constexpr int kBestScoreText = 1457;  // "Best score: %i"
    static constexpr int kPlayNextText = 1458;
    static constexpr int kReplayText = 1459;
    // The marker's spot around its centre.
    static constexpr int kSpotSize = 30;

    // One update: the level under the mouse (-1: none) and its marker's centre.
    void Update(int level, float x, float y);
    void Hide() { tooltip.Hide(); }
    int Level() const;
    const Tooltip& Note() const { return tooltip; }
    void Draw(Graphics& g, const MarkerFacts& facts) const;

    // The words for a level, from the game's texts.
    static TooltipWords Words(const MarkerFacts& facts);

private:
    Tooltip tooltip;
};

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/ball_kind.h"

#include <algorithm>

namespace Qorlu {

// Maps each ball kind string to its pictures and explosion effect. Colour balls and coins share
// the additive highlight and the explosion naming; bombs and health balls have no still picture,
// and AllBallPicturePaths gathers every non-empty path over the ten kinds, each once.
bool IsColourBall(std::string_view kind) {
    return kind == BallKind::Red || kind == BallKind::Green || kind == BallKind::Blue || kind == BallKind::Yellow;
}

std::string BallImagePath(std::string_view kind) {
    if (kind == BallKind::Bomb || kind == BallKind::Health) return {};
    return "images/balls/ball_" + std::string(kind);
}

std::string BallTopImagePath(std::string_view kind) {
    if (IsColourBall(kind)) return "images/balls/balls_top";
    if (kind == BallKind::Coin) return "images/balls/coin_top";
    return {};
}

std::vector<std::string> AllBallPicturePaths() {
    std::vector<std::string> paths;
    auto add = [&paths](const std::string& path) {
        // The four colour balls share one top picture, so duplicates are dropped by a linear
        // search, keeping first-seen order.
        if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
    };
    for (const char* kind : {BallKind::Red, BallKind::Green, BallKind::Blue, BallKind::Yellow, BallKind::Coin,
                             BallKind::Key, BallKind::Ice, BallKind::Fog, BallKind::Bomb, BallKind::Health}) {
        add(BallImagePath(kind));
        add(BallTopImagePath(kind));
    }
    return paths;
}

std::string BallExplosionEffect(std::string_view kind) {
    // E.g. "red" gives "red_ball_explosion" and a coin "bonus_ball_explosion"; keys, fog, bombs
    // and health balls get none.
    if (IsColourBall(kind) || kind == BallKind::Coin) return std::string(kind) + "_ball_explosion";
    if (kind == BallKind::Ice) return "ice_ball_pre_explosion";
    return {};
}

}  // namespace Qorlu

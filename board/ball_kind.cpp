/*
 * Maps a ball kind to the image paths and explosion effect name drawn for it; a kind with no such
 * asset gets an empty string.
 */
#include "board/ball_kind.h"

namespace Qorlu {

bool IsColourBall(std::string_view kind) {
    return kind == BallKind::Red || kind == BallKind::Green || kind == BallKind::Blue || kind == BallKind::Yellow;
}

std::string BallImagePath(std::string_view kind) {
    // Other kinds append their name to a fixed prefix: "green" would give
    // "images/balls/ball_green".
    if (kind == BallKind::Bomb || kind == BallKind::Health) return {};
    return "images/balls/ball_" + std::string(kind);
}

std::string BallTopImagePath(std::string_view kind) {
    if (IsColourBall(kind)) return "images/balls/balls_top";
    if (kind == BallKind::Coin) return "images/balls/coin_top";
    return {};
}

std::string BallExplosionEffect(std::string_view kind) {
    if (IsColourBall(kind) || kind == BallKind::Coin) return std::string(kind) + "_ball_explosion";
    if (kind == BallKind::Ice) return "ice_ball_pre_explosion";
    return {};
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ball kinds: plain strings everywhere (level files, spells, counters),
// also used as basket colours and spell targets.

#include <string>
#include <string_view>
#include <vector>

namespace Qorlu {

namespace BallKind {
inline constexpr const char* Red = "red";
inline constexpr const char* Green = "green";
inline constexpr const char* Blue = "blue";
inline constexpr const char* Yellow = "yellow";
inline constexpr const char* Coin = "bonus";
inline constexpr const char* Key = "key";
inline constexpr const char* Ice = "ice";
inline constexpr const char* Fog = "fog";
inline constexpr const char* Bomb = "bomb";
inline constexpr const char* Health = "health";
}  // namespace BallKind

// One of the four colours that have a basket.
bool IsColourBall(std::string_view kind);

// "images/balls/ball_<kind>"; bombs and health balls are animated instead
// and have no still picture.
std::string BallImagePath(std::string_view kind);
// The additive highlight over colour balls and coins; empty for the others.
std::string BallTopImagePath(std::string_view kind);
// The still pictures of every kind of ball, each once.
std::vector<std::string> AllBallPicturePaths();
// The particle system of a ball's explosion; empty for kinds without one.
std::string BallExplosionEffect(std::string_view kind);

}  // namespace Qorlu

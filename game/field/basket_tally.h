// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number each basket wears: how many more balls of its colour the level
// needs there, so that a player sees how far the level has come. A basket
// the level needs nothing of, or that has all it needs, wears none.

#include <map>
#include <string>

namespace Qorlu {

class Font;
class Graphics;

// Balls of `colour` still to collect: 0 when the level names no need for it.
int BallsStillNeeded(const std::map<std::string, int>& needBalls, const std::string& colour, int collected);

// The tally centred on centreX with its baseline at y; nothing for 0.
void DrawBasketTally(Graphics* g, Font* font, int stillNeeded, float centreX, float y);

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/basket_tally.h"

#include <algorithm>

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"

namespace Qorlu {

int BallsStillNeeded(const std::map<std::string, int>& needBalls, const std::string& colour, int collected) {
    const auto need = needBalls.find(colour);
    // Returns 0 for a colour the level does not name, and 0 once the collected count reaches or
    // passes the need.
    return need == needBalls.end() ? 0 : std::max(0, need->second - collected);
}

void DrawBasketTally(Graphics* g, Font* font, int stillNeeded, float centreX, float y) {
    // Nothing is drawn without a font or with a count of 0 or less.
    if (!font || stillNeeded <= 0) return;
    const std::wstring text = std::to_wstring(stillNeeded);
    // The text is centred by subtracting half its measured width.
    const float x = centreX - float(font->StringWidth(text)) / 2;
    font->DrawString(g, x, y, text, Color::White, g->GetClipRect());
}

}  // namespace Qorlu

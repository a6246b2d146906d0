// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/fonts/font_styles.h"

namespace Qorlu {

// Each row fills GlyphSet's fields in declaration order: name, face file, pixel size, top and
// bottom shade, outline radius, shadow blur, glow blur. All ten sets have an outline of at least
// one pixel, so each writes an outline picture. snowFont alone has no shadow (-1) and a glow of 3;
// the other nine have a shadow blur of 1 to 3 and no glow.
std::vector<GlyphSet> GlyphSets() {
    return {
        {"simplefont", "DejaVuSans-Bold.ttf", 15, 1.0f, 0.82f, 1.2f, 1, 0},
        {"simplefont_small", "DejaVuSans-Bold.ttf", 12, 1.0f, 0.85f, 1.4f, 1, 0},
        {"simplefont_med", "DejaVuSans-Bold.ttf", 18, 1.0f, 0.8f, 1.5f, 1, 0},
        {"simplefont_big", "DejaVuSans-Bold.ttf", 24, 1.0f, 0.75f, 2.0f, 2, 0},
        {"dialogsFont", "DejaVuSansCondensed-Bold.ttf", 14, 1.0f, 0.88f, 1.6f, 2, 0},
        {"tipsFont", "DejaVuSans-BoldOblique.ttf", 13, 1.0f, 0.85f, 1.0f, 1, 0},
        {"scoresFont", "DejaVuSans-Bold.ttf", 22, 1.0f, 0.55f, 2.0f, 2, 0},
        {"snowFont", "DejaVuSans-Bold.ttf", 16, 1.0f, 0.8f, 1.2f, -1, 3},
        {"fogFont", "DejaVuSans-Bold.ttf", 16, 0.95f, 0.7f, 1.2f, 3, 0},
        {"headlinefont", "DejaVuSerif-Bold.ttf", 22, 1.0f, 0.7f, 1.5f, 2, 0},
    };
}

// Eleven styles over the ten sets. simplefont and simpleFont_green both draw from the simplefont
// set, so they share its pictures and differ only in colour. A style's glyphSet must equal some
// set's name, or GenerateFonts records a failure for its descriptor.
std::vector<FontStyle> FontStyles() {
    std::vector<FontStyle> fonts;
    // Each pointer that add returns is used before the next add, and eleven styles stay within the
    // reserved sixteen, so no push_back reallocates under a pointer in use. Past sixteen styles, a
    // pointer kept across adds would dangle.
    fonts.reserve(16);  // `add` hands out pointers into the vector
    // Only name, purpose, set and face colour are given. Every other field keeps its FontStyle
    // default (dark brown outline, shadow one right and two down at 0.55 alpha, blue glow, no
    // spacing) unless it is changed through the returned pointer.
    auto add = [&fonts](std::string name, std::string purpose, std::string glyphSet, LayerColor faceMult) {
        FontStyle font;
        font.name = std::move(name);
        font.purpose = std::move(purpose);
        font.glyphSet = std::move(glyphSet);
        font.faceMult = faceMult;
        fonts.push_back(font);
        return &fonts.back();
    };

    add("simplefont", "Everyday text: labels on the side panels, headers, the player's name field.", "simplefont",
        {1.0f, 0.97f, 0.9f, 1.0f});
    add("simpleFont_green", "The player's name in the welcome line: the simple font in green.", "simplefont",
        {0.55f, 1.0f, 0.35f, 1.0f})
        ->outlineMult = {0.02f, 0.12f, 0.02f, 1.0f};
    add("simplefont_small", "Small labels: the boss panel and the player list.", "simplefont_small",
        {1.0f, 0.97f, 0.9f, 1.0f});
    // Three pixels down instead of the default two; shadowX stays 1.
    add("simplefont_big", "The level number on the side panel.", "simplefont_big", {1.0f, 0.95f, 0.82f, 1.0f})
        ->shadowY = 3;
    add("simplefont_med", "Numbers: lives, scores, coins, play time, the hall of fame.", "simplefont_med",
        {1.0f, 0.97f, 0.88f, 1.0f});
    add("dialogsFont", "Word-wrapped text of dialogs, hints and the story.", "dialogsFont", {1.0f, 0.98f, 0.92f, 1.0f})
        ->outlineMult = {0.12f, 0.06f, 0.02f, 1.0f};
    add("tipsFont", "The continue hint under dialogs and story pages.", "tipsFont", {1.0f, 0.92f, 0.6f, 1.0f});
    FontStyle* scores =
        add("scoresFont", "Scores counting up in the result dialogs: gold.", "scoresFont", {1.0f, 0.8f, 0.25f, 1.0f});
    // The only style with a non-zero faceAdd.
    scores->faceAdd = {0.12f, 0.08f, 0.0f, 0.0f};
    scores->outlineMult = {0.25f, 0.1f, 0.0f, 1.0f};
    scores->shadowY = 3;
    FontStyle* snow = add("snowFont", "Countdown over ice balls and the magnet mark: icy blue with a glow.", "snowFont",
                          {0.8f, 0.93f, 1.0f, 1.0f});
    snow->outlineMult = {0.05f, 0.15f, 0.4f, 1.0f};
    // snowFont's set is the only one with a glow blur above zero, so this is the only style whose
    // glow picture is written; its set has no shadow layer.
    snow->glowMult = {0.3f, 0.6f, 1.0f, 0.7f};
    FontStyle* fog = add("fogFont", "Countdown over fog balls: misty violet.", "fogFont", {0.85f, 0.8f, 0.95f, 1.0f});
    fog->outlineMult = {0.15f, 0.1f, 0.22f, 1.0f};
    // Shadow straight below by one pixel, tinted violet and fainter than the default 0.55 alpha.
    fog->shadowX = 0;
    fog->shadowY = 1;
    fog->shadowMult = {0.3f, 0.25f, 0.4f, 0.6f};
    FontStyle* headline =
        add("headlinefont", "Headers of the spell book pages.", "headlinefont", {1.0f, 0.88f, 0.6f, 1.0f});
    headline->outlineMult = {0.2f, 0.1f, 0.03f, 1.0f};
    // The only style with non-zero spacing.
    headline->spacing = 1;
    return fonts;
}

}  // namespace Qorlu

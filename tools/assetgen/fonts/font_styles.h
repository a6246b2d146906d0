// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look of the game's eleven image fonts: which DejaVu face at which
// size, the effects under the face, and the colours of every layer.

#include <string>
#include <vector>

namespace Qorlu {

struct LayerColor {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
};

// How a font's glyph pictures are made. Fonts that differ only in colour
// name the same set and share its pictures.
struct GlyphSet {
    std::string name;      // pictures are fonts/<name>_<layer>.png
    std::string faceFile;  // a DejaVu file name
    int pixelSize = 16;
    float shadeTop = 1.0f;     // grey of the face picture at the top of a cell,
    float shadeBottom = 0.8f;  // and at its bottom: a light bevel
    float outline = 0.0f;      // outline radius in pixels, 0 for none
    int shadowBlur = -1;       // -1: no shadow layer
    int glowBlur = 0;          // 0: no glow layer
};

struct FontStyle {
    std::string name;     // the descriptor is fonts/<name>.txt
    std::string purpose;  // first comment of the descriptor
    std::string glyphSet;
    LayerColor faceMult;
    LayerColor faceAdd{0, 0, 0, 0};
    LayerColor outlineMult{0.12f, 0.07f, 0.03f, 1.0f};
    int shadowX = 1, shadowY = 2;
    LayerColor shadowMult{0, 0, 0, 0.55f};
    LayerColor glowMult{0.4f, 0.7f, 1.0f, 0.8f};
    int spacing = 0;
};

std::vector<GlyphSet> GlyphSets();
std::vector<FontStyle> FontStyles();

// Where the DejaVu faces are installed.
inline constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";

}  // namespace Qorlu

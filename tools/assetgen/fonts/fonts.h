// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's image fonts: descriptors and glyph pictures rasterised from
// the DejaVu faces at build time.

#include <vector>

#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/fonts/font_styles.h"

namespace Qorlu {

// Writes fonts/<name>.txt for each of the eleven fonts the game loads, and
// the layer pictures they name.
void GenerateFonts(const AssetContext& ctx);
// The same for the given sets and styles; a face that does not open fails
// its set and every style drawn from it.
void GenerateFonts(const AssetContext& ctx, const std::vector<GlyphSet>& sets, const std::vector<FontStyle>& styles);

}  // namespace Qorlu

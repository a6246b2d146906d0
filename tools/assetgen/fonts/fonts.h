#pragma once
// The game's image fonts: descriptors and glyph pictures rasterised from
// the DejaVu faces at build time.

#include "tools/assetgen/asset_context.h"

namespace Qorlu {

// Writes fonts/<name>.txt for each of the eleven fonts the game loads, and
// the layer pictures they name.
void GenerateFonts(const AssetContext& ctx);

}  // namespace Qorlu

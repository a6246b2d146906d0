// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mesh animations of the menus and the story: gently moving grids over
// pictures the menu and story families paint.

#include "tools/assetgen/asset_context.h"

namespace Qorlu {

// Runs after the pictures exist: each mesh is laid over its picture's size.
void GenerateMeshes(const AssetContext& ctx);

}  // namespace Qorlu

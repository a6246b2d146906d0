// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The installed game's desktop icon at every size of the hicolor theme:
// a few of the game's glossy balls dropping past a brick, on a tile.

#include <string>

#include "tools/assetgen/asset_context.h"

namespace Qorlu {

inline constexpr int kAppIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Writes hicolor/<n>x<n>/apps/<iconName>.png under the context's folder for
// every size; false when any picture failed.
bool WriteAppIcons(const AssetContext& ctx, const std::string& iconName);

}  // namespace Qorlu

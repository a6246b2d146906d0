#pragma once
// The whole default data pack, and the contact sheet that shows it.

#include <string>

#include "tools/assetgen/asset_context.h"

namespace Qorlu {

// Runs every family; returns false when any file failed.
bool GenerateAll(const AssetContext& ctx);

// A sample of the art in dataDir on one picture, loaded back through the
// game's own image loader.
bool WriteContactSheet(const std::string& dataDir, const std::string& outPng);

}  // namespace Qorlu

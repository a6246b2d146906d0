// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole default data pack, and the contact sheet that shows it.

#include <span>
#include <string>

#include "tools/assetgen/asset_context.h"

namespace Qorlu {

struct AssetFamily {
    const char* name;
    void (*generate)(const AssetContext&);
};

// Runs the families in order, each to its end even after a failure so that
// one run names every bad file; a family that recorded failures is named on
// stderr with its first failed file. False when any file failed.
bool RunFamilies(const AssetContext& ctx, std::span<const AssetFamily> families);

// Runs every family of the data pack.
bool GenerateAll(const AssetContext& ctx);

// A sample of the art in dataDir on one picture, loaded back through the
// game's own image loader.
bool WriteContactSheet(const std::string& dataDir, const std::string& outPng);

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's sound effects and music, synthesised at build time.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/asset_context.h"

namespace Qorlu {

// Every sound the game plays by id or by path, the menu theme, the level
// tracks and the win and defeat melodies.
void GenerateAudio(const AssetContext& ctx);

// Writes one encoded sound; the encoders give no bytes when they fail, and
// that is recorded against the path.
bool WriteEncodedSound(const AssetContext& ctx, const std::string& path, const std::vector<uint8_t>& encoded);

// The level tracks, for level files to name in their "music" attribute.
std::vector<std::string> LevelMusicTracks();

}  // namespace Qorlu

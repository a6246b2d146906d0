// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "framework/sound/sound_data.h"

namespace Qorlu {

// Loads the sound `name` (no extension): a fresh decoded copy in
// `cacheFolder` first, then name.wav, name.ogg and name.au through the
// archive layer. A decoded compressed sound is cached for the next start.
// The copy of "sounds/x" is "<cacheFolder>/sounds/x.wav". `cacheFolder`
// empty disables the cache; it is also skipped for absolute names and names
// that climb out with "..".
bool LoadSoundFile(const std::string& name, const std::string& cacheFolder, SoundData& out);

// Where the decoded copy of `name` lives, empty when it has none.
std::string CachedSoundPath(const std::string& name, const std::string& cacheFolder);

// Earlier versions cached decoded sounds in "cached/" of the player's data
// folder; they belong in the cache folder. The old copies are removed, not
// moved: decoding them again costs less than trusting them.
void RemoveOldSoundCache(const std::string& dataFolder);

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "framework/sound/sound_data.h"

namespace Qorlu {

// Loads the sound `name` (no extension): a fresh decoded copy in
// `cacheFolder` first, then name.wav, name.ogg and name.au through the
// archive layer. A decoded compressed sound is cached for the next start.
// `cacheFolder` empty disables the cache; it is also skipped for absolute
// names and names that climb out with "..".
bool LoadSoundFile(const std::string& name, const std::string& cacheFolder, SoundData& out);

// Where the decoded copy of `name` lives, empty when it has none.
std::string CachedSoundPath(const std::string& name, const std::string& cacheFolder);

}  // namespace Qorlu

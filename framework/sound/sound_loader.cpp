// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/sound/sound_loader.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "framework/pak/pak.h"
#include "framework/sound/au_file.h"
#include "framework/sound/file_time.h"
#include "framework/sound/ogg_file.h"
#include "framework/sound/sound_limits.h"
#include "framework/sound/wav_file.h"
#include "framework/util/atomic_file.h"

namespace Qorlu {
namespace {

// Any value works, readers use the stored one; non-zero so that the cached
// data does not read as a plain WAV by accident.
constexpr uint8_t kCacheKey = 0x5A;

// Treats a name as relative only when it has at least three characters, does not start with a
// slash or backslash, and has no drive colon second. So "/x" and "C:x" are rejected, and names of
// two characters or fewer get no cache path.
bool IsRelative(const std::string& name) {
    return name.size() > 2 && name[0] != '/' && name[0] != '\\' && name[1] != ':';
}

// Splits on both separators and reports whether any component is exactly "..". For example,
// "a/../b" and "..\\b" climb out, but "a..b" and "..." do not.
bool ClimbsOut(const std::string& name) {
    size_t start = 0;
    // Running until start equals the size also checks the last component, including an empty one
    // after a trailing separator.
    while (start <= name.size()) {
        const size_t end = std::min(name.find_first_of("/\\", start), name.size());
        if (name.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

// Accepts the cached copy only if it decodes and, when it names a source, that source's current
// write time equals the stored one. A copy without a "dep " chunk passes with no time check. `out`
// is assigned only on success.
bool ReadFresh(const std::string& cachePath, SoundData& out) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(cachePath, bytes, kMaxSoundFileBytes)) return false;
    SoundData sound;
    WavDependency dependency;
    if (!DecodeWav(bytes.data(), bytes.size(), sound, &dependency)) return false;
    if (dependency.present) {
        uint64_t current = 0;
        if (!GetFileWriteTime(dependency.sourceName, current) || current != dependency.writeTime) return false;
    }
    out = std::move(sound);
    return true;
}

void WriteCache(const std::string& cachePath, const std::string& sourcePath, const SoundData& sound) {
    uint64_t writeTime = 0;
    // Without the source's write time, no later freshness check could pass, so nothing is written.
    if (!GetFileWriteTime(sourcePath, writeTime)) return;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(cachePath).parent_path(), error);
    if (error) return;
    const std::vector<uint8_t> bytes = EncodeCachedWav(sound, sourcePath, writeTime, kCacheKey);
    // A cache that cannot be written only costs decoding time next start.
    WriteFileAtomically(cachePath, bytes.data(), bytes.size());
}

using Decoder = bool (*)(const uint8_t*, size_t, SoundData&);

bool DecodeFile(const std::string& path, Decoder decode, SoundData& out) {
    std::vector<uint8_t> bytes;
    // A file that is unreadable or over kMaxSoundFileBytes fails before the decoder runs.
    return ReadWholeFile(path, bytes, kMaxSoundFileBytes) && decode(bytes.data(), bytes.size(), out);
}

bool DecodePlainWav(const uint8_t* data, size_t size, SoundData& out) { return DecodeWav(data, size, out, nullptr); }

}  // namespace

// With name "sounds\\x" and folder "/c" the result is "/c/sounds/x.wav". A separator is added only
// when the folder does not already end in one.
std::string CachedSoundPath(const std::string& name, const std::string& cacheFolder) {
    if (cacheFolder.empty() || !IsRelative(name) || ClimbsOut(name)) return {};
    std::string path = cacheFolder;
    if (path.back() != '/' && path.back() != '\\') path += '/';
    path += name + ".wav";
    // Names may use either separator; on this system only "/" makes folders.
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

void RemoveOldSoundCache(const std::string& dataFolder) {
    if (dataFolder.empty()) return;
    std::error_code error;
    // Removes the folder and everything under it; failures land in `error` instead of throwing,
    // and are ignored.
    std::filesystem::remove_all(std::filesystem::path(dataFolder) / "cached", error);
}

bool LoadSoundFile(const std::string& name, const std::string& cacheFolder, SoundData& out) {
    const std::string cachePath = CachedSoundPath(name, cacheFolder);
    if (!cachePath.empty() && ReadFresh(cachePath, out)) return true;
    // A plain WAV is used as it is and is never copied into the cache.
    if (DecodeFile(name + ".wav", DecodePlainWav, out)) return true;

    for (const auto& [extension, decode] : {std::pair<const char*, Decoder>{".ogg", DecodeOgg}, {".au", DecodeAu}}) {
        const std::string sourcePath = name + extension;
        if (!DecodeFile(sourcePath, decode, out)) continue;
        // The cache records sourcePath with its extension, e.g. "sounds/x.ogg", so ReadFresh
        // checks the file that was actually decoded.
        if (!cachePath.empty()) WriteCache(cachePath, sourcePath, out);
        return true;
    }
    return false;
}

}  // namespace Qorlu

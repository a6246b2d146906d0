// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/particles/psi_file.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <set>

#include "framework/pak/pak.h"

namespace Qorlu {

namespace {

class ByteCursor {
public:
    ByteCursor(const uint8_t* data, size_t size) : data(data), size(size) {}

    size_t Remaining() const { return size - pos; }
    bool U8(uint8_t& v) {
        if (Remaining() < 1) return false;
        v = data[pos++];
        return true;
    }
    bool U32(uint32_t& v) {
        if (Remaining() < 4) return false;
        // Little-endian byte order is fixed whatever the host's: the bytes 34 12 00 00 give
        // 0x1234. A short read returns before touching v or pos, so the cursor and the output stay
        // as they were.
        v = uint32_t(data[pos]) | uint32_t(data[pos + 1]) << 8 | uint32_t(data[pos + 2]) << 16 |
            uint32_t(data[pos + 3]) << 24;
        pos += 4;
        return true;
    }
    bool I32(int32_t& v) {
        uint32_t u;
        if (!U32(u)) return false;
        v = static_cast<int32_t>(u);
        return true;
    }
    bool F32(float& v) {
        uint32_t u;
        if (!U32(u)) return false;
        // The four bytes are copied bit for bit as an IEEE float, so 0x3F800000 gives 1.0f.
        std::memcpy(&v, &u, sizeof v);
        return true;
    }
    bool Skip(size_t n) {
        if (Remaining() < n) return false;
        pos += n;
        return true;
    }

private:
    const uint8_t* data;
    size_t size;
    size_t pos = 0;
};

// The reads follow the struct's field order: sprite, emission, five floats, relative, then 24
// floats. That is 32 four-byte fields, which is kParticleInfoBytes (128). A short read stops
// partway and leaves the earlier fields filled; ParsePsi then resets the record.
bool ReadInfo(ByteCursor& in, ParticleSystemInfo& info) {
    float* floats[] = {&info.lifetime, &info.particleLifeMin, &info.particleLifeMax, &info.direction, &info.spread};
    float* motion[] = {&info.speedMin,
                       &info.speedMax,
                       &info.gravityMin,
                       &info.gravityMax,
                       &info.radialAccelMin,
                       &info.radialAccelMax,
                       &info.tangentialAccelMin,
                       &info.tangentialAccelMax,
                       &info.sizeStart,
                       &info.sizeEnd,
                       &info.sizeVar,
                       &info.spinStart,
                       &info.spinEnd,
                       &info.spinVar,
                       &info.colourStart[0],
                       &info.colourStart[1],
                       &info.colourStart[2],
                       &info.colourStart[3],
                       &info.colourEnd[0],
                       &info.colourEnd[1],
                       &info.colourEnd[2],
                       &info.colourEnd[3],
                       &info.colourVar,
                       &info.alphaVar};
    if (!in.U32(info.sprite) || !in.I32(info.emission)) return false;
    for (float* f : floats)
        if (!in.F32(*f)) return false;
    if (!in.U32(info.relative)) return false;
    for (float* f : motion)
        if (!in.F32(*f)) return false;
    return true;
}

// A count followed by that many (x, y) pairs; a count beyond the bytes that
// follow or beyond the limit rejects the block.
bool ReadPoints(ByteCursor& in, std::vector<Point>& points) {
    int32_t count;
    // Each point needs 8 bytes, so a count of 3 with 20 bytes left is rejected. The limit of 4096
    // points keeps count * 8 far from overflow. A rejected block returns before clear, so points
    // keep what an earlier block of the same tag gave.
    if (!in.I32(count) || count < 0 || count > kMaxPsiPoints || static_cast<size_t>(count) * 8 > in.Remaining())
        return false;
    points.clear();
    points.reserve(count);
    for (int32_t i = 0; i < count; ++i) {
        int32_t x = 0, y = 0;
        in.I32(x);  // the count was checked against the bytes left
        in.I32(y);
        points.emplace_back(x, y);
    }
    return true;
}

// Returns false only for a short or invalid payload. A later block with the same tag overwrites an
// earlier one: flags and positions are replaced and point lists are cleared first.
bool ReadBlock(ByteCursor& in, uint8_t tag, ParticleSystemFile& out) {
    switch (tag) {
        case kPsiTagAdditive: {
            uint8_t flag;
            if (!in.U8(flag)) return false;
            out.additive = flag != 0;
            return true;
        }
        case kPsiTagPosition: {
            float x, y;
            if (!in.F32(x) || !in.F32(y)) return false;
            out.hasPosition = true;
            out.x = x;
            out.y = y;
            return true;
        }
        case kPsiTagName: {
            int32_t length;
            // The name's bytes are skipped and kept nowhere. A negative length, or one longer than
            // what is left, fails the block.
            return in.I32(length) && length >= 0 && in.Skip(static_cast<size_t>(length));
        }
        case kPsiTagClipPolygon: return ReadPoints(in, out.clipPolygon);
        case kPsiTagPathPoints: return ReadPoints(in, out.pathPoints);
        case kPsiTagPathSettings: return in.I32(out.pathSettings[0]) && in.I32(out.pathSettings[1]);
        // An unknown tag consumes nothing more, so the next byte is read as the next tag.
        default: return true;  // unknown tags are single bytes without payload
    }
}

// Guards both cache and named.
std::mutex cacheMutex;
std::map<std::string, std::shared_ptr<const ParticleSystemFile>> cache;
// Files already named on standard error as missing or damaged.
std::set<std::string> named;

}  // namespace

bool ParsePsi(const uint8_t* data, size_t size, ParticleSystemFile& out) {
    // Resetting first means no field from an earlier use of out survives, whatever the outcome.
    out = ParticleSystemFile();
    ByteCursor in(data, size);
    if (size < static_cast<size_t>(kParticleInfoBytes) || !ReadInfo(in, out.info)) {
        out.info = ParticleSystemInfo();
        return false;
    }
    uint8_t tag;
    // Ends at the end of the buffer or at the first bad block; the blocks before it stay, and the
    // result is still true because only the record decides success.
    while (in.U8(tag))
        if (!ReadBlock(in, tag, out)) break;
    return true;
}

bool LoadPsiFile(const std::string& path, ParticleSystemFile& out) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes, kMaxPsiFileBytes)) {
        // Reset here because ParsePsi, which would reset it, is not reached.
        out = ParticleSystemFile();
        return false;
    }
    return ParsePsi(bytes.data(), bytes.size(), out);
}

// Two threads missing the same path may both load it. emplace keeps the entry inserted first and
// returns it, so both callers share one pointer and the later load is dropped.
std::shared_ptr<const ParticleSystemFile> GetCachedPsiFile(const std::string& path) {
    {
        std::lock_guard<std::mutex> lock(cacheMutex);
        auto found = cache.find(path);
        if (found != cache.end()) return found->second;
    }
    // Read outside the lock: a slow disk must not hold up other readers.
    auto file = std::make_shared<ParticleSystemFile>();
    if (!LoadPsiFile(path, *file)) {
        // Looked for again at the next spawn, but named only once.
        std::lock_guard<std::mutex> lock(cacheMutex);
        // insert reports true only for a path not yet named, so each failing path prints once even
        // though every call rereads it.
        if (named.insert(path).second)
            std::fprintf(stderr, "Particle system %s missing or damaged; not shown\n", path.c_str());
        // The caller gets a non-null file with default contents, but the cache never keeps it.
        return file;
    }
    std::lock_guard<std::mutex> lock(cacheMutex);
    return cache.emplace(path, std::move(file)).first->second;
}

// Files handed out earlier stay alive through their own shared pointers. named is not cleared, so
// a path that failed before stays silent after a clear.
void ClearPsiFileCache() {
    std::lock_guard<std::mutex> lock(cacheMutex);
    cache.clear();
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading ".psi" particle-system files: the fixed record, then tagged blocks
// until the end of the file. Parsed files are shared through a process-wide
// cache so that a burst started for every broken ball does not reread its
// file; the cache may be used from any thread.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/geometry.h"
#include "game/particles/particle_system_info.h"

namespace Qorlu {

// Tag values of the blocks after the record.
enum PsiTag : uint8_t {
    kPsiTagAdditive = 0,
    kPsiTagPosition = 1,
    kPsiTagName = 2,
    kPsiTagClipPolygon = 3,
    kPsiTagPathPoints = 4,
    kPsiTagPathSettings = 5,
};

struct ParticleSystemFile {
    ParticleSystemInfo info;
    bool additive = false;
    bool hasPosition = false;  // the file placed the emitter
    float x = 0, y = 0;
    std::vector<Point> clipPolygon;
    std::vector<Point> pathPoints;  // kept for tools; nothing moves along them
    int pathSettings[2] = {0, 0};
};

// Largest file accepted; real ones are a few hundred bytes.
inline constexpr size_t kMaxPsiFileBytes = 1u << 20;
// Largest point list of one block.
inline constexpr int kMaxPsiPoints = 4096;

// Fills out from the bytes. A buffer shorter than the record leaves an
// all-zero record and returns false; a truncated or oversized block ends the
// reading and keeps what came before it.
bool ParsePsi(const uint8_t* data, size_t size, ParticleSystemFile& out);

// Through the pak layer; false (and an all-zero record) when the file is
// missing, too large or too short.
bool LoadPsiFile(const std::string& path, ParticleSystemFile& out);

// The parsed file from the cache, reading it on first use. A file that does
// not load gives an all-zero system and is not cached, so that it is found
// once it appears; it is named on standard error the first time.
std::shared_ptr<const ParticleSystemFile> GetCachedPsiFile(const std::string& path);
void ClearPsiFileCache();

}  // namespace Qorlu

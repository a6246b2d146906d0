// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/sound/ogg_memory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framework/sound/sound_limits.h"

namespace Qorlu {
namespace {

size_t Read(void* buffer, size_t size, size_t count, void* handle) {
    auto* source = static_cast<OggMemorySource*>(handle);
    if (size == 0) return 0;
    // Only whole elements are copied: with 10 bytes left, size 4 and count 5, two elements (8
    // bytes) are read.
    const size_t elements = std::min(count, (source->size - source->position) / size);
    if (elements == 0) return 0;
    std::memcpy(buffer, source->data + source->position, elements * size);
    source->position += elements * size;
    return elements;
}

int Seek(void* handle, ogg_int64_t offset, int origin) {
    auto* source = static_cast<OggMemorySource*>(handle);
    ogg_int64_t base = 0;
    if (origin == SEEK_CUR)
        base = static_cast<ogg_int64_t>(source->position);
    else if (origin == SEEK_END)
        base = static_cast<ogg_int64_t>(source->size);
    else if (origin != SEEK_SET)
        return -1;
    const ogg_int64_t target = base + offset;
    // Offsets before the start or past the end are refused; exactly the end is allowed.
    if (target < 0 || target > static_cast<ogg_int64_t>(source->size)) return -1;
    source->position = static_cast<size_t>(target);
    return 0;
}

long Tell(void* handle) { return static_cast<long>(static_cast<OggMemorySource*>(handle)->position); }

}  // namespace

bool OpenOggFromMemory(OggMemorySource& source, OggVorbis_File& file) {
    // Starts reading from the first byte, whatever position the source held.
    source.position = 0;
    // There is no close callback: the decoder never owns the bytes, the caller does.
    const ov_callbacks callbacks = {Read, Seek, nullptr, Tell};
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0) return false;
    // Every link of a chained stream must match the first: we play one format.
    const vorbis_info* first = ov_info(&file, 0);
    bool supported = first && IsSupportedFormat(first->rate, first->channels);
    // Links after the first are checked only against the first link's rate and channel count.
    for (long link = 1; supported && link < ov_streams(&file); ++link) {
        const vorbis_info* info = ov_info(&file, static_cast<int>(link));
        supported = info && info->rate == first->rate && info->channels == first->channels;
    }
    // On rejection the file is cleared here, so callers clear only files that opened successfully.
    if (!supported) ov_clear(&file);
    return supported;
}

}  // namespace Qorlu

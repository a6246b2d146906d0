// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/graphics/memory_image.h"

#include <algorithm>

#include "framework/graphics/nearest_stretch.h"
#include "framework/graphics/placed_copies.h"

namespace Qorlu {

// Starts from a default Image, then operator= copies every field. The caches stay empty, so the
// copy builds its own.
MemoryImage::MemoryImage(const MemoryImage& other) : Image() { *this = other; }

MemoryImage& MemoryImage::operator=(const MemoryImage& other) {
    if (this == &other) return *this;
    // Copies the size, path, rows, columns and a separate AnimInfo.
    Image::operator=(other);
    bits = other.bits;
    colorTable = other.colorTable;
    colorIndices = other.colorIndices;
    forcedMode = other.forcedMode;
    hasTrans = other.hasTrans;
    hasAlpha = other.hasAlpha;
    isVolatile = other.isVolatile;
    purgeBits = other.purgeBits;
    wantPalette = other.wantPalette;
    // Bumps bitsChangedCount and drops the copied image's caches, so no derived data is shared.
    BitsChanged();
    return *this;
}

void MemoryImage::PurgeBits() {
    // The flag is set even without a display copy, so ReInit tries the purge again after a display
    // reset.
    purgeBits = true;
    // Without a display copy the memory pixels are the only ones there are.
    if (!HasDisplayCopy()) return;
    bits = {};
    colorTable = {};
    colorIndices = {};
}

void MemoryImage::DeleteExtraBuffers() {
    DeleteSoftwareBuffers();
    DeleteDisplayBuffers();
}

void MemoryImage::ReInit() {
    // The palette is made first, then purged, so both requests survive a display reset in that
    // order.
    if (wantPalette) Palletize();
    if (purgeBits) PurgeBits();
}

void MemoryImage::DeleteSoftwareBuffers() {
    blitCache.reset();
    scaledCopies.reset();
    turnedCopies.reset();
    shiftedCopies.reset();
    spunCopies.reset();
}

void MemoryImage::BitsChanged() {
    ++bitsChangedCount;
    bitsChanged = true;
    // Dropped here as well as in DeleteSoftwareBuffers: an override of that
    // must not leave data of the old pixels behind.
    blitCache.reset();
    scaledCopies.reset();
    turnedCopies.reset();
    shiftedCopies.reset();
    spunCopies.reset();
    // The virtual call lets an override drop its extra caches too.
    DeleteSoftwareBuffers();
}

void MemoryImage::CommitBits() {
    if (forcedMode) return;
    bool trans = false;
    bool alpha = false;
    auto look = [&](uint32_t p) {
        // The alpha is the top byte. Anything below 255 counts as transparent, and 1..254 also
        // counts as partial alpha.
        uint32_t a = p >> 24;
        if (a != 255) {
            trans = true;
            if (a != 0) alpha = true;
        }
    };
    if (IsPalettized()) {
        bool used[256] = {};
        // Only the palette entries some pixel uses are examined, so the zero padding of the table
        // does not count as transparent.
        for (uint8_t index : colorIndices) used[index] = true;
        for (int i = 0; i < 256; ++i)
            if (used[i]) look(colorTable[size_t(i)]);
    } else if (!bits.empty()) {
        for (uint32_t p : bits) {
            look(p);
            // A partly transparent pixel sets both flags, so nothing later can change them.
            if (alpha) break;
        }
    } else {
        return;  // no pixels yet: keep what Create assumed
    }
    hasTrans = trans;
    hasAlpha = alpha;
}

void MemoryImage::Clear() {
    colorTable = {};
    colorIndices = {};
    // Every pixel becomes transparent black and the palette is dropped. The flags are not
    // recomputed here.
    bits.assign(size_t(width) * size_t(height), 0);
    BitsChanged();
}

// Negative sizes become 0. newBits must hold width * height pixels, and null gives transparent
// black. With commit, the flags are recomputed from the new pixels.
void MemoryImage::SetBits(const uint32_t* newBits, int newWidth, int newHeight, bool commit) {
    width = std::max(newWidth, 0);
    height = std::max(newHeight, 0);
    size_t count = size_t(width) * size_t(height);
    colorTable = {};
    colorIndices = {};
    if (newBits)
        bits.assign(newBits, newBits + count);
    else
        bits.assign(count, 0);
    BitsChanged();
    if (commit) CommitBits();
}

void MemoryImage::Create(int newWidth, int newHeight) {
    width = std::max(newWidth, 0);
    height = std::max(newHeight, 0);
    bits = {};
    colorTable = {};
    colorIndices = {};
    // Nothing is known of the pixels yet, so both flags are assumed.
    hasTrans = true;
    hasAlpha = true;
    BitsChanged();
}

uint32_t* MemoryImage::GetBits() {
    size_t count = size_t(width) * size_t(height);
    if (count == 0) return nullptr;
    if (IsPalettized()) {
        bits.resize(count);
        // The palette is expanded and then dropped, so writes through the returned pointer are the
        // pixels from then on.
        for (size_t i = 0; i < count; ++i) bits[i] = colorTable[colorIndices[i]];
        colorTable = {};
        colorIndices = {};
    } else if (bits.size() != count) {
        // When bits is empty (for example, after a purge or a Create), the display copy is asked
        // for the pixels. Any other size mismatch, or a failed or wrong-sized conversion, gives
        // transparent black.
        if (!(bits.empty() && ConvertFromDisplayFormat() && bits.size() == count)) bits.assign(count, 0);
    }
    return bits.data();
}

void MemoryImage::SetImageMode(bool trans, bool alpha) {
    hasTrans = trans;
    hasAlpha = alpha;
    forcedMode = true;
}

bool MemoryImage::Palletize() {
    // wantPalette is set even when the conversion fails, so ReInit tries again.
    wantPalette = true;
    if (IsPalettized()) return true;
    if (bits.empty()) return false;

    // Open-addressing set of at most 256 colours; gives up on the 257th.
    constexpr uint32_t kSlots = 1024;
    uint32_t keys[kSlots];
    int16_t slotIndex[kSlots];
    std::fill(std::begin(slotIndex), std::end(slotIndex), int16_t(-1));
    std::vector<uint32_t> table;
    table.reserve(256);
    std::vector<uint8_t> indices(bits.size());
    for (size_t i = 0; i < bits.size(); ++i) {
        uint32_t p = bits[i];
        // The top 10 bits of the multiplied pixel pick one of the 1024 slots, and probing wraps
        // through the mask. With at most 256 keys the table stays at most a quarter full, so a
        // free slot always exists.
        uint32_t slot = (p * 2654435761u) >> 22;
        while (slotIndex[slot] >= 0 && keys[slot] != p) slot = (slot + 1) & (kSlots - 1);
        if (slotIndex[slot] < 0) {
            // On the 257th distinct colour the image keeps its bits unchanged and the indices
            // built so far are discarded.
            if (table.size() == 256) return false;
            keys[slot] = p;
            slotIndex[slot] = int16_t(table.size());
            table.push_back(p);
        }
        indices[i] = uint8_t(slotIndex[slot]);
    }
    // Padding to 256 entries puts every uint8_t index inside the table.
    table.resize(256, 0);
    colorTable = std::move(table);
    colorIndices = std::move(indices);
    bits = {};
    return true;
}

uint32_t MemoryImage::GetPixel(int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    size_t i = size_t(y) * size_t(width) + size_t(x);
    if (IsPalettized()) return colorTable[colorIndices[i]];
    // Before the first GetBits, or after a purge, there are no pixels to read, so the result is 0.
    if (bits.size() != size_t(width) * size_t(height)) return 0;
    return bits[i];
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture loaded from a file whose pixels may be let go while it is not
// drawn and are decoded from the file again when next asked for. Pixels
// changed in memory (a grey copy, a mirror image) are no longer the file's:
// such a picture keeps them for good.

#include <cstddef>
#include <string>

#include "framework/graphics/memory_image.h"

namespace Qorlu {

class FileBackedImage : public MemoryImage {
public:
    // Frees the pixels and what blits derived from them; false (nothing
    // freed) when they could not be decoded again.
    bool DropPixels();
    bool HoldsPixels() const { return !bits.empty() || IsPalettized(); }
    bool CanDropPixels() const { return fromFile; }
    size_t HeldBytes() const { return bits.capacity() * sizeof(uint32_t); }

    // GetBits finds the pixels gone and asks for them here.
    bool HasDisplayCopy() const override { return fromFile; }
    bool ConvertFromDisplayFormat() override;
    void BitsChanged() override;

    // Set once the pixels are the file's (LoadImageFile).
    void MarkFromFile() { fromFile = true; }

private:
    bool fromFile = false;
};

}  // namespace Qorlu

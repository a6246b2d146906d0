// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing an image-font descriptor: the command text for a font whose
// layers share one atlas layout, and its file bytes.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/fonts/font_styles.h"
#include "tools/assetgen/fonts/glyph_atlas.h"

namespace Qorlu {

struct KerningPair {
    wchar_t first;
    wchar_t second;
    int offset;  // pixels, within a signed byte
};

struct DescriptorInput {
    const FontStyle* style = nullptr;
    const GlyphSet* glyphs = nullptr;
    const GlyphAtlas* atlas = nullptr;
    int spaceAdvance = 0;
    int lineHeight = 0;  // baseline to baseline, as the face recommends
    int ascender = 0;    // the face's height above the baseline
    int capHeight = 0;   // the top of a capital above the baseline
    std::vector<KerningPair> kerning;
};

// The descriptor's commands. The layer pictures are named
// "<glyph set>_<face|outline|shadow|glow>.png" beside the descriptor.
std::wstring DescriptorText(const DescriptorInput& input);

// UTF-16 with a byte-order mark: the only form in which the descriptor
// reader takes characters beyond one byte, which Cyrillic needs.
std::vector<uint8_t> DescriptorBytes(const std::wstring& text);

// A one-character or longer string as a descriptor token.
std::wstring QuotedText(const std::wstring& text);

}  // namespace Qorlu

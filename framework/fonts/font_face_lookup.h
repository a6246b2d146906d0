// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding the font file behind a face name, through fontconfig.

#include <optional>
#include <string>

namespace Qorlu {

struct FontFaceFile {
    std::string path;
    int index = 0;        // face within the file
    std::string family;   // the family actually found
    bool bold = false;    // the face itself is bold (no emboldening needed)
    bool italic = false;  // the face itself is slanted
};

// The face of that family name with the weight and slant nearest to the
// request. fontconfig answers every request with something; a face of
// another family counts as missing, and then DejaVu Sans stands in (the
// default face of the platform). Empty when not even that is installed.
std::optional<FontFaceFile> FindFontFace(const std::string& faceName, bool bold, bool italic);

inline constexpr const char* kFallbackFaceName = "DejaVu Sans";

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/fonts/font_face_lookup.h"

#include <fontconfig/fontconfig.h>

#include <strings.h>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace Qorlu {

namespace {

// Lets unique_ptr release fontconfig patterns on every return path of Match.
struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

bool HasFamily(FcPattern* pattern, const std::string& family, std::string* found) {
    FcChar8* value = nullptr;
    // A pattern may list several family names. Index i walks them until fontconfig reports no
    // more. The comparison ignores case, and found gets the face's own spelling.
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
        if (strcasecmp(reinterpret_cast<const char*>(value), family.c_str()) == 0) {
            *found = reinterpret_cast<const char*>(value);
            return true;
        }
    }
    return false;
}

// Asks for regular or bold weight and roman or italic slant, scalable faces only. The two
// substitution steps fill in configured and default values before matching, as fontconfig expects.
std::optional<FontFaceFile> Match(const std::string& family, bool bold, bool italic, bool requireFamily) {
    PatternPtr request(FcPatternCreate());
    if (!request) return std::nullopt;
    FcPatternAddString(request.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(request.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(request.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(request.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());

    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, request.get(), &result));
    if (!match) return std::nullopt;

    FontFaceFile face;
    if (!HasFamily(match.get(), family, &face.family)) {
        // With requireFamily false, whatever face matched is accepted and named by its first
        // family.
        if (requireFamily) return std::nullopt;
        FcChar8* name = nullptr;
        if (FcPatternGetString(match.get(), FC_FAMILY, 0, &name) == FcResultMatch)
            face.family = reinterpret_cast<const char*>(name);
    }
    FcChar8* file = nullptr;
    // Without a file path there is no usable face.
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    face.path = reinterpret_cast<const char*>(file);
    // The index stays 0 when the pattern has none.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &face.index);
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match.get(), FC_SLANT, 0, &slant);
    // Any weight from bold up counts as bold, and any slant other than roman counts as italic.
    face.bold = weight >= FC_WEIGHT_BOLD;
    face.italic = slant != FC_SLANT_ROMAN;
    return face;
}

}  // namespace

std::optional<FontFaceFile> FindFontFace(const std::string& faceName, bool bold, bool italic) {
    // fontconfig's default configuration is built once; matching itself may
    // run on any thread, but the first FcInit must not race. Lookups happen
    // only while fonts are made, never during exit, so the library can be
    // shut down then (it keeps blocks that only FcFini releases).
    static std::once_flag initOnce;
    static bool ready = false;
    std::call_once(initOnce, [] {
        ready = FcInit() == FcTrue;
        if (ready) std::atexit(FcFini);
    });
    // A failed init makes every later call return empty; it is not retried.
    if (!ready) return std::nullopt;

    // Tried in order: the requested family, then the fallback family, then whatever face
    // fontconfig picks for the fallback request.
    if (auto face = Match(faceName, bold, italic, true)) return face;
    if (auto face = Match(kFallbackFaceName, bold, italic, true)) return face;
    return Match(kFallbackFaceName, bold, italic, false);
}

}  // namespace Qorlu

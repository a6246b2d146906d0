// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamedata/language_pack.h"

#include <cstdint>
#include <vector>

#include "framework/pak/pak.h"
#include "game/gamedata/language.h"

namespace Qorlu {

namespace {
// A list of a few hundred names; anything far larger is damaged.
constexpr size_t kMaxPictureListBytes = 1u << 20;
}  // namespace

std::set<std::string> ParsePictureList(const std::vector<uint8_t>& bytes) {
    std::set<std::string> names;
    std::string line;
    // Only names of pictures: nothing may lead the game out of images/.
    const auto take = [&] {
        if (line.rfind("images/", 0) == 0 && line.find("..") == std::string::npos) names.insert(line);
        line.clear();
    };
    for (const uint8_t byte : bytes) {
        if (byte == '\n' || byte == '\r')
            take();
        else
            line += char(byte);
    }
    take();
    return names;
}

void LanguagePack::Use(const std::string& newCode) {
    code = newCode;
    pictures.clear();
    std::vector<uint8_t> bytes;
    if (code == kEnglish || !ReadWholeFile(LanguagePath(code, "data/pictures.txt"), bytes, kMaxPictureListBytes))
        return;
    pictures = ParsePictureList(bytes);
}

std::string LanguagePack::File(const std::string& path) const {
    const std::string own = LanguagePath(code, path);
    return own != path && FileExists(own) ? own : path;
}

std::string LanguagePack::Picture(const std::string& name) const {
    return pictures.count(name) ? LanguagePath(code, name) : name;
}

}  // namespace Qorlu

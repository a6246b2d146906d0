// SPDX-License-Identifier: GPL-3.0-or-later
// What the game reads to choose and use a language takes any bytes: a
// language's list of worded pictures, locale names and the environment's
// language variables. Beyond not crashing, a listed picture never leads
// out of images/, and a chosen language is always one the game has.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/gamedata/language.h"
#include "game/gamedata/language_pack.h"

namespace {

bool Known(const std::string& code) {
    for (const Qorlu::LanguageInfo& info : Qorlu::GameLanguages())
        if (code == info.code) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    for (const std::string& name : Qorlu::ParsePictureList(bytes))
        if (name.rfind("images/", 0) != 0 || name.find("..") != std::string::npos) std::abort();

    // The bytes as the four variables LANGUAGE, LC_ALL, LC_MESSAGES and
    // LANG, parted by NULs; a missing part is an unset variable.
    std::vector<std::string> parts(1);
    for (const uint8_t byte : bytes) {
        if (byte == 0)
            parts.emplace_back();
        else
            parts.back() += char(byte);
    }
    const std::string whole(bytes.begin(), bytes.end());
    const std::string matched = Qorlu::MatchLanguage(whole);
    if (!matched.empty() && !Known(matched)) std::abort();
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    const std::string chosen = Qorlu::LanguageFromEnvironment([&](const char* variable) -> const char* {
        for (size_t i = 0; i < 4 && i < parts.size(); ++i)
            if (std::string(variable) == names[i]) return parts[i].c_str();
        return nullptr;
    });
    if (!Known(chosen)) std::abort();
    if (!Known(Qorlu::StepLanguage(whole, 1))) std::abort();
    return 0;
}

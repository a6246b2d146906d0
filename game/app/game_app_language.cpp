// SPDX-License-Identifier: GPL-3.0-or-later
// The game's language: which one, and the texts and files read in it.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "framework/pak/pak.h"
#include "game/app/game_app.h"
#include "game/app/game_demo_host.h"
#include "game/gamedata/banners.h"
#include "game/gamedata/game_texts.h"
#include "game/gamedata/language.h"

namespace Qorlu {

bool CGameApp::SetLanguageOverride(const std::string& code) {
    const std::string match = MatchLanguage(code);
    if (match.empty()) return false;
    languageOverride = match;
    return true;
}

std::string CGameApp::ResolveLanguage() {
    if (Demo().IsPlaying()) {
        std::vector<uint8_t> recorded;
        if (ReadWholeFile(GetAppDataFolder() + kDemoLanguageName, recorded, 64)) {
            const std::string match = MatchLanguage(std::string(recorded.begin(), recorded.end()));
            if (!match.empty()) return match;
        }
    }
    std::string saved;
    if (!languageOverride.empty()) return languageOverride;
    if (Settings().ReadString(kLanguageSetting, &saved) && !MatchLanguage(saved).empty()) return MatchLanguage(saved);
    return LanguageFromEnvironment([](const char* name) { return std::getenv(name); });
}

void CGameApp::HandleCommandLineParam(const std::string& name, const std::string& value) {
    if (name != "-lang") {
        AppBase::HandleCommandLineParam(name, value);
        return;
    }
    if (SetLanguageOverride(value)) return;
    std::string known;
    for (const LanguageInfo& info : GameLanguages()) known += std::string(" ") + info.code;
    std::fprintf(stderr, "The game has no language \"%s\"; it speaks%s. Going on in the usual language.\n",
                 value.c_str(), known.c_str());
}

// English first, the language's table over it: a text the translation
// lacks stays English, and a damaged table leaves the game in English.
void CGameApp::UseLanguage(const std::string& code) {
    languagePack.Use(code);
    if (!texts->Load()) NoteMissing(kGameTextsPath);
    if (code != kEnglish && !texts->LoadOver(LanguagePath(code, kGameTextsPath)))
        std::fprintf(stderr, "The texts of language %s did not load; the game speaks English\n", code.c_str());
}

// The loading thread asks for pictures by name while it runs: the language
// changes only after it has finished.
void CGameApp::ChooseLanguage(const std::string& code) {
    const std::string match = MatchLanguage(code);
    if (!Loading().Finished() || match.empty() || match == Language()) return;
    Settings().WriteString(kLanguageSetting, match);
    UseLanguage(match);
    book = LoadBook(*texts);
    banners = LoadBanners(Localized(kWinImagesPath), Localized(kStartImagesPath));
}

}  // namespace Qorlu

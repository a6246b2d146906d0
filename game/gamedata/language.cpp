// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamedata/language.h"

#include <algorithm>
#include <cctype>

namespace Qorlu {

const std::vector<LanguageInfo>& GameLanguages() {
    // Built once on first call. English sits at index 0, which StepLanguage and the options rely
    // on for order.
    static const std::vector<LanguageInfo> languages = {
        {"en", L"English"},
        {"de", L"Deutsch"},
        {"fr", L"Fran\u00E7ais"},
        {"es", L"Espa\u00F1ol"},
        {"it", L"Italiano"},
        {"pl", L"Polski"},
        {"pt_BR", L"Portugu\u00EAs (Brasil)"},
        {"ru", L"\u0420\u0443\u0441\u0441\u043A\u0438\u0439"},
    };
    return languages;
}

std::string MatchLanguage(std::string_view tag) {
    // "de_DE.UTF-8@euro" -> language "de", territory "DE".
    tag = tag.substr(0, tag.find_first_of(".@"));
    // Both "_" and "-" separate the territory, so "pt-br" is read as language "pt" and territory
    // "BR".
    const size_t split = tag.find_first_of("_-");
    std::string language(tag.substr(0, split));
    std::string territory(split == std::string_view::npos ? std::string_view() : tag.substr(split + 1));
    std::transform(language.begin(), language.end(), language.begin(), [](char c) { return char(std::tolower(c)); });
    std::transform(territory.begin(), territory.end(), territory.begin(), [](char c) { return char(std::toupper(c)); });
    // A tag that starts with a separator, such as "_DE", has no language and matches nothing.
    if (language.empty()) return {};
    const std::vector<LanguageInfo>& languages = GameLanguages();
    const auto has = [&languages](const std::string& code) {
        return std::any_of(languages.begin(), languages.end(),
                           [&code](const LanguageInfo& info) { return code == info.code; });
    };
    // The exact language and territory form is tried first. "pt_BR" matches directly, while
    // "de_DE" fails here and falls back to "de".
    if (!territory.empty() && has(language + "_" + territory)) return language + "_" + territory;
    if (has(language)) return language;
    // Portuguese of Portugal and elsewhere reads the Brazilian texts more
    // easily than English ones.
    if (language == "pt") return "pt_BR";
    return {};
}

std::string LanguageFromEnvironment(const std::function<const char*(const char*)>& getenv) {
    const auto value = [&getenv](const char* name) {
        const char* v = getenv(name);
        return std::string_view(v ? v : "");
    };
    std::string_view locale;
    // The first variable that is set and non-empty wins, in the order LC_ALL, LC_MESSAGES, LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = value(name); !locale.empty()) break;
    // The prefix test also covers forms such as "C.UTF-8". These locales mean English even when
    // LANGUAGE is set.
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return kEnglish;
    std::string_view list = value("LANGUAGE");
    // Entries are tried in list order. An empty entry, as in "::de", matches nothing and the loop
    // moves on.
    while (!list.empty()) {
        const size_t colon = list.find(':');
        if (std::string match = MatchLanguage(list.substr(0, colon)); !match.empty()) return match;
        // After the last entry, which has no colon after it, the loop ends and the locale itself
        // is matched.
        if (colon == std::string_view::npos) break;
        list.remove_prefix(colon + 1);
    }
    const std::string match = MatchLanguage(locale);
    return match.empty() ? kEnglish : match;
}

std::string StepLanguage(std::string_view code, int step) {
    const std::vector<LanguageInfo>& languages = GameLanguages();
    const auto found = std::find_if(languages.begin(), languages.end(),
                                    [code](const LanguageInfo& info) { return code == info.code; });
    // An unknown code, including the empty string, gives English regardless of step.
    if (found == languages.end()) return kEnglish;
    const int count = int(languages.size());
    // The second modulo keeps negative steps in range. With 8 languages, English (0) stepped by -1
    // gives (-1 % 8 + 8) % 8 = 7, the last language.
    const int index = ((int(found - languages.begin()) + step) % count + count) % count;
    return languages[size_t(index)].code;
}

std::string LanguagePath(std::string_view code, std::string_view path) {
    // An empty code is treated like English, so the path is returned unchanged.
    if (code.empty() || code == kEnglish) return std::string(path);
    const size_t slash = path.find('/');
    // A path without "/" gets the prefix, for example "x.txt" in "de" becomes "lang/de/x.txt".
    if (slash == std::string_view::npos) return "lang/" + std::string(code) + "/" + std::string(path);
    // Only the first "/" is used: "images/mainmenu/x" in "de" becomes "images/lang/de/mainmenu/x".
    return std::string(path.substr(0, slash)) + "/lang/" + std::string(code) + std::string(path.substr(slash));
}

}  // namespace Qorlu

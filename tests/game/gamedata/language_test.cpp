// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamedata/language.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/gamedata/language_pack.h"

namespace Qorlu {
namespace {

TEST(LanguageTest, LocaleNamesMatchTheGamesLanguages) {
    // The language part is taken before any "_", "." or "@" and compared without regard to case,
    // so "DE_de" matches de. Any Portuguese locale maps to pt_BR. An unknown language, "C", an
    // empty string or an empty language part gives an empty code.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"},
        {"de", "de"},
        {"fr_CA.utf8", "fr"},
        {"es_MX", "es"},
        {"it_IT@euro", "it"},
        {"pl_PL", "pl"},
        {"pt_BR.UTF-8", "pt_BR"},
        {"pt_PT", "pt_BR"},
        {"pt", "pt_BR"},
        {"ru_RU.KOI8-R", "ru"},
        {"en_GB", "en"},
        {"DE_de", "de"},
        {"ja_JP.UTF-8", ""},
        {"", ""},
        {"C", ""},
        {"_DE", ""},
    };
    for (const auto& [tag, code] : cases) EXPECT_EQ(MatchLanguage(tag), code) << tag;
}

// As gettext: the locale is the first of LC_ALL, LC_MESSAGES and LANG that
// is set; C means English whatever LANGUAGE says; otherwise LANGUAGE's
// first known entry, then the locale's language, then English.
TEST(LanguageTest, EnvironmentIsReadAsGettextReadsIt) {
    // env holds the variables a case sets; a name absent from the map is unset.
    struct Case {
        std::map<std::string, std::string> env;
        const char* expected;
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "ru_RU.UTF-8"}}, "ru"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ja:pl:fr"}}, "pl"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ja:zh"}}, "de"},
        {{{"LANG", "C"}, {"LANGUAGE", "de"}}, "en"},
        {{{"LC_ALL", "POSIX"}, {"LANG", "ru_RU.UTF-8"}}, "en"},
        {{{"LANGUAGE", "de"}}, "en"},
        {{{"LANG", "ja_JP.UTF-8"}}, "en"},
        {{{"LANG", "pt_BR.UTF-8"}, {"LANGUAGE", "en_US:pt_BR"}}, "en"},
        {{{"LC_ALL", ""}, {"LANG", "es_ES.UTF-8"}}, "es"},
        {{}, "en"},
    };
    for (const Case& c : cases) {
        // LanguageFromEnvironment takes a lookup function in place of getenv, so each case
        // supplies its own variables without touching the process environment. An absent name
        // returns null as getenv does.
        const auto getenv = [&c](const char* name) -> const char* {
            const auto found = c.env.find(name);
            return found == c.env.end() ? nullptr : found->second.c_str();
        };
        std::string shown;
        // The case's variables are joined into a string only to label a failure.
        for (const auto& [name, value] : c.env) shown += name + "=" + value + " ";
        // "en_US:pt_BR" gives en because en_US is LANGUAGE's first known entry. LC_ALL set to an
        // empty string counts as unset, so LANG's es wins. With LANGUAGE alone and no locale the
        // result is en.
        EXPECT_EQ(LanguageFromEnvironment(getenv), c.expected) << shown;
    }
}

TEST(LanguageTest, EveryLanguageIsNamedInItselfAndEnglishComesFirst) {
    // There are eight languages; en comes first and serves as the fallback.
    ASSERT_EQ(GameLanguages().size(), 8u);
    EXPECT_STREQ(GameLanguages().front().code, "en");
    std::map<std::string, std::wstring> names;
    for (const LanguageInfo& info : GameLanguages()) names[info.code] = info.ownName;
    EXPECT_EQ(names["de"], L"Deutsch");
    EXPECT_EQ(names["ru"], L"\u0420\u0443\u0441\u0441\u043A\u0438\u0439");
    EXPECT_EQ(names["pl"], L"Polski");
}

TEST(LanguageTest, StepGoesRoundTheLanguages) {
    // Stepping wraps at both ends: en minus one gives ru, so ru is last, and ru plus one gives en.
    // An unknown code steps to en.
    EXPECT_EQ(StepLanguage("en", 1), "de");
    EXPECT_EQ(StepLanguage("en", -1), "ru");
    EXPECT_EQ(StepLanguage("ru", 1), "en");
    EXPECT_EQ(StepLanguage("xx", 1), "en");
}

TEST(LanguageTest, PathsOfALanguagesCopies) {
    // The language's folder lang/<code> is inserted after the path's first segment. en and an
    // empty code both return the path unchanged.
    EXPECT_EQ(LanguagePath("de", "data/gametexts.txt"), "data/lang/de/gametexts.txt");
    EXPECT_EQ(LanguagePath("pt_BR", "images/mainmenu/x"), "images/lang/pt_BR/mainmenu/x");
    EXPECT_EQ(LanguagePath("en", "data/gametexts.txt"), "data/gametexts.txt");
    EXPECT_EQ(LanguagePath("", "data/book.xml"), "data/book.xml");
}

// A language's list of worded pictures: names under images/ only, one a
// line whichever line breaks it was saved with, the last one too when
// the file ends without a line break.
TEST(LanguageTest, PictureListsNameOnlyPictures) {
    const auto parse = [](const std::string& text) {
        return ParsePictureList(std::vector<uint8_t>(text.begin(), text.end()));
    };
    using Names = std::set<std::string>;
    EXPECT_EQ(parse("images/a\nimages/b/c\n"), (Names{"images/a", "images/b/c"}));
    EXPECT_EQ(parse("images/a\r\nimages/b"), (Names{"images/a", "images/b"})) << "the last line without its break";
    // Rejected names are data/gametexts.txt, which is outside images/, /images/a, which has a
    // leading slash, and images/../../etc/passwd, which contains "..". Only images/ok is kept.
    EXPECT_EQ(parse("data/gametexts.txt\n/images/a\nimages/../../etc/passwd\nimages/ok"), (Names{"images/ok"}));
    EXPECT_EQ(parse(""), Names{});
}

}  // namespace
}  // namespace Qorlu

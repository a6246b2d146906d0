// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/util/number_parse.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>

namespace Qorlu {
namespace {

// Leading whitespace is skipped, one sign is accepted, reading stops at the first non-digit, and
// hex is not read ("0x1F" stops at x and gives 0). Overflow saturates at the int limits.
TEST(ParseInt, ReadsLikeTheCRunTime) {
    const std::pair<std::string_view, int> cases[] = {
        {"42", 42},
        {"-17", -17},
        {"+8", 8},
        {" \t\n12", 12},
        {"12abc", 12},
        {"3.9", 3},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"- 5", 0},
        {"0x1F", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"99999999999999999999", std::numeric_limits<int>::max()},
        {"-99999999999999999999", std::numeric_limits<int>::min()},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseInt(text), expected) << '"' << text << '"';
}

TEST(ParseInt, ReadsOnlyTheGivenView) {
    // The view covers only "12" of a longer string, so the parser must not read past the view's
    // end.
    std::string_view digits = std::string_view("12345").substr(0, 2);
    EXPECT_EQ(ParseInt(digits), 12);
}

struct FloatCase {
    std::string_view text;
    double expected;
};

// "1e" reads as 1 because an exponent without digits is not taken, "7,5" stops at the comma, and
// "0x10" is read as hex, like strtod.
const FloatCase kFloatCases[] = {
    {"1.5", 1.5}, {"-0.25", -0.25}, {"  3.75xyz", 3.75}, {".5", 0.5},  {"5.", 5.0}, {"1e3", 1000.0}, {"2.5E-1", 0.25},
    {"1e", 1.0},  {"7,5", 7.0},     {"0x10", 16.0},      {"abc", 0.0}, {"", 0.0},   {"-", 0.0},
};

TEST(ParseFloat, ReadsLikeTheCRunTime) {
    for (const auto& c : kFloatCases) {
        EXPECT_DOUBLE_EQ(ParseDouble(c.text), c.expected) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(ParseFloat(c.text), float(c.expected)) << '"' << c.text << '"';
    }
}

// Overflow gives infinity of the matching sign and underflow gives zero, while 1.5e308 is still
// within double range.
TEST(ParseFloat, OutOfRangeValuesSaturateToInfinityOrZero) {
    EXPECT_EQ(ParseFloat("1e39"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ParseFloat("-1e39"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(ParseDouble("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseFloat("1e-50"), 0.0f);
    EXPECT_EQ(ParseDouble("1.5e308"), 1.5e308);
}

// Switches LC_NUMERIC to a locale with a decimal comma: an installed one,
// or else a minimal one compiled into a temporary folder.
bool SwitchToDecimalCommaLocale(const std::string& scratchDir) {
    // Installed locales are tried first. Otherwise a minimal LC_NUMERIC source is compiled into
    // the scratch folder and found through LOCPATH, which is unset again once the locale is set. A
    // failed localedef shows up as setlocale returning null.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name)) return true;
    }
    const std::string source = scratchDir + "/comma";
    std::ofstream(source) << "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3;3\nEND LC_NUMERIC\n";
    const std::string command =
        "localedef -c -i '" + source + "' -f UTF-8 '" + scratchDir + "/xx_XX.UTF-8' >/dev/null 2>&1";
    if (std::system(command.c_str()) == -1) return false;
    setenv("LOCPATH", scratchDir.c_str(), 1);
    bool switched = std::setlocale(LC_NUMERIC, "xx_XX.UTF-8") != nullptr;
    unsetenv("LOCPATH");
    return switched;
}

TEST(ParseFloat, IgnoresTheProcessLocale) {
    std::string scratch = ::testing::TempDir() + "locale_XXXXXX";
    ASSERT_NE(mkdtemp(scratch.data()), nullptr);
    // The name is copied because a later setlocale call may overwrite the buffer the returned
    // pointer refers to.
    std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    bool switched = SwitchToDecimalCommaLocale(scratch);
    // All parsing happens while the comma locale is active, and the locale and folder are restored
    // before any skip or check can return early.
    double dot = ParseDouble("2.5");
    double comma = ParseDouble("2,5");
    double runtimeComma = std::atof("2,5");
    std::setlocale(LC_NUMERIC, saved.c_str());
    std::system(("rm -rf '" + scratch + "'").c_str());
    if (!switched) GTEST_SKIP() << "no locale with a decimal comma could be set up";

    // atof follows the locale and reads "2,5" as 2.5, which proves the switch took effect.
    ASSERT_EQ(runtimeComma, 2.5) << "the locale switch did not take effect";
    EXPECT_EQ(dot, 2.5);
    // ParseDouble keeps '.' as the decimal point, so "2,5" stops at the comma and gives 2.
    EXPECT_EQ(comma, 2.0);
}

}  // namespace
}  // namespace Qorlu

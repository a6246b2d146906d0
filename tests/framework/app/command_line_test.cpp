// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/command_line.h"

#include <gtest/gtest.h>

namespace Qorlu {
namespace {

struct SplitCase {
    const char* text;
    std::vector<CommandLineParam> expected;
};

TEST(CommandLine, SplitsIntoNamesAndValues) {
    const SplitCase cases[] = {
        {"", {}},
        {"   ", {}},
        {"-play", {{"-play", ""}}},
        {"-play  -record", {{"-play", ""}, {"-record", ""}}},
        {"-recnum=3 -play", {{"-recnum", "3"}, {"-play", ""}}},
        {"-changedir=\"C:/My Games\"", {{"-changedir", "C:/My Games"}}},
        {"\"-changedir=a b\"", {{"-changedir", "a b"}}},
        // A closing quote ends the parameter even without a blank after it.
        {"-demofile=\"x y\"z", {{"-demofile", "x y"}, {"z", ""}}},
        // Only the first "=" separates; a path may hold more.
        {"-changedir=/a=b", {{"-changedir", "/a=b"}}},
        {"=orphan -play", {{"-play", ""}}},
        {"-play\t-record", {{"-play", ""}, {"-record", ""}}},
        {"\"unterminated -play", {{"unterminated -play", ""}}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(SplitCommandLine(c.text), c.expected) << c.text;
}

TEST(CommandLine, SkipsTheProgramName) {
    const std::pair<const char*, const char*> cases[] = {
        {"game.exe -play", "-play"},
        {"\"C:/Program Files/game.exe\" -play x", "-play x"},
        {"game.exe", ""},
        {"\"C:/a b/game.exe\"", ""},
        {"\"unterminated -play", ""},
    };
    for (const auto& [line, rest] : cases)
        EXPECT_EQ(SkipProgramName(line), rest) << line;
}

TEST(CommandLine, EachArgumentIsOneParameter) {
    std::vector<std::string> args = {"-changedir=/tmp/a b=c", "-play", "", "=x"};
    std::vector<CommandLineParam> expected = {{"-changedir", "/tmp/a b=c"}, {"-play", ""}};
    EXPECT_EQ(ParamsFromArguments(args), expected);
}

}  // namespace
}  // namespace Qorlu

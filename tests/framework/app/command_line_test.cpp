// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/command_line.h"

#include <gtest/gtest.h>

namespace Qorlu {
namespace {

// Each row pairs a raw command-line text with the name/value parameters that SplitCommandLine must
// return, in order.
struct SplitCase {
    const char* text;
    std::vector<CommandLineParam> expected;
};

// The rows show the following rules. Blanks and tabs separate parameters, and runs of them give no
// empty entries. Quotes group text across blanks, either around the value or around the whole
// parameter. A parameter with an empty name is dropped, as "=orphan" shows. An unterminated quote
// runs to the end of the text.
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
    // The input text is streamed so that a failing row is named.
    for (const SplitCase& c : cases) EXPECT_EQ(SplitCommandLine(c.text), c.expected) << c.text;
}

// The rest of the line after the program name comes back without its leading blank. A quoted name
// may hold blanks. An unterminated quote makes the whole line the name, so nothing is left.
TEST(CommandLine, SkipsTheProgramName) {
    const std::pair<const char*, const char*> cases[] = {
        {"game.exe -play", "-play"},
        {"\"C:/Program Files/game.exe\" -play x", "-play x"},
        {"game.exe", ""},
        {"\"C:/a b/game.exe\"", ""},
        {"\"unterminated -play", ""},
    };
    for (const auto& [line, rest] : cases) EXPECT_EQ(SkipProgramName(line), rest) << line;
}

// Arguments are not split again, so blanks and further "=" signs stay in the value. The empty
// argument and "=x", whose name is empty, give no parameter: four arguments give two parameters.
TEST(CommandLine, EachArgumentIsOneParameter) {
    std::vector<std::string> args = {"-changedir=/tmp/a b=c", "-play", "", "=x"};
    std::vector<CommandLineParam> expected = {{"-changedir", "/tmp/a b=c"}, {"-play", ""}};
    EXPECT_EQ(ParamsFromArguments(args), expected);
}

// What a start asks for is decided from the arguments alone, in order: the
// first of a help, a version or an unknown option wins.
TEST(CommandLine, StartRequestFromTheArguments) {
    using Kind = StartRequest::Kind;
    // Each row gives the argument list and the request expected from it.
    const struct {
        std::vector<std::string> args;
        StartRequest expected;
    } cases[] = {
        {{}, {Kind::Run, ""}},
        {{"-changedir=/opt/qorlu", "-record", "-recnum=3", "-demofile=a=b.qdemo"}, {Kind::Run, ""}},
        {{"-play", "-playnum=2", "-crash", "-screensaver"}, {Kind::Run, ""}},
        {{"--help"}, {Kind::Help, ""}},
        {{"-h"}, {Kind::Help, ""}},
        {{"-play", "--version"}, {Kind::Version, ""}},
        {{"--version", "--help"}, {Kind::Version, ""}},
        {{"--bogus"}, {Kind::UnknownOption, "--bogus"}},
        {{"-plya"}, {Kind::UnknownOption, "-plya"}},
        {{"-play=yes", "level.xml"}, {Kind::UnknownOption, "level.xml"}},
        {{"-changedir=/x", "--bogus=1", "--help"}, {Kind::UnknownOption, "--bogus"}},
        {{"--help=me"}, {Kind::Help, ""}},
        {{"-CHANGEDIR=/x"}, {Kind::UnknownOption, "-CHANGEDIR"}},
    };
    // The joined text is built only for the failure message. ReadStartRequest takes the vector
    // itself.
    for (const auto& c : cases) {
        std::string text;
        for (const std::string& arg : c.args) text += arg + " ";
        // The rows show more rules. Known options, with or without values, give Run. Matching is
        // case-sensitive, so "-CHANGEDIR" is unknown. A value after "--help" is ignored. A bare
        // word such as "level.xml" counts as an unknown option. An unknown option is reported by
        // its name alone, without its value.
        EXPECT_EQ(ReadStartRequest(c.args), c.expected) << text;
    }
}

// The second argument lists extra names the game itself accepts. They match whole, so "-langs" is
// still unknown although it begins with "-lang".
TEST(CommandLine, TheGamesOwnOptionsAreNoMistakes) {
    using Kind = StartRequest::Kind;
    EXPECT_EQ(ReadStartRequest({"-lang=de"}), (StartRequest{Kind::UnknownOption, "-lang"}));
    EXPECT_EQ(ReadStartRequest({"-lang=de", "-play"}, {"-lang"}), (StartRequest{Kind::Run, ""}));
    EXPECT_EQ(ReadStartRequest({"-lang=de", "-langs"}, {"-lang"}), (StartRequest{Kind::UnknownOption, "-langs"}));
}

}  // namespace
}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/fonts/desc_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Qorlu {
namespace {

// Records every command as text: tokens joined by "|", nested lists in
// parentheses. "Define" goes to the real handler; "Fail" fails.
class RecordingParser : public DescParserW {
public:
    using DescParserW::DataToDouble;
    using DescParserW::DataToInt;
    using DescParserW::DataToIntVector;
    using DescParserW::DataToString;
    using DescParserW::DataToStringVector;

    // Called once per parsed command with list[0] as its name. The name is upper-cased only for
    // the comparison, so recorded text keeps the original case. Fail returns Error's result, and
    // the error cases expect loading to stop there with "Boom".
    bool HandleCommand(const ListDataElement& command) override {
        // A command that starts with a list is rejected earlier as "Missing Command", so the first
        // element is expected to be a single token here.
        std::wstring name = ToUpper(static_cast<const SingleDataElementW*>(command.list[0].get())->string);
        if (name == L"DEFINE") return HandleDefine(command);
        if (name == L"FAIL") return Error(L"Boom");
        std::wstring text;
        // Tokens are joined with "|" and lists are rendered recursively, so "A (1 2) x" is
        // recorded as "A|(1 2)|x".
        for (size_t i = 0; i < command.list.size(); ++i) text += (i ? L"|" : L"") + Render(*command.list[i]);
        commands.push_back(text);
        // currentLineNum is read while the command is handled; the line test expects it to hold
        // the line the command began on, not the line where it ended.
        lines.push_back(currentLineNum);
        return true;
    }

    // Single tokens render verbatim with their quotes, so quoting stays visible in recorded text;
    // lists render as space-separated items in parentheses.
    static std::wstring Render(const DataElement& element) {
        if (!element.isList) return static_cast<const SingleDataElementW&>(element).string;
        std::wstring text = L"(";
        const auto& items = static_cast<const ListDataElement&>(element).list;
        for (size_t i = 0; i < items.size(); ++i) text += (i ? L" " : L"") + Render(*items[i]);
        return text + L")";
    }

    std::wstring DefineText(const std::wstring& name) {
        DataElement* element = Dereference(name);
        return element ? Render(*element) : L"<none>";
    }

    // Parallel to lines: entry i of each belongs to the same command.
    std::vector<std::wstring> commands;
    std::vector<int> lines;
};

// One parse case: a label for failure messages, the descriptor text and the commands it must
// record, in order.
struct ReadCase {
    const char* what;
    std::wstring text;
    std::vector<std::wstring> commands;
};

// Backslash escapes one character inside and outside quotes and is itself dropped, while quote
// marks stay in the token; a "#" starts a comment only when it opens a line, after any
// indentation.
TEST(DescParser, ReadsCommandsTokensQuotesAndEscapes) {
    const ReadCase cases[] = {
        {"plain command", L"Cmd 1 2;", {L"Cmd|1|2"}},
        {"last command needs no semicolon", L"A 1;B 2", {L"A|1", L"B|2"}},
        {"empty commands are skipped", L";; A ;\n;", {L"A"}},
        {"comment lines", L"# c; X\n  # indented; Y\nA;", {L"A"}},
        {"comment line inside a command", L"A 1\n# c\n2;", {L"A|1|2"}},
        {"hash inside a line is text", L"A 1 # x;", {L"A|1|#|x"}},
        {"separators", L"A 1,2\t3\r\n    4;", {L"A|1|2|3|4"}},
        {"semicolon inside quotes", L"A 'x;y' \"p;q\";", {L"A|'x;y'|\"p;q\""}},
        {"one quote kind inside the other", L"A \"it's\" 'say \"hi\"';", {L"A|\"it's\"|'say \"hi\"'"}},
        {"escaped quote inside quotes", L"A 'a\\'b';", {L"A|'a'b'"}},
        {"escaped backslash before a closing quote", L"A 'C:\\\\';B;", {L"A|'C:\\'", L"B"}},
        {"escaped semicolon and separator", L"A x\\;y p\\ q;", {L"A|x;y|p q"}},
        {"escaped quote outside quotes", L"A \\';B;", {L"A|'", L"B"}},
        {"nested lists", L"A (1 (2 3)) () 4;", {L"A|(1 (2 3))|()|4"}},
        {"list right after a list", L"A (1)(2);", {L"A|(1)|(2)"}},
        {"line feed inside quotes stays", L"A 'x\ny';", {L"A|'x\ny'"}},
        {"command name case is kept", L"cMd;", {L"cMd"}},
    };
    // A fresh parser per case keeps one case's commands and defines out of the next.
    for (const ReadCase& c : cases) {
        RecordingParser parser;
        EXPECT_TRUE(parser.LoadDescriptorText(c.text))
            << c.what << ": " << std::string(parser.error.begin(), parser.error.end());
        EXPECT_EQ(parser.commands, c.commands) << c.what;
    }
}

TEST(DescParser, RecordsTheLineEachCommandBeganOn) {
    RecordingParser parser;
    ASSERT_TRUE(parser.LoadDescriptorText(L"\n\nA;\r\nB\n  1\n;C;"));
    EXPECT_EQ(parser.lines, (std::vector<int>{3, 4, 6}));
}

// With this flag ";" is ordinary text, as "2;" shows, and a line that starts without spaces or a
// tab begins a new command; indented lines continue the previous one.
TEST(DescParser, IndentFlagEndsACommandAtAnUnindentedLine) {
    RecordingParser parser;
    parser.flags = DescParserW::CMDSEP_NO_INDENT;
    ASSERT_TRUE(parser.LoadDescriptorText(L"A 1\n  2; 3\nB 4\n\tC\n"));
    EXPECT_EQ(parser.commands, (std::vector<std::wstring>{L"A|1|2;|3", L"B|4|C"}));
}

// One failing descriptor: the error message expected and the value currentLineNum must hold when
// loading stops.
struct ErrorCase {
    std::wstring text;
    std::wstring error;
    int line;
};

// "x(1)" fails because a list may not follow a token directly, although "(1)(2)" is accepted. A
// Define name must be a single token that is not an immediate.
TEST(DescParser, ReportsErrorsAndStopsAtTheFailingCommand) {
    // Forty open parentheses go past the nesting bound, so parsing must stop with an error rather
    // than recurse further.
    const std::wstring deep(40, L'(');
    const ErrorCase cases[] = {
        {L"A 'x;", L"Unterminated Single Quotes", 1},
        {L"A \"x;\n", L"Unterminated Double Quotes", 1},
        {L"\nA (1 2;", L"Unterminated List", 2},
        {L"A 1 2);", L"Unexpected List End", 1},
        {L"A x(1);", L"Unexpected List Start", 1},
        {L"A;\n(A) 1;", L"Missing Command", 2},
        {L"Define X Y;", L"Unable to Dereference \"Y\"", 1},
        {L"Define 5 1;", L"Invalid Paramater Type", 1},
        {L"Define (X) 1;", L"Invalid Paramater Type", 1},
        {L"Define X;", L"Invalid Number of Parameters", 1},
        {L"A " + deep, L"List Nesting Too Deep", 1},
        {L"A;\nFail 1;\nB;", L"Boom", 2},
    };
    for (const ErrorCase& c : cases) {
        RecordingParser parser;
        EXPECT_FALSE(parser.LoadDescriptorText(c.text));
        EXPECT_EQ(parser.error, c.error) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(parser.currentLineNum, c.line) << std::string(c.text.begin(), c.text.end());
        // Loading must stop at the failing command, so no case may record a B placed after it.
        for (const std::wstring& command : parser.commands) EXPECT_NE(command, L"B");
    }
}

// The third case has no byte order mark and maps each byte to the code point of the same value. In
// the second, the odd trailing byte gives no character.
TEST(DescParser, DecodesBytesByByteOrderMark) {
    struct Case {
        std::vector<uint8_t> bytes;
        std::wstring text;
    } cases[] = {
        {{0xFF, 0xFE, 'A', 0, 0x3A, 0x04}, L"A\u043A"},
        {{0xFE, 0xFF, 0, 'A', 0x04, 0x3A, 0x00}, L"A\u043A"},
        {{'A', 0xE9, 0xFF}, L"A\u00E9\u00FF"},
        {{}, L""},
    };
    for (const Case& c : cases) EXPECT_EQ(DescParserW::DecodeDescriptorBytes(c.bytes), c.text);
}

// Hex takes "0x" or "0X" and up to 32 bits, so 0xFFFFFFFF wraps to -1. Decimal must fit the int32
// range. A plus sign, a sign on hex, trailing text and quotes are all rejected.
TEST(DescParser, ConvertsIntegers) {
    const struct {
        std::wstring text;
        bool ok;
        int value;
    } cases[] = {
        {L"12", true, 12},
        {L"-7", true, -7},
        {L"0x1F", true, 31},
        {L"0XfF", true, 255},
        {L"0xFFFFFFFF", true, -1},
        {L"-2147483648", true, INT32_MIN},
        {L"2147483647", true, INT32_MAX},
        {L"", false, 0},
        {L"-", false, 0},
        {L"+5", false, 0},
        {L"1.5", false, 0},
        {L"12a", false, 0},
        {L"0x", false, 0},
        {L"0xG", false, 0},
        {L"2147483648", false, 0},
        {L"0x100000000", false, 0},
        {L"-0x5", false, 0},
        {L"' 1'", false, 0},
    };
    for (const auto& c : cases) {
        int value = 0;
        // The output value is checked only on success; what it holds after a failure is not part
        // of the tested contract.
        EXPECT_EQ(DescParserW::StringToInt(c.text, &value), c.ok) << std::string(c.text.begin(), c.text.end());
        if (c.ok) {
            EXPECT_EQ(value, c.value);
        }
    }
}

// Unlike integers, a leading "+" is accepted. "nan", "inf", an overflowing 1e999 and trailing text
// are rejected.
TEST(DescParser, ConvertsDoubles) {
    const struct {
        std::wstring text;
        bool ok;
        double value;
    } cases[] = {
        {L"0.5", true, 0.5}, {L"+1", true, 1.0}, {L"-2.25", true, -2.25}, {L"1e2", true, 100.0},
        {L"", false, 0},     {L"abc", false, 0}, {L"1.5x", false, 0},     {L"nan", false, 0},
        {L"inf", false, 0},  {L"+-1", false, 0}, {L"1e999", false, 0},
    };
    for (const auto& c : cases) {
        double value = 0;
        EXPECT_EQ(DescParserW::StringToDouble(c.text, &value), c.ok) << std::string(c.text.begin(), c.text.end());
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value);
        }
    }
}

TEST(DescParser, UnquotesAndTellsImmediates) {
    // Unquote removes one pair of matching outer quotes, and a doubled quote inside stands for
    // one. Unquoted text comes back unchanged, and a lone quote gives an empty string.
    EXPECT_EQ(DescParserW::Unquote(L"'abc'"), L"abc");
    EXPECT_EQ(DescParserW::Unquote(L"\"a\"\"b\""), L"a\"b");
    EXPECT_EQ(DescParserW::Unquote(L"'it''s'"), L"it's");
    EXPECT_EQ(DescParserW::Unquote(L"abc"), L"abc");
    EXPECT_EQ(DescParserW::Unquote(L"''"), L"");
    EXPECT_EQ(DescParserW::Unquote(L"'"), L"");
    // Immediates are judged by their first character: a digit, a sign or a quote. That is why "9x"
    // and "-a" count, while ".5" and "_x" are names to dereference.
    for (const wchar_t* immediate : {L"0", L"9x", L"-a", L"+", L"'q'", L"\"q\""})
        EXPECT_TRUE(DescParserW::IsImmediate(immediate)) << immediate;
    for (const wchar_t* name : {L"", L"a1", L"_x", L"(", L".5"}) EXPECT_FALSE(DescParserW::IsImmediate(name)) << name;
}

// Define names ignore case. References are resolved when the define is made, nested lists
// included, and a later Define of the same name replaces the earlier value.
TEST(DescParser, DefinesResolveNamesAndReplaceEarlierOnes) {
    RecordingParser parser;
    ASSERT_TRUE(
        parser.LoadDescriptorText(L"define a 5; Define B A; Define L (A b 'x' (a)); Define L2 (L 7);"
                                  L"Define R 1; Define R 2; Define Copy L2;"));
    EXPECT_EQ(parser.DefineText(L"a"), L"5");
    EXPECT_EQ(parser.DefineText(L"B"), L"5");
    EXPECT_EQ(parser.DefineText(L"L"), L"(5 5 'x' (5))");
    EXPECT_EQ(parser.DefineText(L"l2"), L"((5 5 'x' (5)) 7)");
    EXPECT_EQ(parser.DefineText(L"R"), L"2");
    EXPECT_EQ(parser.DefineText(L"COPY"), L"((5 5 'x' (5)) 7)");
    // Redefining a name does not change the copies made from it.
    ASSERT_TRUE(parser.LoadDescriptorText(L"Define A 9;"));
    EXPECT_EQ(parser.DefineText(L"B"), L"5");
}

TEST(DescParser, ValuesConvertThroughDefines) {
    RecordingParser parser;
    // L holds N already resolved, so its items are 1, 16, -3.
    ASSERT_TRUE(parser.LoadDescriptorText(L"Define N 0x10; Define S 'it''s'; Define L (1 N -3); Define D 2.5;"));
    SingleDataElementW name(L"N");
    int number = 0;
    // The token "N" is dereferenced to "0x10" and then converted, giving 16.
    EXPECT_TRUE(parser.DataToInt(&name, &number));
    EXPECT_EQ(number, 16);

    SingleDataElementW text(L"S");
    std::wstring value;
    EXPECT_TRUE(parser.DataToString(&text, &value));
    EXPECT_EQ(value, L"it's");

    SingleDataElementW list(L"L");
    std::vector<int> numbers;
    EXPECT_TRUE(parser.DataToIntVector(&list, &numbers));
    EXPECT_EQ(numbers, (std::vector<int>{1, 16, -3}));

    // A list whose item will not convert keeps the items before it.
    ListDataElement mixed;
    mixed.list.push_back(std::make_unique<SingleDataElementW>(L"4"));
    mixed.list.push_back(std::make_unique<SingleDataElementW>(L"'x'"));
    mixed.list.push_back(std::make_unique<SingleDataElementW>(L"5"));
    // numbers held {1, 16, -3} before this call. The expected {4} shows the output is replaced
    // rather than appended to, and filling stops at the item that fails.
    EXPECT_FALSE(parser.DataToIntVector(&mixed, &numbers));
    EXPECT_EQ(numbers, (std::vector<int>{4}));

    SingleDataElementW missing(L"Nowhere");
    EXPECT_FALSE(parser.DataToInt(&missing, &number));
    // A failed lookup leaves its message in error even outside loading.
    EXPECT_EQ(parser.error, L"Unable to Dereference \"Nowhere\"");

    SingleDataElementW d(L"D");
    double real = 0;
    EXPECT_TRUE(parser.DataToDouble(&d, &real));
    EXPECT_DOUBLE_EQ(real, 2.5);
    EXPECT_FALSE(parser.DataToInt(&d, &number));       // 2.5 is no integer
    EXPECT_FALSE(parser.DataToString(&list, &value));  // a list is no string
}

// Loading must fail with the bound's message before building the whole nest of copies; the exact
// bound is not asserted here.
TEST(DescParser, DefinesThatMultiplyStopAtTheSizeBound) {
    // Each define holds eight copies of the previous one: without a bound
    // the last would hold 8^8 elements.
    std::wstring text = L"Define D0 (1 1 1 1 1 1 1 1);";
    // Each pass adds a define Di that lists the name D(i-1) eight times.
    for (int i = 1; i <= 8; ++i) {
        std::wstring prev = L"D" + std::to_wstring(i - 1);
        text += L"Define D" + std::to_wstring(i) + L" (";
        for (int k = 0; k < 8; ++k) text += prev + L" ";
        text += L");";
    }
    RecordingParser parser;
    EXPECT_FALSE(parser.LoadDescriptorText(text));
    EXPECT_EQ(parser.error, L"Define Too Large");
}

}  // namespace
}  // namespace Qorlu

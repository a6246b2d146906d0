// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/graphics/font.h"
#include "game/screens/text_draw.h"

namespace Qorlu {
namespace {

// Every character 10 px wide.
class EvenFont : public Font {
public:
    // Every width is 10 × the character count, which makes the widths in the cases easy to check.
    int StringWidth(const std::wstring& text) override { return int(text.size()) * 10; }
    Font* Duplicate() override { return new EvenFont(*this); }
};

TEST(FitLines, BreaksAtSpacesIntoTheFewestLinesThatFit) {
    EvenFont font;
    struct Case {
        std::wstring text;
        int width;
        std::vector<std::wstring> lines;
    };
    // "Sleepy Monster" is 140 wide, so it fits at 140 and splits at 139. With room for three
    // characters, "a b c d" pairs up into "a b" and "c d". A word wider than the room stays whole
    // on its own line. Runs of spaces collapse to one, and empty text gives one empty line.
    const Case cases[] = {
        {L"Sleepy Monster", 200, {L"Sleepy Monster"}},
        {L"Sleepy Monster", 140, {L"Sleepy Monster"}},  // exactly as wide as allowed
        {L"Sleepy Monster", 139, {L"Sleepy", L"Monster"}},
        {L"Level Medal, Bronze", 120, {L"Level Medal,", L"Bronze"}},
        {L"a b c d", 30, {L"a b", L"c d"}},
        {L"Unbreakable word", 50, {L"Unbreakable", L"word"}},
        {L"  spaced   out  ", 100, {L"spaced out"}},
        {L"", 100, {L""}},
    };
    for (const Case& c : cases) {
        const std::vector<std::wstring> lines = FitLines(&font, c.text, c.width);
        EXPECT_EQ(lines, c.lines) << std::string(c.text.begin(), c.text.end()) << " in " << c.width;
        for (const std::wstring& line : lines) {
            // Only lines containing a space are checked against the width, since a single word may
            // be wider than the room.
            if (line.find(L' ') != std::wstring::npos) {
                EXPECT_LE(font.StringWidth(line), c.width);
            }
        }
    }
}

}  // namespace
}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "framework/app/key_codes.h"
#include "tests/game/spells/spell_board_fixture.h"

namespace Qorlu::test {
namespace {

// F1 wins at once only for the exact name the settings give, and for no one
// while they give none (the old built-in name included).
TEST(DeveloperKeys, InstantWinOnlyForTheDeveloperName) {
    const struct {
        const wchar_t* developer;
        const wchar_t* player;
        bool wins;
    } cases[] = {{L"qorlute", L"qorlute", true},
                 {L"qorlute", L"Qorlute", false},
                 {L"qorlute", L"qorlute ", false},
                 {L"qorlute", L"someone", false},
                 {L"qorlute", L"", false},
                 {L"", L"qorlute", false},
                 {L"", L"", false},
                 {L"Ann", L"Ann", true}};
    for (const auto& c : cases) {
        SpellBoard s(LevelXml("", ""));
        ASSERT_TRUE(s.ReachPlay());
        s.services.developerName = c.developer;
        s.services.playerName = c.player;
        s.board->OnKeyDown(KEYCODE_F1);
        EXPECT_EQ(s.board->GetField().SpawningStopped(), c.wins)
            << std::string(c.developer, c.developer + wcslen(c.developer)) << " / "
            << std::string(c.player, c.player + wcslen(c.player));
    }
}

}  // namespace
}  // namespace Qorlu::test

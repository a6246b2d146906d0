#include <gtest/gtest.h>

#include "framework/app/key_codes.h"
#include "tests/spells/spell_board_fixture.h"

namespace Qorlu::test {
namespace {

// Without a settings store the developer keys answer to the default name.
TEST(DeveloperKeys, InstantWinOnlyForTheDeveloperName) {
    const struct {
        const wchar_t* player;
        bool wins;
    } cases[] = {{L"qorlute", true}, {L"Qorlute", false}, {L"qorlute ", false}, {L"someone", false}, {L"", false}};
    for (const auto& c : cases) {
        SpellBoard s(LevelXml("", ""));
        ASSERT_TRUE(s.ReachPlay());
        s.services.playerName = c.player;
        s.board->OnKeyDown(KEYCODE_F1);
        EXPECT_EQ(s.board->SpawningStopped(), c.wins) << std::string(c.player, c.player + wcslen(c.player));
    }
}

}  // namespace
}  // namespace Qorlu::test

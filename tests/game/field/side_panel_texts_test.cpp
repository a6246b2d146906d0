// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the side panels (lives, coins, score, level) ride on their
// panels while they slide in, and stand at their places once play begins;
// a player's own level shows its name where a campaign level shows "level"
// and its number.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "game/board/side_panel_labels.h"
#include "tests/game/field/board_test_support.h"

namespace Qorlu {
namespace {

// Remembers where each text was drawn last.
class WhereFont : public Font {
public:
    void DrawString(Graphics*, float x, float y, const std::wstring& text, const Color&, const Rect&) override {
        at[text] = {x, y};
    }
    Font* Duplicate() override { return new WhereFont(*this); }

    std::map<std::wstring, FieldPoint> at;
};

class FontServices : public test::RecordingServices {
public:
    Font* GetFont(BoardFont) override { return &font; }
    std::wstring LevelTitle() override { return title; }
    WhereFont font;
    std::wstring title;
};

struct Drawn {
    FieldPoint lives, coins, score;
};

class SidePanelTexts : public ::testing::Test {
protected:
    SidePanelTexts() {
        SeedRand(1);
        board = std::make_unique<CGameBoard>(test::LevelFile("level_92.xml"), services);
        board->InitBoard();
        screen.Create(800, 600);
    }
    ~SidePanelTexts() override {
        board.reset();
        while (!GetScreenFade().IsIdle()) GetScreenFade().Update();
    }
    Drawn Draw() {
        services.font.at.clear();
        Graphics g(&screen);
        board->Draw(&g);
        // "text 44" is the lives word, "text 45" the coins word, "text 42" the score word.
        return {services.font.at[L"text 44"], services.font.at[L"text 45"], services.font.at[L"text 42"]};
    }

    FontServices services;
    std::unique_ptr<CGameBoard> board;
    MemoryImage screen;
};

TEST_F(SidePanelTexts, RideOnThePanelsWhileTheySlideInThenStandAtTheirPlaces) {
    // Half way through the start sequence the side panels are still out.
    for (int i = 0; i < 300; ++i) board->Update();
    ASSERT_EQ(board->State(), kStateStartHelp);
    const float side = board->Panels().side, bonus = board->Panels().bonus;
    ASSERT_GT(side, 0.0f);
    const Drawn sliding = Draw();

    for (int i = 0; i < 2000 && board->State() != kStatePlay; ++i) board->Update();
    ASSERT_EQ(board->State(), kStatePlay);
    const Drawn placed = Draw();
    // The big board's places (this font measures every text 0 wide).
    EXPECT_FLOAT_EQ(placed.lives.x, 70.0f);
    EXPECT_FLOAT_EQ(placed.coins.x, 733.0f);
    EXPECT_FLOAT_EQ(placed.score.y, 540.0f);
    EXPECT_FLOAT_EQ(sliding.lives.x, placed.lives.x - side);
    EXPECT_FLOAT_EQ(sliding.coins.x, placed.coins.x + side);
    EXPECT_FLOAT_EQ(sliding.score.y, placed.score.y + bonus);
    EXPECT_FLOAT_EQ(sliding.lives.y, placed.lives.y);
}

TEST(SidePanelTitle, APlayersLevelShowsItsNameInPlaceOfLevelAndNumber) {
    for (const bool own : {false, true}) {
        SCOPED_TRACE(own ? "a player's level" : "a campaign level");
        FontServices services;
        if (own) services.title = L"Meadow";
        SeedRand(1);
        auto board = std::make_unique<CGameBoard>(test::LevelFile("level_92.xml"), services,
                                                  own ? LevelOrigin::Player : LevelOrigin::Game);
        board->InitBoard();
        for (int i = 0; i < 2000 && board->State() != kStatePlay; ++i) board->Update();
        ASSERT_EQ(board->State(), kStatePlay);
        MemoryImage screen;
        screen.Create(800, 600);
        Graphics g(&screen);
        board->Draw(&g);
        const auto& at = services.font.at;
        EXPECT_EQ(at.count(L"text 40"), own ? 0u : 1u) << "the word \"level\"";
        EXPECT_EQ(at.count(L"92"), own ? 0u : 1u) << "the level's number";
        if (own) {
            ASSERT_EQ(at.count(L"Meadow"), 1u);
            const FieldPoint expected = kLevelTitleAt.At(board->Level().state.settings.boardSize);
            EXPECT_FLOAT_EQ(at.at(L"Meadow").x, expected.x);
            EXPECT_FLOAT_EQ(at.at(L"Meadow").y, expected.y);
        }
        board.reset();
        while (!GetScreenFade().IsIdle()) GetScreenFade().Update();
    }
}

}  // namespace
}  // namespace Qorlu

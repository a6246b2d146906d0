// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/app/key_codes.h"
#include "game/app/board_kind.h"
#include "game/gamedata/game_texts.h"
#include "game/meshes/mesh_animation.h"
#include "game/screens/end_story_board.h"
#include "game/screens/hall_of_fame_board.h"
#include "game/screens/story_board.h"
#include "tests/game/screens/game_app_fixture.h"

namespace Qorlu {
namespace {

// MelodyPlaying looks this path up in the music list, so the test only asks whether that track is
// the current one.
constexpr const char* kMelody = "sounds/interface/win_melody.ogg";

// The game on the headless backend, run from a folder holding the two story
// files and the curtain's animation; paragraphs of 60, 30 and 15 characters (2 s, 1 s and 0.5 s).
class StoryBoardTest : public GameAppTest {
protected:
    // The previous working folder is saved before moving into the fixture's folder so the
    // destructor can return to it. The boards read their story files and the curtain from relative
    // paths.
    StoryBoardTest() : previousFolder(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
        std::filesystem::create_directories("data");
        // The start story lists text ids 200 to 202 and the end story lists 210 and 211, as root
        // attributes in document order.
        std::ofstream("data/start_story.xml") << "<story text_1=\"200\" text_2=\"201\" text_3=\"202\"/>";
        std::ofstream("data/end_story.xml") << "<story a=\"210\" b=\"211\"/>";
        // A curtain of two key frames at 15 per second, without triangles.
        std::filesystem::create_directories("images/mainmenu/story_menuparts");
        std::ofstream(std::string(CStoryBoard::kCurtainPath) + ".anm") << "1\n15\n0 0\n0 0\n0\n";
        const std::wstring sixty = L"Far away in the warm sea lie the seven isles of the enchantress";
        // Each line is an id followed by its text. The sentence is at least 60 characters long, so
        // the cuts give paragraphs of exactly 60, 30 and 15 characters.
        app->Texts().Parse(L"200 " + sixty.substr(0, 60) + L"\n201 " + sixty.substr(0, 30) + L"\n202 " +
                           sixty.substr(0, 15) + L"\n210 " + sixty.substr(0, 60) + L"\n211 " + sixty.substr(0, 30) +
                           L"\n");
        app->SetLastScreen(LastScreen::Game);
    }
    // The board is taken out of the widget manager before it is deleted, so the manager keeps no
    // pointer to a freed board.
    ~StoryBoardTest() override {
        if (board) {
            app->GetWidgetManager()->RemoveChild(board);
            delete board;
        }
        std::filesystem::current_path(previousFolder);
    }
    template <typename Board>
    Board* Show(const char* path) {
        auto* shown = new Board(path);
        board = shown;
        app->GetWidgetManager()->AddChild(board);
        return shown;
    }
    void Click() { board->OnMouseDown(400, 300, 0, 1); }
    bool MelodyPlaying() const {
        const int id = app->Music().IdOf(kMelody);
        // A negative id counts as not playing, even though Current() is not consulted for it.
        return id >= 0 && app->Music().Current() == id;
    }
    // Updates until the screen fade is idle; false if it never is.
    bool StepUntilFadeIdle() {
        // Updating is capped at 1000 steps so a fade that never settles fails the test instead of
        // hanging it.
        for (int n = 0; n < 1000; ++n) {
            if (GetScreenFade().IsIdle()) return true;
            Step();
        }
        return false;
    }

    std::filesystem::path previousFolder;
    CStoryScreen* board = nullptr;
};

TEST_F(StoryBoardTest, ParagraphsAreWrittenWithThePenAndClicksCompleteThenTurn) {
    CStoryBoard* story = Show<CStoryBoard>(kStartStoryPath);
    const StoryPages& pages = story->Pages();
    ASSERT_EQ(pages.Count(), 3);
    EXPECT_EQ(pages.Current().size(), 60u);

    // 100 updates are about one second, half of the 2 s a 60-character paragraph needs.
    Step(100);
    EXPECT_TRUE(story->IsPenRunning());
    EXPECT_NEAR(pages.WrittenTime(), 1.0f, 0.02f);
    Click();
    EXPECT_EQ(pages.Index(), 0) << "a click after 1 s completes the paragraph without turning";
    EXPECT_TRUE(pages.IsComplete());
    Step();
    EXPECT_FALSE(story->IsPenRunning()) << "the pen stops with the writing";

    // The paragraph is already complete, so this click turns the page and restarts the writing
    // time at zero.
    Click();
    EXPECT_EQ(pages.Index(), 1);
    EXPECT_EQ(pages.WrittenTime(), 0.0f);
    // Thirty characters take 100 updates; the 101st makes sure the paragraph is complete.
    Step(101);
    EXPECT_TRUE(pages.IsComplete()) << "30 characters take a second";
    Click();
    EXPECT_EQ(pages.Index(), 2);
    EXPECT_TRUE(story->GetCommand().empty());
    // The first click completes the 15-character paragraph, and the second finds nothing left to
    // turn, so the story leaves.
    Click();
    Click();
    EXPECT_EQ(story->GetCommand(), Command::ToGame) << "the click after the last paragraph leaves";
    EXPECT_EQ(GetScreenFade().GetState(), ScreenFade::FadingOut);
    // The writing time is saved here so the test can show that later clicks and updates leave the
    // page untouched.
    const float written = pages.WrittenTime();
    Click();
    Step(10);
    EXPECT_EQ(pages.Index(), 2) << "clicks are ignored once the story is leaving";
    EXPECT_EQ(pages.WrittenTime(), written) << "and the writing holds";
    // A start story left with ToGame leads to the map.
    EXPECT_EQ(TransitionFor(story->GetKind(), story->GetCommand())->path, kMapPath);
}

TEST_F(StoryBoardTest, StartStoryPicturesFollowTheParagraphs) {
    CStoryBoard* story = Show<CStoryBoard>(kStartStoryPath);
    // After 1.5 s the first paragraph is still being written, so the second picture has not begun.
    Step(150);
    EXPECT_EQ(story->PictureAlpha(2), 0.0f) << "the village waits for the second paragraph";
    EXPECT_EQ(story->Curtain().Position(), 0.0f);
    EXPECT_GT(story->Slide().Offset(), 0.0f) << "the front layer of the first picture glides from the start";
    EXPECT_GT(story->ScrollPhase(0), 0.0f);

    Click();  // complete
    Click();  // second paragraph
    // Fifty updates are half of the one-second fade in, which gives an alpha of 0.5.
    Step(50);
    EXPECT_NEAR(story->PictureAlpha(2), 0.5f, 0.011f);
    Step(60);
    EXPECT_EQ(story->PictureAlpha(2), 1.0f) << "fully in after a second";
    EXPECT_EQ(story->PictureAlpha(3), 0.0f);

    Click();  // complete
    Click();  // third paragraph
    // After 30 updates of the third paragraph the third picture has an alpha of 0.3.
    Step(30);
    EXPECT_NEAR(story->PictureAlpha(3), 0.3f, 0.011f);
    EXPECT_GT(story->Curtain().Position(), 0.0f) << "the curtain moves once its picture is due";
}

TEST_F(StoryBoardTest, EscapeSkipsToTheNextParagraphAndOutAfterTheLast) {
    CStoryBoard* story = Show<CStoryBoard>(kStartStoryPath);
    const StoryPages& pages = story->Pages();
    // At 0.2 s the 2 s paragraph is far from complete.
    Step(20);
    ASSERT_FALSE(pages.IsComplete());
    story->OnKeyDown(KEYCODE_ESCAPE);
    EXPECT_EQ(pages.Index(), 1) << "a paragraph still being written is skipped, not completed";
    EXPECT_EQ(pages.WrittenTime(), 0.0f);
    // Escape on a story turns the page and does not open the options dialog.
    EXPECT_FALSE(app->IsDialogOpen(kDialogOptions));
    story->OnKeyDown(KEYCODE_ESCAPE);
    EXPECT_EQ(pages.Index(), 2);
    EXPECT_TRUE(story->GetCommand().empty());
    story->OnKeyDown(KEYCODE_ESCAPE);
    EXPECT_EQ(story->GetCommand(), Command::ToGame) << "Escape on the last paragraph leaves the story";
    EXPECT_EQ(GetScreenFade().GetState(), ScreenFade::FadingOut);
    story->OnKeyDown(KEYCODE_ESCAPE);
    EXPECT_EQ(pages.Index(), 2) << "nothing more once it is leaving";
}

TEST_F(StoryBoardTest, EndStoryPlaysTheMelodyAndLeadsToTheHallOfFame) {
    CEndStoryBoard* story = Show<CEndStoryBoard>(kEndStoryPath);
    EXPECT_TRUE(MelodyPlaying());
    // The test waits for the screen fade to finish before clicking.
    ASSERT_TRUE(StepUntilFadeIdle());

    // The first click completes the 60-character paragraph and the second turns to the second one.
    Click();
    Click();
    Step(40);
    // Forty updates into the second paragraph give the second picture an alpha of 0.4.
    EXPECT_NEAR(story->SecondPictureAlpha(), 0.4f, 0.011f) << "the second picture fades in with the second paragraph";
    Click();
    Click();
    EXPECT_EQ(story->GetCommand(), Command::ToGame);
    // The loop updates until the app has moved on to the hall of fame, capped at 1000 updates.
    for (int n = 0; n < 1000 && app->CurrentBoard()->GetKind() != BoardKind::HallOfFame; ++n) Step();
    ASSERT_EQ(app->CurrentBoard()->GetKind(), BoardKind::HallOfFame);
    EXPECT_TRUE(MelodyPlaying()) << "the melody plays on";
    // The cast reaches the hall's own query about the tutorial offer.
    auto* hall = dynamic_cast<CHallOfFameBoard*>(app->CurrentBoard());
    ASSERT_NE(hall, nullptr);
    EXPECT_FALSE(hall->IsTutorialOffered()) << "no explanation after the end story";
}

}  // namespace
}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/screens/story_pages.h"
#include "game/screens/story_pictures.h"

namespace Qorlu {
namespace {

using Click = StoryPages::ClickResult;

TEST(StoryPagesTest, ClicksCompleteThenTurnThenFinish) {
    // Each step: updates of writing before the click, then what the click
    // does and the paragraph on show after it.
    struct Step {
        int updates;
        Click result;
        int index;
    };
    struct Case {
        const char* name;
        std::vector<size_t> lengths;
        std::vector<Step> steps;
    };
    // A story with no paragraphs finishes at the first click while its index stays 0. An empty
    // paragraph counts as complete at once, so its first click turns. A paragraph written out by
    // itself also turns at the first click.
    const Case cases[] = {
        {"a click after 1 s of a 2 s paragraph completes it without turning",
         {60, 30},
         {{100, Click::Completed, 0}, {0, Click::Turned, 1}, {0, Click::Completed, 1}, {0, Click::Finished, 1}}},
        {"a paragraph written out by itself turns at the first click",
         {60, 30},
         {{201, Click::Turned, 1}, {101, Click::Finished, 1}}},
        {"a story without text is over at once", {}, {{0, Click::Finished, 0}}},
        {"an empty paragraph stands complete", {0, 3}, {{0, Click::Turned, 1}, {0, Click::Completed, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::wstring> texts;
        // Only the lengths matter, so every paragraph is filled with x.
        for (size_t n : c.lengths) texts.push_back(std::wstring(n, L'x'));
        StoryPages pages(texts);
        for (const Step& step : c.steps) {
            // Each Write is one update, a hundredth of a second.
            for (int i = 0; i < step.updates; ++i) pages.Write();
            EXPECT_EQ(pages.Click(), step.result);
            EXPECT_EQ(pages.Index(), step.index);
        }
    }
}

TEST(StoryPagesTest, ASkipTurnsWhetherOrNotTheParagraphIsComplete) {
    StoryPages pages({std::wstring(60, L'x'), std::wstring(30, L'y')});
    pages.Write();
    // Skip turns even a paragraph that has only just begun, and it does not complete it first.
    EXPECT_EQ(pages.Skip(), Click::Turned);
    EXPECT_EQ(pages.Index(), 1);
    EXPECT_EQ(pages.WrittenTime(), 0.0f);
    EXPECT_EQ(pages.Skip(), Click::Finished);
    EXPECT_EQ(pages.Index(), 1) << "the last paragraph stays on show while the story leaves";
    // Skip on a story with no paragraphs finishes straight away.
    EXPECT_EQ(StoryPages({}).Skip(), Click::Finished);
}

TEST(StoryPagesTest, SixtyCharactersAreWrittenInTwoSecondsAndTheHintFollows) {
    StoryPages pages({std::wstring(60, L'x'), L"next"});
    // Sixty characters at 30 per second take 2 s.
    EXPECT_FLOAT_EQ(pages.Duration(), 2.0f);
    EXPECT_FALSE(pages.IsWriting()) << "the pen waits for the first update";
    pages.Write();
    EXPECT_TRUE(pages.IsWriting());
    // This brings the total to 199 updates, just short of 2 s, so the last characters are not yet
    // written.
    for (int i = 1; i < 199; ++i) pages.Write();
    EXPECT_FALSE(pages.IsComplete());
    pages.UpdateHint();
    // While the paragraph is still being written the hint stays hidden.
    EXPECT_EQ(pages.HintAlpha(), 0.0f);
    pages.Write();
    pages.Write();
    EXPECT_TRUE(pages.IsComplete());
    EXPECT_FALSE(pages.IsWriting());
    for (int i = 0; i < 10; ++i) pages.UpdateHint();
    // The hint gains 5 per update, so 10 updates give 50. It stops at 255, which the next 100
    // updates reach.
    EXPECT_EQ(pages.HintAlpha(), 50.0f);
    for (int i = 0; i < 100; ++i) pages.UpdateHint();
    EXPECT_EQ(pages.HintAlpha(), 255.0f);

    EXPECT_EQ(pages.Click(), Click::Turned);
    EXPECT_EQ(pages.WrittenTime(), 0.0f) << "a new paragraph starts from its beginning";
    pages.UpdateHint();
    // After a turn the hint loses 5 per update, so one update takes it from 255 to 250.
    EXPECT_EQ(pages.HintAlpha(), 250.0f) << "and the hint fades out again";
}

class StoryFileTest : public ::testing::Test {
protected:
    // Every call overwrites the same file and returns its path for ReadStoryTextIds.
    std::string Write(const std::string& content) {
        std::ofstream(path) << content;
        return path.string();
    }
    ~StoryFileTest() override { std::filesystem::remove(path); }
    // The process id in the file name keeps concurrent test runs from sharing a file.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("qorlu-story-" + std::to_string(getpid()) + "-start_story.xml");
};

TEST_F(StoryFileTest, TextIdsAreTheRootsAttributesInDocumentOrder) {
    struct Case {
        const char* content;
        std::vector<int> ids;
    };
    // Attributes of child elements are ignored. A value with no leading digits reads as 0, and
    // leading digits are kept, as in "12abc" giving 12. A file that is not XML gives no ids.
    const Case cases[] = {
        {"<story text_1=\"200\" text_2=\"201\"/>", {200, 201}},
        {"<story z=\"7\" a=\"5\"><child text=\"9\"/></story>", {7, 5}},
        {"<story text_1=\"oops\" text_2=\"12abc\"/>", {0, 12}},
        {"<story/>", {}},
        {"not xml at all <", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(ReadStoryTextIds(Write(c.content)), c.ids);
    }
    // A file that does not exist gives an empty list.
    EXPECT_TRUE(ReadStoryTextIds(path.string() + ".missing").empty());

    std::string many = "<story";
    // A root with kMaxStoryTexts + 5 attributes is cut to kMaxStoryTexts ids.
    for (size_t i = 0; i < kMaxStoryTexts + 5; ++i) many += " t" + std::to_string(i) + "=\"1\"";
    EXPECT_EQ(ReadStoryTextIds(Write(many + "/>")).size(), kMaxStoryTexts);
}

TEST(StoryPicturesTest, FrontLayerGlidesFasterThenSlowerAndStopsAt180) {
    StorySlide slide;
    float previous = 0;
    float fastest = 0;
    int updates = 0;
    // The cap of 100000 updates ends the loop if the slide never reaches kEnd.
    while (slide.Offset() < StorySlide::kEnd && updates < 100000) {
        slide.Update();
        ++updates;
        ASSERT_GE(slide.Speed(), StorySlide::kMinSpeed);
        ASSERT_LE(slide.Speed(), StorySlide::kMaxSpeed);
        ASSERT_GT(slide.Offset(), previous);
        previous = slide.Offset();
        // This records the speed at the last update before the turn, which the test expects to be
        // the full speed.
        if (slide.Offset() < StorySlide::kTurn) fastest = slide.Speed();
    }
    EXPECT_EQ(fastest, StorySlide::kMaxSpeed) << "it reaches full speed before the turn";
    EXPECT_EQ(slide.Offset(), StorySlide::kEnd);
    EXPECT_LT(slide.Speed(), StorySlide::kMaxSpeed) << "and has slowed down by the end";
    for (int i = 0; i < 100; ++i) slide.Update();
    EXPECT_EQ(slide.Offset(), StorySlide::kEnd) << "then stays";
}

TEST(StoryPicturesTest, FadesFramesAndScrollPhasesRunAndWrap) {
    PictureFade fade;
    // While the picture is not due, updates leave the alpha at 0.
    for (int i = 0; i < 50; ++i) fade.Update(false);
    EXPECT_EQ(fade.Alpha(), 0.0f) << "nothing before the picture is due";
    // The fade takes 100 due updates; after 99 it is not yet opaque, and after 101 it is.
    for (int i = 0; i < 99; ++i) fade.Update(true);
    EXPECT_FALSE(fade.IsOpaque());
    fade.Update(true);
    fade.Update(true);
    EXPECT_TRUE(fade.IsOpaque()) << "one second after it is due";
    EXPECT_EQ(fade.Alpha(), 1.0f);

    // 21 frames at 25 per second: frame 20 after 0.80 s, frame 0 at 0.84 s.
    FrameLoop frames(21);
    // Eighty updates are 0.80 s, which at 25 frames per second is frame 20.
    for (int i = 0; i < 80; ++i) frames.Update();
    EXPECT_EQ(frames.Frame(), 20);
    for (int i = 0; i < 4; ++i) frames.Update();
    EXPECT_EQ(frames.Frame(), 0);

    // Each step adds 0.00005, so 0.99998 becomes 1.00003 and is wrapped down to 0.00003.
    float phase = 0.99998f;
    phase = AdvanceScrollPhase(phase);
    EXPECT_NEAR(phase, 0.00003f, 1e-6) << "wraps below 1";
    EXPECT_NEAR(AdvanceScrollPhase(0.5f), 0.50005f, 1e-6);
}

}  // namespace
}  // namespace Qorlu

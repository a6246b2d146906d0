// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every language stands inside the frame it is written in:
// the in-level and hall-of-fame dialog pages, the tips, the story pages,
// the spell book's headers and pages and the win dialog's medal lines,
// laid out by the game's own wrappers in the pack's own fonts. A line wider
// than its frame is a word too long for it (the wrappers never cut a word),
// and too many lines run over the frame's rim or the continue line.
//
// Runs on the data pack of the build folder, as the game reads it.

#include "tests/game/screens/text_fit_fixture.h"

#include <cstdlib>

#include "game/app/dialog_paper.h"
#include "game/app/paper_note.h"
#include "game/app/typewriter_layout.h"
#include "game/gamedata/book.h"
#include "game/screens/result_parts.h"
#include "game/screens/story_screen.h"
#include "game/screens/text_draw.h"
#include "game/screens/win_dialog.h"
#include "game/xml/xml_file.h"
#include "game/xml/xml_node.h"

namespace Qorlu {
namespace {

using namespace TextFitTest;

int IntAttrOf(const XmlNode& node, const char* name) {
    const XmlAttr* attr = node.Attr(name);
    return attr ? std::atoi(attr->value.c_str()) : 0;
}

// The fonts and frames the screens write in, read once.
class TextFit : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() {
        dialogs = PackFont("dialogsFont").release();
        headline = PackFont("headlinefont").release();
        small = PackFont("simplefont_small").release();
        tips = PackFont("tipsFont").release();
    }
    static void TearDownTestSuite() {
        delete dialogs;
        delete headline;
        delete small;
        delete tips;
    }

    void SetUp() override {
        if (!PackPainted()) GTEST_SKIP() << "no data pack in " << kPack;
        ASSERT_TRUE(std::filesystem::exists(kPack + "/data/gametexts.txt")) << "build the data pack first";
        ASSERT_GT(dialogs->StringWidth(L"Qorlu"), 0) << "the dialogs font did not load";
        texts = TextsOf(GetParam());
        ASSERT_GT(texts.Count(), 0u);
    }

    // A typewriter page in a parchment frame of the given size: within the
    // text width, and between the frame's rim and its continue line.
    void ExpectPageFits(int id, float width, float frameHeight, const std::string& where) {
        const std::wstring text = texts.Get(id);
        const TypewriterLayout layout(*dialogs, text, width, false);
        ExpectLinesWithin(layout, width, where, id, text);
        const float lines = float(layout.Lines().size());
        const float top = PageFirstBaseline(0, frameHeight, lines) - float(dialogs->GetAscent());
        const float bottom =
            PageFirstBaseline(0, frameHeight, lines) + (lines - 1) * kPageLineSpacing + float(dialogs->GetDescent());
        const float nextTop = NextLineBaseline(0, frameHeight) - float(tips->GetAscent());
        EXPECT_GE(top, kFrameRim) << where << ": text " << id << " rises over the frame's rim: " << Shown(text);
        EXPECT_LE(bottom, nextTop) << where << ": text " << id << " runs into the continue line: " << Shown(text);
    }

    void ExpectLinesWithin(const TypewriterLayout& layout, float width, const std::string& where, int id,
                           const std::wstring& text) {
        for (const TypewriterLine& line : layout.Lines()) {
            if (line.words.empty()) continue;
            const TypewriterWord& last = line.words.back();
            EXPECT_LE(last.x + CharacterWidths(*dialogs, last.text), width + 0.5f)
                << where << ": text " << id << " has a word wider than its frame (" << WideToUtf8(last.text)
                << "): " << Shown(text);
        }
    }

    void ExpectLinesFit(Font* font, const std::wstring& text, int width, int id, const std::string& where) {
        for (const std::wstring& line : FitLines(font, text, width))
            EXPECT_LE(TextWidth(font, line), width)
                << where << ": text " << id << " has a line wider than its frame: " << WideToUtf8(line);
    }

    static constexpr float kFrameRim = 10.0f;
    static inline ImageFont* dialogs = nullptr;
    static inline ImageFont* headline = nullptr;
    static inline ImageFont* small = nullptr;
    static inline ImageFont* tips = nullptr;
    GameTexts texts;
};

TEST_P(TextFit, DialogPages) {
    const float smallHeight = float(PictureHeight("images/hud/dialogs/dialog_frame", 176));
    const int bigWidth = PictureWidth("images/hud/dialogs/dialog_frame_02", 700);
    const float bigHeight = float(PictureHeight("images/hud/dialogs/dialog_frame_02", 260));
    int pages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kPack + "/data/dialogs")) {
        const std::unique_ptr<XmlNode> root = LoadXmlFile(entry.path().string());
        ASSERT_TRUE(root) << entry.path();
        const bool big = IntAttrOf(*root, "big_dialog") != 0;
        for (int i = 0; i < root->ChildCount(); ++i) {
            const int id = IntAttrOf(*root->ChildAt(i), "text");
            if (id <= 0) continue;
            ++pages;
            ExpectPageFits(id, big ? float(bigWidth) - 2 * kBigPageTextMargin : kPageTextWidth,
                           big ? bigHeight : smallHeight, entry.path().filename().string());
        }
    }
    EXPECT_GT(pages, 20);
    // The hall of fame's first visit writes its pages in the small frame.
    for (const int id : {170, 171}) ExpectPageFits(id, kPageTextWidth, smallHeight, "hall of fame");
}

// The tips and hint panels are wrapped by the notes' own wrapper in their
// frame less the note's margins, and stand clear of the frame's rim.
TEST_P(TextFit, Tips) {
    struct Frame {
        const char* picture;
        int width, height;
        std::vector<int> texts;
    };
    const Frame frames[] = {
        {"images/hud/dialogs/help_frame", 420, 110, {70, 71, 72, 73, 74, 75, 76, 84, 300, 301, 302, 303, 1401}},
        {"images/hud/dialogs/help_frame_small", 260, 80, {77}},
    };
    for (const Frame& frame : frames) {
        const int width = PictureWidth(frame.picture, frame.width);
        const int height = PictureHeight(frame.picture, frame.height);
        for (const int id : frame.texts) {
            ASSERT_FALSE(texts.Get(id).empty()) << id;
            const std::string where = "tip " + std::to_string(id);
            const int used = ExpectWrapsWhole(dialogs, texts.Get(id), width - 2 * kNoteMargin, where);
            EXPECT_LE(used, height - 2 * int(kFrameRim))
                << where << " is taller than its frame: " << Shown(texts.Get(id));
        }
    }
}

// The story's text stands in the dark well under the picture (y 394 to the
// hint's line).
TEST_P(TextFit, StoryPages) {
    constexpr float kWellTop = 394.0f;
    for (const int id : {200, 201, 202, 203, 210, 211, 212}) {
        const std::wstring text = texts.Get(id);
        const TypewriterLayout layout(*dialogs, text, CStoryScreen::kTextWidth, true);
        ExpectLinesWithin(layout, CStoryScreen::kTextWidth, "story", id, text);
        const int lines = int(layout.Lines().size());
        const float first = CStoryScreen::FirstBaseline(lines);
        EXPECT_GE(first - float(dialogs->GetAscent()), kWellTop) << "story text " << id << " rises over the well";
        EXPECT_LE(first + float(lines - 1) * CStoryScreen::kLineSpacing + float(dialogs->GetDescent()),
                  CStoryScreen::kHintY - float(tips->GetAscent()))
            << "story text " << id << " runs into the hint: " << Shown(text);
    }
}

// The book's pages: the header within its page, and header and text above
// the page's bottom edge (y 426 of the book, a rim of 10 left).
TEST_P(TextFit, BookPages) {
    constexpr int kPageBottom = 416, kHeaderInset = 20, kNarrowestPage = 206, kFirstBaseline = 220;
    const Book book = LoadBook(texts, kPack + "/data/book.xml");
    std::unique_ptr<Font> smallHeadline;
    ASSERT_FALSE(book.spells.empty());
    for (const auto* pages : {&book.spells, &book.awards})
        for (const BookEntry& page : *pages) {
            // The rule of every screen: a word wider than the page gets the
            // font at the smaller size.
            Font* font = FontThatFits(headline, smallHeadline, page.header, kNarrowestPage - kHeaderInset);
            const std::vector<std::wstring> header = FitLines(font, page.header, kNarrowestPage - kHeaderInset);
            for (const std::wstring& line : header)
                EXPECT_LE(TextWidth(font, line), kNarrowestPage - kHeaderInset)
                    << "book header wider than its page: " << WideToUtf8(line);
            ExpectLinesFit(dialogs, page.text, kNarrowestPage, 0, "book page");
            const int lines = int(FitLines(dialogs, page.text, kNarrowestPage).size());
            const int bottom = kFirstBaseline + int(header.size() - 1) * font->GetLineSpacing() +
                               (lines - 1) * dialogs->GetLineSpacing() + dialogs->GetDescent();
            EXPECT_LE(bottom, kPageBottom) << "book page runs off the paper: " << Shown(page.text);
        }
}

// Under the awards of the win dialog, with all six shown (the least room):
// a medal's line in the small font, its lines as the dialog spaces them,
// above the OK button.
TEST_P(TextFit, MedalDescriptions) {
    const int dialogWidth = PictureWidth("images/mainmenu/statistic_menuparts/statistic_menu", 320);
    const int dialogHeight = PictureHeight("images/mainmenu/statistic_menuparts/statistic_menu", 460);
    const int okHeight = PictureSize(GetParam(), "images/mainmenu/statistic_menuparts/button_ok", true, 34);
    const Rect area =
        CWinDialog::DescriptionArea(kAwardSlotCount, dialogWidth, dialogHeight - okHeight - kBottomButtonMargin);
    for (int id = 1030; id <= 1048; ++id) {
        ExpectLinesFit(small, texts.Get(id), area.width, id, "medal");
        const int lines = int(FitLines(small, texts.Get(id), area.width).size());
        const int bottom = small->GetAscent() +
                           (lines - 1) * (small->GetLineSpacing() + CWinDialog::kDescriptionLineGap) +
                           small->GetDescent();
        EXPECT_LE(bottom, area.height) << "medal text " << id << " runs into the OK button: " << Shown(texts.Get(id));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFit, ::testing::ValuesIn(Codes()), CodeName);

}  // namespace
}  // namespace Qorlu

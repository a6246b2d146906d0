// SPDX-License-Identifier: GPL-3.0-or-later
// Where the lessons' notes stand, in every language, measured with the
// pack's own font, frame and texts, on every board size with the spell
// panel full: no note covers a spell button and no button its words, nor
// the bricks, the baskets, the wall pockets' spells or the level's number
// and word on the plank; the words stand whole within the note; and the
// spell hint's arrow points at the first button without lying on any.
//
// Runs on the data pack of the build folder, as the game reads it.

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "game/app/paper_note.h"
#include "game/app/place_beside.h"
#include "game/board/side_panel_labels.h"
#include "game/dialogs/lesson_note_spot.h"
#include "game/dialogs/tutorial_hints.h"
#include "game/field/basket_row.h"
#include "game/field/brick_layout.h"
#include "game/physics/board_geometry.h"
#include "game/spells/panel_layout.h"
#include "game/spells/slot_layout.h"
#include "tests/game/dialogs/dialog_test_support.h"
#include "tests/game/screens/text_fit_fixture.h"

namespace Qorlu::test {
namespace {

// Every note the lessons show, whichever level shows it.
constexpr int kLessonTexts[] = {CTutorialHints::kGoalText,  CTutorialHints::kSlotsText, CTutorialHints::kSpellText,
                                CTutorialHints::kCoinsText, CTutorialHints::kMissText,  CTutorialHints::kBeesText};
constexpr BoardSize kBoards[] = {BoardSize::Small, BoardSize::Medium, BoardSize::Big};
// The paper's rim above and below the words, as the tips' frames keep it.
constexpr int kPaperRim = 10;
// How far a brick reaches from its centre, turned any way.
constexpr int kBrickReach = 28;

// The pack's pictures, the dialogs' font and one language's texts.
class PackServices : public TextServices {
public:
    explicit PackServices(const std::string& code)
        : texts(TextFitTest::TextsOf(code)), font(TextFitTest::PackFont("dialogsFont")) {}
    std::wstring GetText(int id) override { return texts.Get(id); }
    Font* GetFont(BoardFont) override { return font.get(); }
    Image* GetImage(const std::string& path) override {
        auto& picture = pictures[path];
        if (!picture) picture = TextFitTest::LoadPicture(kEnglish, path);
        return picture.get();
    }

private:
    GameTexts texts;
    std::unique_ptr<ImageFont> font;
    std::map<std::string, std::unique_ptr<MemoryImage>> pictures;
};

// The fake board over the pack's services.
class PackHost : public FakeHost {
public:
    explicit PackHost(PackServices& pack) : pack(pack) {}
    BoardServices& Services() override { return pack; }

private:
    PackServices& pack;
};

bool Overlaps(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.width > 0 && both.height > 0;
}

std::string RectText(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + ")";
}

// What the player watches or clicks on one board, which no note may cover.
struct Board {
    BoardSize size;
    std::vector<Rect> buttons;  // the spell panel, full
    std::vector<std::pair<std::string, Rect>> inPlay;
    int labelTop;  // the top of the level's number and word
};

Board BoardOf(BoardSize size) {
    Board board{size, {}, {}, 0};
    const int side = TextFitTest::PictureWidth("images/hud/buttons/collect_red", 40);
    for (int i = 0; i < PanelButtonCount(size); ++i) {
        const FieldPoint at = PanelButtonPlace(size, i);
        board.buttons.emplace_back(int(at.x), int(at.y), side, side);
    }
    for (const BrickSlot& brick : BrickLayout(size)) {
        board.inPlay.emplace_back(
            "the brick at " + std::to_string(int(brick.x)) + ", " + std::to_string(int(brick.y)),
            Rect(int(brick.x) - kBrickReach, int(brick.y) - kBrickReach, 2 * kBrickReach, 2 * kBrickReach));
    }
    const BasketRow row(size, {{"blue", 1}, {"green", 1}, {"red", 1}});
    for (const std::string& colour : row.order) {
        board.inPlay.emplace_back("the " + colour + " basket",
                                  Rect(int(row.BasketX(colour)), int(row.BasketTop()), int(BasketRow::kBasketWidth),
                                       int(BasketRow::kBasketHeight)));
    }
    for (const SlotPlace& slot : SlotPlaces(size)) {
        board.inPlay.emplace_back("the spell of wall pocket " + std::to_string(slot.index),
                                  Rect(int(kFieldOriginX + slot.icon.x), int(kFieldOriginY + slot.icon.y), side, side));
    }
    const FieldPoint label = kLevelLabel.at.At(size);
    board.labelTop = int(label.y) - TextFitTest::PackFont("simplefont_big")->GetAscent();
    return board;
}

class LessonNotePlace : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (!TextFitTest::PackPainted()) GTEST_SKIP() << "no data pack in " << TextFitTest::kPack;
    }
};

TEST_P(LessonNotePlace, NoNoteCoversASpellButtonOrWhatIsInPlayAndNothingCoversItsWords) {
    PackServices services(GetParam());
    PackHost host(services);
    Graphics g;
    Font* font = services.GetFont(BoardFont::Dialog);
    for (BoardSize size : kBoards) {
        const Board board = BoardOf(size);
        host.spellButton = board.buttons.front();
        host.plankMiddle = kLevelTitleAt.At(size).x;
        const CTutorialHints hints(host);
        for (int textId : kLessonTexts) {
            SCOPED_TRACE("text " + std::to_string(textId) + " on board " + std::to_string(int(size)));
            const std::wstring text = services.GetText(textId);
            ASSERT_FALSE(text.empty());
            const Rect note = hints.NotePlace(textId);
            EXPECT_TRUE(kWholeScreen.Contains(Point(note.x, note.y)) &&
                        kWholeScreen.Contains(Point(note.x + note.width - 1, note.y + note.height - 1)))
                << "the note " << RectText(note) << " leaves the screen";

            const Rect words = NoteTextRect(g, font, text, note);
            TextFitTest::ExpectWrapsWhole(font, text, words.width, "a lesson's note");
            EXPECT_GE(words.y, note.y + kPaperRim)
                << "the words rise over the note's rim: " << TextFitTest::Shown(text);
            EXPECT_LE(words.y + words.height, note.y + note.height - kPaperRim)
                << "the words run over the note's rim: " << TextFitTest::Shown(text);

            for (size_t i = 0; i < board.buttons.size(); ++i) {
                EXPECT_FALSE(Overlaps(note, board.buttons[i]))
                    << "the note " << RectText(note) << " lies on spell button " << i;
                EXPECT_FALSE(Overlaps(words, board.buttons[i]))
                    << "spell button " << i << " covers the words " << RectText(words);
            }
            for (const auto& [what, where] : board.inPlay)
                EXPECT_FALSE(Overlaps(note, where)) << "the note " << RectText(note) << " covers " << what;
            EXPECT_LE(note.y + note.height, board.labelTop) << "the note reaches down to the level's number and word";
        }

        // The spell hint's arrow, up to its point, lies on no button; its
        // point touches the first one's corner.
        const Point from = hints.SpellArrowAt();
        const Point point = SpellHintArrowPoint(from);
        const Rect arrow(from.x, from.y, point.x - from.x, point.y - from.y);
        for (size_t i = 0; i < board.buttons.size(); ++i)
            EXPECT_FALSE(Overlaps(arrow, board.buttons[i])) << "the arrow lies on spell button " << i;
        const Rect& first = board.buttons.front();
        EXPECT_LE(std::max(std::abs(point.x - first.x), std::abs(point.y - first.y)), 4)
            << "the arrow points at " << point.x << ", " << point.y << ", not at the first button " << RectText(first);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LessonNotePlace, ::testing::ValuesIn(TextFitTest::Codes()),
                         TextFitTest::CodeName);

}  // namespace
}  // namespace Qorlu::test

// SPDX-License-Identifier: GPL-3.0-or-later
// The first level's hint that asks for the spell to be cast, in every
// language, measured with the pack's own font, frame and texts: its note
// and its words cover no button of the spell panel, nor the bricks, the
// baskets or the level's number and word on the plank; the words stand
// whole within the note; and the arrow points at the first button without
// lying on any.
//
// Runs on the data pack of the build folder, as the game reads it.

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "game/app/paper_note.h"
#include "game/app/place_beside.h"
#include "game/board/side_panel_labels.h"
#include "game/dialogs/spell_hint_spot.h"
#include "game/dialogs/tutorial_hints.h"
#include "game/field/basket_row.h"
#include "game/field/brick_layout.h"
#include "game/spells/panel_layout.h"
#include "tests/game/dialogs/dialog_test_support.h"
#include "tests/game/screens/text_fit_fixture.h"

namespace Qorlu::test {
namespace {

constexpr BoardSize kFirstLevelBoard = BoardSize::Small;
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

class SpellHintPlace : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (!TextFitTest::PackPainted()) GTEST_SKIP() << "no data pack in " << TextFitTest::kPack;
        const int side = TextFitTest::PictureWidth("images/hud/buttons/collect_red", 40);
        for (int i = 0; i < PanelButtonCount(kFirstLevelBoard); ++i) {
            const FieldPoint at = PanelButtonPlace(kFirstLevelBoard, i);
            buttons.emplace_back(int(at.x), int(at.y), side, side);
        }
    }
    std::vector<Rect> buttons;
};

TEST_P(SpellHintPlace, NothingCoversItsWordsAndItCoversNoButton) {
    PackServices services(GetParam());
    PackHost host(services);
    host.spellButton = buttons.front();
    const CTutorialHints hints(host);
    const PointedSpot spot = hints.SpellHintPlace();
    const Rect& note = spot.note;
    const std::wstring text = services.GetText(CTutorialHints::kSpellText);
    ASSERT_FALSE(text.empty());

    EXPECT_TRUE(kWholeScreen.Contains(Point(note.x, note.y)) &&
                kWholeScreen.Contains(Point(note.x + note.width - 1, note.y + note.height - 1)))
        << "the note " << RectText(note) << " leaves the screen";

    Graphics g;
    Font* font = services.GetFont(BoardFont::Dialog);
    const Rect words = NoteTextRect(g, font, text, note);
    TextFitTest::ExpectWrapsWhole(font, text, words.width, "the spell hint");
    EXPECT_GE(words.y, note.y + kPaperRim) << "the words rise over the note's rim: " << TextFitTest::Shown(text);
    EXPECT_LE(words.y + words.height, note.y + note.height - kPaperRim)
        << "the words run over the note's rim: " << TextFitTest::Shown(text);

    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_FALSE(Overlaps(note, buttons[i])) << "the note " << RectText(note) << " lies on spell button " << i;
        EXPECT_FALSE(Overlaps(words, buttons[i])) << "spell button " << i << " covers the words " << RectText(words);
    }

    // The arrow's picture, up to its point, lies on no button; its point
    // touches the first one's corner.
    const Point point = SpellHintArrowPoint(spot.arrow);
    const Rect arrow(spot.arrow.x, spot.arrow.y, point.x - spot.arrow.x, point.y - spot.arrow.y);
    for (size_t i = 0; i < buttons.size(); ++i)
        EXPECT_FALSE(Overlaps(arrow, buttons[i])) << "the arrow lies on spell button " << i;
    const Rect& first = buttons.front();
    EXPECT_LE(std::max(std::abs(point.x - first.x), std::abs(point.y - first.y)), 4)
        << "the arrow points at " << point.x << ", " << point.y << ", not at the first button " << RectText(first);

    // Nothing in play under it: the bricks, the baskets down to their feet.
    for (const BrickSlot& brick : BrickLayout(kFirstLevelBoard)) {
        const Rect reach(int(brick.x) - kBrickReach, int(brick.y) - kBrickReach, 2 * kBrickReach, 2 * kBrickReach);
        EXPECT_FALSE(Overlaps(note, reach)) << "the note covers the brick at " << brick.x << ", " << brick.y;
    }
    const BasketRow row(kFirstLevelBoard, {{"blue", 1}, {"green", 1}, {"red", 1}});
    for (const std::string& colour : row.order) {
        const Rect basket(int(row.BasketX(colour)), int(row.BasketTop()), int(BasketRow::kBasketWidth),
                          int(BasketRow::kBasketHeight));
        EXPECT_FALSE(Overlaps(note, basket)) << "the note covers the " << colour << " basket";
    }
    // The level's number and word below it on the plank: the note ends
    // above the number's big figures.
    const FieldPoint label = kLevelLabel.at.At(kFirstLevelBoard);
    const int lineTop = int(label.y) - TextFitTest::PackFont("simplefont_big")->GetAscent();
    EXPECT_LE(note.y + note.height, lineTop) << "the note reaches down to the level's number and word";
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, SpellHintPlace, ::testing::ValuesIn(TextFitTest::Codes()),
                         TextFitTest::CodeName);

}  // namespace
}  // namespace Qorlu::test

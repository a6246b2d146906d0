// SPDX-License-Identifier: GPL-3.0-or-later
// The paged dialog and the tip box, and the keeper's open-and-close rules.

#include <gtest/gtest.h>

#include <memory>

#include "game/dialogs/dialog.h"
#include "game/dialogs/dialog_arrow.h"
#include "game/dialogs/level_dialogs.h"
#include "game/dialogs/small_dialog.h"
#include "tests/game/dialogs/dialog_test_support.h"

namespace Qorlu {
namespace {

using test::FakeHost;
using test::ScratchFile;
using test::TextServices;

constexpr const char* kPageSound = "sounds/interface/023_spell_book_list";

// Updates until the predicate holds; the number of updates, or -1 when it
// never did within the limit.
template <typename Dialog, typename Pred>
int UpdateUntil(Dialog& dialog, Pred pred, int limit = 100000) {
    for (int i = 0; i < limit; ++i) {
        if (pred()) return i;
        dialog.Update();
    }
    return -1;
}

TEST(DialogTest, AClickCompletesThePageTheNextTurnsItAndTheLastCloses) {
    ScratchFile file("two.xml", "<dialog><page text=\"1\"/><page text=\"2\"/></dialog>");
    TextServices services;
    CDialog dialog(file.Path(), services);
    ASSERT_EQ(dialog.PageCount(), 2);

    // A second's pause, then typing with the pen's sound.
    ASSERT_GE(UpdateUntil(dialog, [&] { return services.typing; }), 100);
    EXPECT_TRUE(dialog.IsTyping());
    dialog.OnClick(0, 0);
    dialog.Update();
    EXPECT_FALSE(dialog.IsTyping());
    EXPECT_FALSE(services.typing);
    EXPECT_EQ(dialog.PageIndex(), 0);

    dialog.OnClick(0, 0);
    dialog.Update();
    EXPECT_EQ(dialog.PageIndex(), 1);
    EXPECT_EQ(services.Count(kPageSound), 1);

    // The last page: complete, then close; the dialog fades out and ends.
    dialog.OnClick(0, 0);
    dialog.OnClick(0, 0);
    EXPECT_FALSE(dialog.Update());
    EXPECT_TRUE(dialog.IsClosing());
    EXPECT_EQ(dialog.PageIndex(), 1);
    EXPECT_GT(UpdateUntil(dialog, [&] { return dialog.Alpha() == 0; }), 0);
    EXPECT_TRUE(dialog.Update());
}

// A click while the dialog fades out lets it go at once; without one it
// takes its time.
TEST(DialogTest, AClickOnAFadingDialogEndsItAtOnce) {
    ScratchFile file("big.xml", "<dialog big_dialog=\"1\"><page text=\"1\"/></dialog>");
    for (bool click : {false, true}) {
        SCOPED_TRACE(click ? "clicked" : "left alone");
        TextServices services;
        CDialog dialog(file.Path(), services);
        UpdateUntil(dialog, [&] { return dialog.ShowsPage() && dialog.Alpha() == 255; });
        dialog.OnClick(0, 0);
        dialog.OnClick(0, 0);
        dialog.Update();
        ASSERT_TRUE(dialog.IsClosing());
        dialog.Update();
        if (click) dialog.OnClick(0, 0);
        const int ticks = UpdateUntil(dialog, [&] { return dialog.Update(); });
        if (click)
            EXPECT_EQ(ticks, 0);
        else
            EXPECT_GT(ticks, 40);
    }
}

TEST(DialogTest, AWrittenPageWaitsForTheClickAndATypedOutPageTurnsWithoutOne) {
    ScratchFile file("one.xml", "<dialog><page text=\"1\"/></dialog>");
    TextServices services;
    CDialog dialog(file.Path(), services);
    // "text 1" is written in 0.2 s after the pause; then it waits.
    UpdateUntil(dialog, [&] { return !dialog.IsTyping(); });
    for (int i = 0; i < 1000; ++i) dialog.Update();
    EXPECT_FALSE(dialog.IsClosing());
    EXPECT_GT(dialog.NextAlpha(), 0);
}

// Left alone the enchantress fades in before the page shows; a click brings
// her at once, and the page still waits for clicks of its own.
TEST(DialogTest, ABigDialogShowsNoPageBeforeTheEnchantressIsThere) {
    ScratchFile file("big.xml", "<dialog big_dialog=\"1\"><page text=\"1\"/></dialog>");
    for (bool click : {false, true}) {
        SCOPED_TRACE(click ? "clicked" : "left alone");
        TextServices services;
        CDialog dialog(file.Path(), services);
        EXPECT_FALSE(dialog.ShowsPage());
        dialog.Update();
        if (click) dialog.OnClick(0, 0);
        const int ticks = UpdateUntil(dialog, [&] { return dialog.ShowsPage(); });
        EXPECT_NEAR(ticks, click ? 0 : 90, 1);
        EXPECT_EQ(dialog.Alpha(), 0);
        EXPECT_TRUE(dialog.IsTyping());
    }
}

TEST(DialogTest, UnreadableFilesAndMissingTextsEndOrShowEmpty) {
    TextServices services;
    CDialog none("/nonexistent/dialog.xml", services);
    EXPECT_TRUE(none.Update());

    services.missingText = 5;
    ScratchFile file("missing.xml", "<dialog><page text=\"5\"/></dialog>");
    CDialog empty(file.Path(), services);
    ASSERT_EQ(empty.PageCount(), 1);
    // An empty page is written as soon as its second's pause is over.
    EXPECT_NEAR(UpdateUntil(empty, [&] { return !empty.IsTyping(); }), 101, 1);
    empty.Update();
    empty.OnClick(0, 0);
    EXPECT_GT(UpdateUntil(empty, [&] { return empty.Alpha() == 0 && empty.IsClosing(); }), 0);
}

// The start tip's arrow name comes from a level file and becomes part of a
// picture pattern: no folder change and no conversion may come with it.
TEST(DialogArrowTest, ArrowNamesOnlyNameArrows) {
    struct PatternServices : TextServices {
        FrameList GetFrames(const std::string& pattern, int, int) override {
            patterns.push_back(pattern);
            return {};
        }
        std::vector<std::string> patterns;
    };
    const struct {
        const char* name;
        bool tipForm;
        bool loads;
    } cases[] = {
        {"arrow_9", true, true}, {"../../images/x", true, false}, {"a%n", true, false},
        {"x\\y", true, false},   {"arrow_7", false, true},        {"arrow_2", false, false},
    };
    for (const auto& c : cases) {
        PatternServices services;
        DialogArrow arrow;
        if (c.tipForm)
            arrow.AddFrames(services, c.name, 1, 2);
        else
            arrow.SetNamed(services, c.name, 1, 2);
        EXPECT_EQ(services.patterns.size(), c.loads ? 1u : 0u) << c.name;
        if (c.loads) {
            EXPECT_EQ(services.patterns[0], "images/mainmenu/arrows/" + std::string(c.name) + "/" + c.name + "_%.4i");
        }
    }
}

TEST(SmallDialogTest, TheBrickTipTakesOnlyAClickOnItsBrickAndPassesItOn) {
    FakeHost host;
    CSmallDialog tip(CSmallDialog::kBrickTip, host);
    tip.OnClick(360, 115);  // not yet fully shown
    EXPECT_FALSE(tip.IsClosing());
    UpdateUntil(tip, [&] { return tip.Alpha() >= 255; });

    const struct {
        int x, y;
        bool takes;
    } clicks[] = {{360 + 24, 115, false}, {360, 115 - 24, false}, {360 + 16, 115 + 16, true}};
    for (const auto& c : clicks) {
        CSmallDialog t(CSmallDialog::kBrickTip, host);
        UpdateUntil(t, [&] { return t.Alpha() >= 255; });
        host.brickClicks.clear();
        t.OnClick(c.x, c.y);
        EXPECT_EQ(t.IsClosing(), c.takes) << c.x << "," << c.y;
        ASSERT_EQ(host.brickClicks.size(), c.takes ? 1u : 0u);
        if (c.takes) {
            EXPECT_EQ(host.brickClicks[0].x, 360);
        }
    }

    // While it closes, the brick's turn plays out.
    tip.OnClick(360, 115);
    EXPECT_GT(UpdateUntil(tip, [&] { return tip.Alpha() == 0; }), 0);
    EXPECT_GT(host.playTicks, 0);
}

TEST(SmallDialogTest, AnyOtherTipClosesOnAnyClickOnceShown) {
    FakeHost host;
    CSmallDialog tip(72, host);
    UpdateUntil(tip, [&] { return tip.Alpha() >= 255; });
    tip.OnClick(5, 5);
    EXPECT_TRUE(tip.IsClosing());
    EXPECT_TRUE(host.brickClicks.empty());
    EXPECT_GT(UpdateUntil(tip, [&] { return tip.Update(); }), 0);
}

TEST(LevelDialogsTest, AReplacedDialogKeepsTheFirstStateToReturnTo) {
    auto owned = std::make_unique<FakeHost>();
    FakeHost& host = *owned;
    host.tutorial = false;
    CLevelDialogs dialogs(std::move(owned));
    ScratchFile file("one.xml", "<dialog><page text=\"1\"/></dialog>");

    dialogs.ShowDialog(file.Path());
    EXPECT_EQ(host.state, kStateDialogShown);
    dialogs.ShowSmallDialog(72);
    EXPECT_EQ(dialogs.StateBeforeDialog(), kStatePlay);
    EXPECT_TRUE(dialogs.OpenPaged() == nullptr);

    for (int i = 0; i < 200; ++i) dialogs.DialogTick();
    dialogs.OnClick(1, 1);
    for (int i = 0; i < 500 && host.state == kStateDialogShown; ++i) dialogs.DialogTick();
    EXPECT_EQ(host.state, kStatePlay);
    EXPECT_FALSE(dialogs.IsOpen());

    // A file that cannot be read returns to the board at once.
    host.state = kStateStartHelp;
    dialogs.ShowDialog("/nonexistent/dialog.xml");
    dialogs.DialogTick();
    EXPECT_EQ(host.state, kStateStartHelp);
}

}  // namespace
}  // namespace Qorlu

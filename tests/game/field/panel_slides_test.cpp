// SPDX-License-Identifier: GPL-3.0-or-later
// The level's panels slide in one after another and out ever faster, each
// part's sound once.

#include "game/board/panel_slides.h"

#include <gtest/gtest.h>

#include "tests/game/field/board_test_support.h"

namespace Qorlu::test {
namespace {

using Entry = PanelSlides::Entry;

// Each change of phase returned by SlideIn is kept once; the loop stops at In or after 1000
// updates. At the end all three offsets are 0 and the three show sounds played in order.
TEST(PanelSlides, TheFieldThenTheBonusPanelThenTheSidePanelsSlideIn) {
    RecordingServices services;
    PanelSlides slides(services);
    std::vector<Entry> phases;
    for (int i = 0; i < 1000 && (phases.empty() || phases.back() != Entry::In); ++i) {
        const Entry entry = slides.SlideIn(false);
        if (phases.empty() || phases.back() != entry) phases.push_back(entry);
    }
    EXPECT_EQ(phases, (std::vector<Entry>{Entry::Field, Entry::Bonus, Entry::Sides, Entry::In}));
    EXPECT_FLOAT_EQ(slides.Offsets().field, 0.0f);
    EXPECT_FLOAT_EQ(slides.Offsets().bonus, 0.0f);
    EXPECT_FLOAT_EQ(slides.Offsets().side, 0.0f);
    EXPECT_EQ(services.namedSounds,
              (std::vector<std::string>{"sounds/interface/013_game_field_show", "sounds/interface/015_bonus_panel_show",
                                        "sounds/interface/017_side_panels_show"}));
}

// A hurried slide-in returns In on its first call and plays no named sound at all.
TEST(PanelSlides, HurriedEverythingIsInAtOnceWithoutTheSidePanelsSound) {
    RecordingServices services;
    PanelSlides slides(services);
    EXPECT_EQ(slides.SlideIn(true), Entry::In);
    EXPECT_TRUE(services.namedSounds.empty());
}

// SlideOut reports true on one call only, when the field goes. The bonus panel keeps offset 0
// until the second wave starts.
TEST(PanelSlides, TheSidePanelsLeadTheWayOutAndTheFieldGoesOnce) {
    RecordingServices services;
    PanelSlides slides(services);
    slides.SlideIn(true);
    int gone = 0, updates = 0;
    bool bonusLeftBeforeSecondWave = false;
    for (; updates < 1000 && !slides.Out(); ++updates) {
        if (slides.SlideOut()) ++gone;
        // Records whether the bonus panel moved before the second wave began.
        if (!slides.SecondWave() && slides.Offsets().bonus != 0) bonusLeftBeforeSecondWave = true;
    }
    ASSERT_TRUE(slides.Out());
    // After Out, a hundred more calls report nothing new.
    for (int i = 0; i < 100; ++i)
        if (slides.SlideOut()) ++gone;
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(bonusLeftBeforeSecondWave);
    // Final offsets: side and bonus panels 300 out, the field 600 the other way.
    EXPECT_FLOAT_EQ(slides.Offsets().side, 300.0f);
    EXPECT_FLOAT_EQ(slides.Offsets().bonus, 300.0f);
    EXPECT_FLOAT_EQ(slides.Offsets().field, -600.0f);
    // The speed grows by 0.04 an update up to 3: the side panels are 150 out
    // after 87 updates, and the field then needs 200 more at full speed.
    EXPECT_NEAR(updates, 87 + 200, 2);
    // The hide sounds follow the order of leaving: side panels, bonus panel, field.
    EXPECT_EQ(services.namedSounds, (std::vector<std::string>{"sounds/interface/018_side_panels_hide",
                                                              "sounds/interface/016_bonus_panel_hide",
                                                              "sounds/interface/014_game_field_hide"}));
}

}  // namespace
}  // namespace Qorlu::test

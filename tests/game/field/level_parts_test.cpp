// SPDX-License-Identifier: GPL-3.0-or-later
// The level board's small parts on their own: the dimming, the hint after
// a missed ball and the fireworks over a won level.

#include <gtest/gtest.h>

#include "game/board/celebration.h"
#include "game/board/dimming.h"
#include "game/board/missed_ball_hint.h"
#include "tests/game/field/field_fixture.h"

namespace Qorlu::test {
namespace {

TEST(Dimming, DarkensAndClearsAtASteadyPaceEachOnItsOwn) {
    Dimming dimming;
    int updates = 0;
    while (dimming.Window() < Dimming::kMax && updates < 1000) {
        dimming.Update(false, true);
        ++updates;
    }
    EXPECT_EQ(updates, 48);  // 110 at 2.3 an update
    EXPECT_EQ(dimming.Play(), 0.0f);
    dimming.Update(true, true);
    EXPECT_FLOAT_EQ(dimming.Play(), Dimming::kStep);
    EXPECT_FLOAT_EQ(dimming.Window(), Dimming::kMax);
    for (int i = 0; i < 48; ++i) dimming.Update(false, false);
    EXPECT_EQ(dimming.Play(), 0.0f);
    EXPECT_EQ(dimming.Window(), 0.0f);
}

class SoundCount : public RecordingServices {
public:
    void StartSaluteSound() override { ++saluteStarts; }
    void StopSaluteSound() override { ++saluteStops; }
    int saluteStarts = 0, saluteStops = 0;
};

TEST(MissedBallHint, ComesWholeWithItsSoundStandsFourSecondsThenFades) {
    SoundCount services;
    MissedBallHint hint(services);
    hint.Update();
    EXPECT_EQ(hint.Alpha(), 0.0f) << "never shown";
    hint.Show();
    int standing = 0;
    do {
        hint.Update();
        ++standing;
    } while (hint.Alpha() == 1.0f && standing < 1000);
    EXPECT_NEAR(standing, 401, 2);
    int fading = 0;
    while (hint.Alpha() > 0 && fading < 1000) {
        hint.Update();
        ++fading;
    }
    EXPECT_NEAR(fading, 50, 1);
    EXPECT_EQ(services.namedSounds, (std::vector<std::string>{"sounds/interface/012_paper_show"}));
    hint.Show();
    hint.Update();
    EXPECT_EQ(services.namedSounds.size(), 2u) << "shown again, heard again";
}

TEST(Celebration, FireworksEveryQuarterSecondWithTheSaluteWhileOn) {
    FieldFixture f("level_92.xml", std::make_unique<SoundCount>());
    auto& services = static_cast<SoundCount&>(f.services);
    Celebration celebration(services, *f.field);
    celebration.Update(false);
    EXPECT_EQ(services.saluteStops, 0) << "nothing to stop";
    for (int i = 0; i < 24; ++i) celebration.Update(true);
    EXPECT_FALSE(f.field->HasEffectWaves());
    celebration.Update(true);
    EXPECT_TRUE(f.field->HasEffectWaves());
    EXPECT_EQ(services.saluteStarts, 1);
    celebration.Update(false);
    celebration.Update(false);
    EXPECT_EQ(services.saluteStops, 1);
}

}  // namespace
}  // namespace Qorlu::test

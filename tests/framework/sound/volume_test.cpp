// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/sound/volume.h"

#include <gtest/gtest.h>

namespace Qorlu {
namespace {

struct DecibelCase {
    double volume;
    double decibels;
};

// Each volume must map to its decibel value within 0.05 dB, and even 0.05 (-19.6 dB) must still
// give a gain above zero.
TEST(VolumeCurve, FollowsTheLogarithmicTable) {
    const DecibelCase cases[] = {{1.0, 0.0}, {0.5, -6.1}, {0.1, -16.8}, {0.05, -19.6}};
    for (const DecibelCase& c : cases) {
        EXPECT_NEAR(VolumeToDecibels(c.volume), c.decibels, 0.05) << c.volume;
        EXPECT_GT(VolumeToGain(c.volume), 0.0) << c.volume;
    }
}

TEST(VolumeCurve, IsSilentBelowTwentyDecibels) {
    // Volumes from 0.04 down, including zero and negatives, must give exactly zero gain and no
    // tiny residue.
    for (double volume : {0.04, 0.01, 0.0, -1.0}) EXPECT_EQ(VolumeToGain(volume), 0.0) << volume;
}

TEST(VolumeCurve, GainIsTheAmplitudeOfTheAttenuation) {
    EXPECT_DOUBLE_EQ(VolumeToGain(1.0), 1.0);
    // The gain is 10^(dB/20); about -6.06 dB gives 0.4979, and that is within the table's 0.05 of
    // -6.1.
    EXPECT_NEAR(VolumeToGain(0.5), 0.4979, 0.0005);
    // Beyond full volume the output does not amplify.
    EXPECT_DOUBLE_EQ(VolumeToGain(2.0), 1.0);
}

struct PanCase {
    int pan;
    double left;
    double right;
};

// The far channel's gain is 10^(-pan/2000); for example -2000 cuts the right channel by 20 dB to
// 0.1, and 600 cuts the left by 6 dB to 0.501187. Values past either end give full silence.
TEST(Pan, AttenuatesTheFarChannelInHundredthsOfADecibel) {
    const PanCase cases[] = {
        {0, 1.0, 1.0},        {kPanLeft, 1.0, 0.0}, {kPanRight, 0.0, 1.0}, {-2000, 1.0, 0.1},
        {600, 0.501187, 1.0}, {-30000, 1.0, 0.0},   {30000, 0.0, 1.0},
    };
    for (const PanCase& c : cases) {
        const StereoGain gain = PanToGains(c.pan);
        EXPECT_NEAR(gain.left, c.left, 1e-5) << c.pan;
        EXPECT_NEAR(gain.right, c.right, 1e-5) << c.pan;
    }
}

struct PitchCase {
    double baseRate;
    double steps;
    double rate;
};

// The rate is base * 2^(steps/12), clamped to 100..100000; 44100 * 2^(7/12) ≈ 66075.5, and 200
// lowered by 24 steps gives 50, which clamps to 100.
TEST(Pitch, ShiftsBySemitonesWithinTheDeviceRange) {
    const PitchCase cases[] = {
        {22050, 0, 22050},  {22050, 12, 44100},   {44100, -12, 22050}, {44100, 7, 66075.5},
        {44100, -200, 100}, {44100, 200, 100000}, {200, -24, 100},
    };
    for (const PitchCase& c : cases) EXPECT_NEAR(PitchedRate(c.baseRate, c.steps), c.rate, 0.5) << c.steps;
}

}  // namespace
}  // namespace Qorlu

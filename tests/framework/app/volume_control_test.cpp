// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/volume_control.h"

#include <gtest/gtest.h>

#include "framework/app/settings_store.h"

namespace Qorlu {
namespace {

// Volumes whose outputs keep what they were last given.
struct HeardVolumes {
    // -1 means the output was never called, so any 0 seen later was really sent.
    double sounds = -1;
    double music = -1;
    // The first callback receives the volume applied to sounds and the second the volume applied
    // to music, both after muting is taken into account.
    VolumeControl control{[this](double volume) { sounds = volume; }, [this](double volume) { music = volume; }};
};

// Muting sends 0 to both outputs, while Sound() and Music() keep the volumes chosen.
TEST(VolumeControl, MutingSilencesBothAndKeepsTheChosenVolumes) {
    HeardVolumes heard;
    heard.control.SetSound(0.3);
    heard.control.SetMusic(0.6);
    EXPECT_DOUBLE_EQ(heard.sounds, 0.3);
    EXPECT_DOUBLE_EQ(heard.music, 0.6);

    heard.control.Mute(false);
    EXPECT_TRUE(heard.control.IsMuted());
    EXPECT_DOUBLE_EQ(heard.sounds, 0.0);
    EXPECT_DOUBLE_EQ(heard.music, 0.0);
    heard.control.SetMusic(0.5);  // the player moves a slider while muted
    EXPECT_DOUBLE_EQ(heard.music, 0.0);
    // The new music volume is stored while muted and reaches the output on unmute, as the 0.5
    // below shows.
    EXPECT_DOUBLE_EQ(heard.control.Music(), 0.5);
    EXPECT_DOUBLE_EQ(heard.control.Sound(), 0.3);

    heard.control.Unmute(false);
    EXPECT_FALSE(heard.control.IsMuted());
    EXPECT_DOUBLE_EQ(heard.sounds, 0.3);
    EXPECT_DOUBLE_EQ(heard.music, 0.5);
}

TEST(VolumeControl, EachMuteNeedsItsOwnUnmute) {
    HeardVolumes heard;
    heard.control.Mute(false);
    // The window going away and coming back adds and removes a mute of its own, which leaves the
    // player's mute in place.
    heard.control.WindowAway();
    heard.control.WindowBack();
    EXPECT_TRUE(heard.control.IsMuted()) << "the player's mute outlasts the window's";
    EXPECT_DOUBLE_EQ(heard.music, 0.0);
    heard.control.Unmute(false);
    EXPECT_FALSE(heard.control.IsMuted());
    heard.control.Unmute(false);  // one too many changes nothing
    // Mute(true) also counts, so after the extra Unmute changed nothing, a single Mute mutes
    // again.
    heard.control.Mute(true);
    EXPECT_TRUE(heard.control.IsMuted());
}

// Only the player's Mute calls set "Muted" to 1 in WriteTo; mutes from WindowAway are not written,
// so two of them beside one player mute still give 1.
TEST(VolumeControl, OnlyThePlayersMuteIsKept) {
    const struct {
        const char* what;
        int playerMutes;
        int automaticMutes;
        int kept;
    } cases[] = {
        {"none", 0, 0, 0},
        {"the player's", 1, 0, 1},
        {"the window's", 0, 1, 0},
        {"both", 1, 2, 1},
    };
    for (const auto& c : cases) {
        HeardVolumes heard;
        for (int i = 0; i < c.playerMutes; ++i) heard.control.Mute(false);
        for (int i = 0; i < c.automaticMutes; ++i) heard.control.WindowAway();
        SettingsStore settings;
        heard.control.WriteTo(settings);
        int muted = -1;
        ASSERT_TRUE(settings.ReadInt("Muted", &muted)) << c.what;
        EXPECT_EQ(muted, c.kept) << c.what;

        HeardVolumes next;
        next.control.ReadFrom(settings);
        // The next control reads the stored mute, so its music output hears 0 whenever the mute
        // was kept.
        EXPECT_EQ(next.control.IsMuted(), c.kept != 0) << c.what;
        EXPECT_DOUBLE_EQ(next.music, c.kept != 0 ? 0.0 : VolumeControl::kDefaultVolume) << c.what;
    }
}

// Volumes are stored as whole percents: 100000 becomes 1.0 and -5 becomes 0.0. A Muted of -3 reads
// as unmuted and 7 as muted, a missing entry keeps its default, and a str-typed volume is ignored.
TEST(VolumeControl, StoredVolumesAreBoundedAndMissingOnesKept) {
    const struct {
        const char* text;
        double sound;
        double music;
        bool muted;
    } cases[] = {
        {"", 0.85, 0.85, false},
        {"MusicVolume=int:100000\nSfxVolume=int:-5\nMuted=int:-3\n", 0.0, 1.0, false},
        {"MusicVolume=int:29\nMuted=int:7\n", 0.85, 0.29, true},
        {"MusicVolume=str:40\nSfxVolume=int:12\n", 0.12, 0.85, false},
    };
    for (const auto& c : cases) {
        SettingsStore settings;
        settings.Parse(c.text);
        HeardVolumes heard;
        heard.control.ReadFrom(settings);
        EXPECT_DOUBLE_EQ(heard.control.Sound(), c.sound) << c.text;
        EXPECT_DOUBLE_EQ(heard.control.Music(), c.music) << c.text;
        EXPECT_EQ(heard.control.IsMuted(), c.muted) << c.text;
        // ReadFrom also applies the volumes to the outputs, which hear 0 while muted.
        EXPECT_DOUBLE_EQ(heard.sounds, c.muted ? 0.0 : c.sound) << c.text << ": the outputs hear what was read";
    }
}

TEST(VolumeControl, EveryPercentComesBackAsItself) {
    for (int percent = 0; percent <= 100; ++percent) {
        HeardVolumes heard;
        // In a double, 0.29 times 100 is 28.999999999999996, so the stored percent must be
        // rounded, not cut, for every value from 0 to 100 to come back as itself.
        heard.control.SetMusic(percent / 100.0);
        heard.control.SetSound((100 - percent) / 100.0);
        SettingsStore settings;
        heard.control.WriteTo(settings);
        HeardVolumes next;
        next.control.ReadFrom(settings);
        EXPECT_DOUBLE_EQ(next.control.Music(), percent / 100.0) << percent;
        EXPECT_DOUBLE_EQ(next.control.Sound(), (100 - percent) / 100.0) << percent;
    }
}

}  // namespace
}  // namespace Qorlu

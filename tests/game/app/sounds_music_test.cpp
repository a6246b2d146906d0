// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/sound/music_interface.h"
#include "game/app/game_ids.h"
#include "game/app/music_channels.h"
#include "game/app/slow_motion_fade.h"

namespace Qorlu {
namespace {

// Each id maps to one path, and several ids can share a path: 19, 28 and 31 all give
// ice_damage_01. An id past the table (47) or a negative id gives an empty path rather than
// failing.
TEST(SoundIdTest, NumberedSoundFiles) {
    const struct {
        int id;
        const char* path;
    } cases[] = {
        {0, "sounds/collect_right"},
        {3, "sounds/cnock"},
        {6, "sounds/hit_metal_01"},
        {12, "sounds/spells/basket_change"},
        {16, "sounds/ice"},
        {17, "sounds/unlock"},
        {18, "sounds/ice_bomb"},
        {19, "sounds/ice_damage_01"},
        {28, "sounds/ice_damage_01"},
        {29, "sounds/ice_damage_02"},
        {30, "sounds/ice_damage_00"},
        {31, "sounds/ice_damage_01"},
        {38, "sounds/ice_damage_02"},
        {39, "sounds/fog_bomb"},
        {40, "sounds/spells/hammer_spell_down"},
        {41, "sounds/interface/006_wood_button_over"},
        {42, "sounds/interface/007_wood_button_click"},
        {44, "sounds/interface/009_paper_button_click"},
        {45, "sounds/interface/025_scores_inc"},
        {46, "sounds/interface/026_salute"},
        {47, ""},
        {-1, ""},
    };
    // Streaming the id names the failing row, since one loop covers every case.
    for (const auto& c : cases) EXPECT_EQ(NumberedSoundPath(c.id), c.path) << c.id;
}

// Eleven calls show the wrap. The ids climb 20 to 28, then come back to 19 and 20, so the rotation
// holds ten ids, 19 to 28.
TEST(SoundIdTest, IceHitRotatesThroughTenIds) {
    std::vector<int> played;
    // The first id returned is the one after the start, not the start itself.
    int current = kSoundIceHitFirst;  // the counter's start
    for (int i = 0; i < 11; ++i) {
        current = NextIceHitSound(current);
        played.push_back(current);
    }
    EXPECT_EQ(played, (std::vector<int>{20, 21, 22, 23, 24, 25, 26, 27, 28, 19, 20}));
}

// Every draw for r from 0 to 8 must land in 29..37. Requiring a non-empty path shows that each
// drawn id is also inside the numbered table.
TEST(SoundIdTest, IceDamageDrawsFromNineIds) {
    for (int r = 0; r < 9; ++r) {
        const int id = IceDamageSound(r);
        EXPECT_GE(id, 29);
        EXPECT_LE(id, 37);
        EXPECT_FALSE(NumberedSoundPath(id).empty());
    }
}

// Records what the channels ask of the music player.
class RecordingMusic : public MusicInterface {
public:
    // Answers true so the channels go on as if every load succeeded.
    bool LoadMusic(int id, const std::string& file) override {
        calls.push_back("load " + std::to_string(id) + " " + file);
        return true;
    }
    // Records the offset, the scaled speed, and whether the track loops or plays once.
    void FadeIn(int id, int offset, double speed, bool noLoop) override {
        calls.push_back("in " + std::to_string(id) + " " + std::to_string(offset) + " " + Speed(speed) +
                        (noLoop ? " once" : " loop"));
    }
    // Adds " stop" only when the fade also stops the track.
    void FadeOut(int id, bool stop, double speed) override {
        calls.push_back("out " + std::to_string(id) + " " + Speed(speed) + (stop ? " stop" : ""));
    }
    // Scales the speed by 10000 and rounds, so float speeds compare as text. For example, 0.002 *
    // 10000 + 0.5 = 20.5, which truncates to "20".
    static std::string Speed(double s) { return std::to_string(int(s * 10000 + 0.5)); }
    // Calls are kept in the order the channels made them, so the expectations also check ordering.
    std::vector<std::string> calls;
};

// Replaying the current path causes no calls at all. A new path is loaded under the next id, then
// the old track fades out with stop at speed 40, and only then does the new one fade in, looping,
// at speed 20.
TEST(MusicChannelsTest, SameTrackKeepsPlayingNewTrackCrossFades) {
    RecordingMusic player;
    MusicChannels music(&player);
    music.Play("music/menu_theme.ogg");
    music.Play("music/menu_theme.ogg");
    EXPECT_EQ(player.calls, (std::vector<std::string>{"load 0 music/menu_theme.ogg", "in 0 0 20 loop"}));

    player.calls.clear();
    music.Play("music/map.ogg");
    EXPECT_EQ(player.calls, (std::vector<std::string>{"load 1 music/map.ogg", "out 0 40 stop", "in 1 0 20 loop"}));
    EXPECT_EQ(music.Current(), 1);
    // The path is reported with backslashes even though it was given with forward slashes.
    EXPECT_EQ(music.CurrentPath(), "music\\map.ogg");

    // Back to a known track: no second load.
    player.calls.clear();
    // The backslash form matches the track loaded as "music/menu_theme.ogg", so id 0 is reused and
    // nothing is loaded again.
    music.Play("music\\menu_theme.ogg");
    EXPECT_EQ(player.calls, (std::vector<std::string>{"out 1 40 stop", "in 0 0 20 loop"}));
}

// Both channels draw from one id counter, so ids run 0, 1, 2, 3 across them in call order.
TEST(MusicChannelsTest, IdsAreUniqueAcrossBothChannels) {
    RecordingMusic player;
    MusicChannels music(&player);
    music.Play("music/a.ogg");
    music.Play2("music/loop.ogg");
    EXPECT_EQ(music.Current(), 0);
    EXPECT_EQ(music.Current2(), 1);
    music.Play("music/b.ogg");
    EXPECT_EQ(music.Current(), 2);
    // Each channel has its own table: the same file on the second channel
    // is a track of its own.
    music.Play2("music/a.ogg");
    EXPECT_EQ(music.Current2(), 3);
    // IdOf and IdOf2 search separate tables, so the same file gives a different id on each
    // channel.
    EXPECT_EQ(music.IdOf("music/a.ogg"), 0);
    EXPECT_EQ(music.IdOf2("music/a.ogg"), 3);
}

TEST(MusicChannelsTest, StoppingTheSecondChannelFadesItOut) {
    RecordingMusic player;
    MusicChannels music(&player);
    // With nothing playing on the second channel, Stop2 asks nothing of the player.
    music.Stop2();
    EXPECT_TRUE(player.calls.empty());
    music.Play2("music/loop.ogg");
    player.calls.clear();
    music.Stop2();
    EXPECT_EQ(player.calls, (std::vector<std::string>{"out 0 40 stop"}));
    // After a stop the channel reports -1 for its current track.
    EXPECT_EQ(music.Current2(), -1);
    // Playing it again starts it again.
    player.calls.clear();
    music.Play2("music/loop.ogg");
    // The stopped track's id is still known, so playing it again only fades it in, without a
    // second load.
    EXPECT_EQ(player.calls, (std::vector<std::string>{"in 0 0 20 loop"}));
}

// Each kept update raises the level by 0.01, so 50 updates give 0.5. Once Keep stops, each update
// lowers it by the same step.
TEST(SlowMotionFadeTest, RisesWhileKeptAndFallsAfter) {
    SlowMotionFade fade;
    for (int i = 0; i < 50; ++i) {
        fade.Keep();
        fade.Update();
    }
    EXPECT_NEAR(fade.Level(), 0.5f, 1e-4f);
    int updates = 0;
    while (fade.Update() > 0.0f && updates < 1000) ++updates;
    // 0.5 s back down (the last update reaches 0).
    EXPECT_NEAR(updates + 1, 50, 1);
    // The fall ends at exactly zero, not below it.
    EXPECT_EQ(fade.Level(), 0.0f);
    // Keeping it for longer than a second stays at full volume.
    for (int i = 0; i < 150; ++i) {
        fade.Keep();
        fade.Update();
    }
    // 150 kept updates would reach 1.5, but the level holds at 1.0.
    EXPECT_EQ(fade.Level(), 1.0f);
}

// Update returns a frame index when a new frame is due and a negative value otherwise. Over 120
// active updates, frames 1 to 29 appear once each and the run ends on frame 0.
TEST(HammerCursorTest, ShowsEveryFrameOnceThenWraps) {
    HammerCursorAnimation cursor;
    std::vector<int> shown;
    for (int i = 0; i < 120; ++i) {
        const int frame = cursor.Update(true, 30);
        if (frame >= 0) shown.push_back(frame);
    }
    std::vector<int> expected;
    for (int f = 1; f < 30; ++f) expected.push_back(f);
    expected.push_back(0);
    EXPECT_EQ(shown, expected);

    cursor.Update(true, 30);
    // A single inactive update resets the phase to zero.
    cursor.Update(false, 30);
    EXPECT_EQ(cursor.Phase(), 0.0f);
}

}  // namespace
}  // namespace Qorlu

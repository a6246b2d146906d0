// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/pak/pak.h"
#include "framework/sound/music_stream.h"
#include "framework/sound/ogg_file.h"
#include "framework/sound/sound_loader.h"
#include "framework/sound/wav_file.h"
#include "tests/tools/assetgen/generation_check.h"
#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/audio/audio.h"
#include "tools/assetgen/audio/synth.h"
#include "tools/assetgen/manifest.h"

namespace Qorlu {
namespace {

// Shared by the suite setup and the second-generation test, so both runs start from the same seed.
constexpr uint64_t kAudioSeed = 0x5EED;

bool EndsWith(const std::string& text, const std::string& end) {
    // Checking the sizes first keeps text.size() - end.size() from wrapping around when end is
    // longer than text.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Sample values scaled to -1..1 and measured.
Synth::Levels LevelsOf(const SoundData& sound, size_t firstFrame = 0, size_t frameCount = SIZE_MAX) {
    // Both ranges are clamped to the sound. For example, with 1000 frames, firstFrame 900 and
    // frameCount 200, only 100 frames are measured.
    const size_t first = std::min(firstFrame, sound.FrameCount());
    const size_t count = std::min(frameCount, sound.FrameCount() - first);
    std::vector<float> samples;
    samples.reserve(count * size_t(sound.channels));
    // Samples are interleaved, so frame f starts at index f × channels, and all channels of a
    // frame are measured together.
    for (size_t i = first * size_t(sound.channels); i < (first + count) * size_t(sound.channels); ++i)
        samples.push_back(float(sound.samples[i]) / 32767.0f);
    return Synth::Measure(samples.data(), samples.size());
}

// How loud a mono sound sounds at its loudest moment.
float LoudnessOf(const SoundData& sound) {
    std::vector<float> samples;
    // Converts every sample in stored order and passes the sample rate along with them.
    for (int16_t s : sound.samples) samples.push_back(float(s) / 32767.0f);
    return Synth::ShortTermLoudness(samples, sound.sampleRate);
}

class AudioPack : public testing::Test {
protected:
    // Generates once for the suite and keeps the context, because later tests read its Written
    // list and failure count.
    static void SetUpTestSuite() {
        folder = MakeTempFolder("qorlu-audio-");
        context = std::make_unique<AssetContext>(folder, kAudioSeed);
        GenerateAudio(*context);
    }
    static void TearDownTestSuite() {
        // Releases the context before its output folder is removed.
        context.reset();
        std::filesystem::remove_all(folder);
    }

    // Decoded the way the game reads the file: effects by the sound
    // loader's search (no extension), named files by their own format.
    static SoundData Decode(const std::string& relative) {
        SoundData sound;
        std::vector<uint8_t> bytes;
        const std::string path = folder + "/" + relative;
        if (EndsWith(relative, ".ogg")) {
            EXPECT_TRUE(ReadWholeFile(path, bytes) && DecodeOgg(bytes.data(), bytes.size(), sound)) << relative;
        } else if (EndsWith(relative, ".wav")) {
            EXPECT_TRUE(ReadWholeFile(path, bytes) && DecodeWav(bytes.data(), bytes.size(), sound, nullptr))
                << relative;
        } else {
            EXPECT_TRUE(LoadSoundFile(path, "", sound)) << relative;
        }
        return sound;
    }

    // Only files this generation actually wrote are considered: .ogg files under music/ plus any
    // file ending in _melody.ogg.
    static std::vector<std::string> MusicFiles() {
        std::vector<std::string> files;
        for (const std::string& path : context->Written())
            if (EndsWith(path, ".ogg") && (path.rfind("music/", 0) == 0 || EndsWith(path, "_melody.ogg")))
                files.push_back(path);
        return files;
    }

    static inline std::string folder;
    static inline std::unique_ptr<AssetContext> context;
};

TEST_F(AudioPack, WritesEverySoundAndTrackTheGameAsksFor) {
    // An empty folder would mean the suite setup never ran.
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(context->Failures(), 0);
    for (const ManifestEntry& entry : MissingEntries(folder))
        EXPECT_FALSE(entry.kind == ResourceKind::Sound || entry.kind == ResourceKind::Music) << entry.path;
    const std::vector<std::string> tracks = LevelMusicTracks();
    // At least three level tracks must exist, and each one must be on disk.
    EXPECT_GE(tracks.size(), 3u);
    for (const std::string& track : tracks) EXPECT_TRUE(std::filesystem::exists(folder + "/" + track)) << track;
}

TEST_F(AudioPack, BothFileTypesAreUsed) {
    int wav = 0, ogg = 0;
    for (const std::string& path : context->Written()) {
        wav += EndsWith(path, ".wav");
        ogg += EndsWith(path, ".ogg");
    }
    EXPECT_GT(wav, 0);
    // There must be some wav files, and more ogg files than wav files.
    EXPECT_GT(ogg, wav);
}

// Every effect the game names loads through the game's own loader, is
// short, and is neither clipped nor near silence.
TEST_F(AudioPack, EffectsLoadAndSitWithinTheirLevels) {
    for (const ManifestEntry& entry : Manifest()) {
        // Sounds with an .ogg name are skipped here; every other sound entry goes through the
        // game's extension search.
        if (entry.kind != ResourceKind::Sound || EndsWith(entry.path, ".ogg")) continue;
        const SoundData sound = Decode(entry.path);
        // Length in seconds is frames divided by the sample rate. For example, 22050 frames at
        // 44100 Hz is 0.5 s, which lies inside the allowed 0.05 to 4 s.
        const float seconds = float(sound.FrameCount()) / float(sound.sampleRate);
        const Synth::Levels levels = LevelsOf(sound);
        EXPECT_EQ(sound.channels, 1) << entry.path;
        EXPECT_GT(seconds, 0.05f) << entry.path;
        EXPECT_LE(seconds, 4.0f) << entry.path;
        // The peak must stay below 0.95 to leave headroom against clipping. The RMS and loudness
        // floors reject sounds that are near silence.
        EXPECT_LE(levels.peak, 0.95f) << entry.path;
        EXPECT_GE(levels.rms, 0.02f) << entry.path;
        EXPECT_GE(LoudnessOf(sound), 0.05f) << entry.path;
    }
}

// Hovering is quieter than clicking, clicking than the board's events,
// and those than explosions.
TEST_F(AudioPack, LoudnessFollowsTheWeightOfTheEvent) {
    struct Pair {
        const char* quieter;
        const char* louder;
    };
    const Pair pairs[] = {
        {"sounds/interface/006_wood_button_over", "sounds/interface/007_wood_button_click"},
        {"sounds/interface/046_blue_button_over", "sounds/interface/045_blue_button_click"},
        {"sounds/interface/008_paper_button_over", "sounds/interface/012_paper_show"},
        {"sounds/spells/slow_motion", "sounds/collect_right"},
        {"sounds/interface/007_wood_button_click", "sounds/bomb"},
        {"sounds/collect_right", "sounds/ice_bomb"},
    };
    for (const Pair& pair : pairs)
        EXPECT_LT(LoudnessOf(Decode(pair.quieter)) * 1.2f, LoudnessOf(Decode(pair.louder)))
            << pair.quieter << " against " << pair.louder;
}

TEST_F(AudioPack, MusicStreamsAsTheGamePlaysIt) {
    struct Track {
        const char* path;
        float minSeconds;
        float maxSeconds;
    };
    const Track tracks[] = {
        {"music/menu_theme.ogg", 20, 40},
        {"music/level_1.ogg", 20, 40},
        {"music/level_5.ogg", 20, 40},
        {"sounds/interface/win_melody.ogg", 4, 15},
        {"sounds/interface/defeat_melody.ogg", 4, 15},
    };
    for (const Track& track : tracks) {
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(ReadWholeFile(folder + "/" + track.path, bytes)) << track.path;
        const std::unique_ptr<MusicStream> stream = MusicStream::Open(bytes);
        ASSERT_NE(stream, nullptr) << track.path;
        // The length comes from the stream's frame count, without decoding the whole track.
        const float seconds = float(stream->FrameCount()) / float(stream->SampleRate());
        EXPECT_GE(seconds, track.minSeconds) << track.path;
        EXPECT_LE(seconds, track.maxSeconds) << track.path;
    }
    // Every track written under music/ and every melody must decode to stereo, with peak and RMS
    // inside fixed bands.
    for (const std::string& path : MusicFiles()) {
        const SoundData sound = Decode(path);
        const Synth::Levels levels = LevelsOf(sound);
        EXPECT_EQ(sound.channels, 2) << path;
        EXPECT_GE(levels.peak, 0.6f) << path;
        EXPECT_LE(levels.peak, 0.97f) << path;
        EXPECT_GE(levels.rms, 0.06f) << path;
        EXPECT_LE(levels.rms, 0.4f) << path;
    }
}

// A repeating sound must not fall silent where it starts over: its first
// and last moments carry about the level of the rest.
TEST_F(AudioPack, RepeatingSoundsHaveNoGapAtTheSeam) {
    struct Loop {
        std::string path;
        float window;  // seconds
    };
    std::vector<Loop> loops = {
        {"sounds/spells/slow_motion", 0.05f},
        {"sounds/fly_bees/01_fly_bees_looped", 0.05f},
        {"sounds/interface/025_scores_inc", 0.12f},
    };
    // Every music track joins the list with a 0.1 s window at each end.
    for (const std::string& path : MusicFiles()) loops.push_back({path, 0.1f});
    for (const Loop& loop : loops) {
        const SoundData sound = Decode(loop.path);
        // Converts the window from seconds to frames. For example, 0.05 s at 44100 Hz is 2205
        // frames.
        const size_t window = size_t(loop.window * float(sound.sampleRate));
        // The sound must be longer than two windows, so that the start and end windows do not
        // overlap.
        ASSERT_GT(sound.FrameCount(), 2 * window) << loop.path;
        const float whole = LevelsOf(sound).rms;
        // Each end's RMS must reach 30% of the whole sound's RMS. For example, a whole RMS of 0.2
        // needs more than 0.06 at each end.
        EXPECT_GT(LevelsOf(sound, 0, window).rms, 0.3f * whole) << loop.path << " start";
        EXPECT_GT(LevelsOf(sound, sound.FrameCount() - window, window).rms, 0.3f * whole) << loop.path << " end";
    }
}

TEST_F(AudioPack, TwoGenerationsGiveTheSameBytes) {
    // The lambda runs the same audio generation that the suite setup ran, so only the audio family
    // is repeated and compared.
    ExpectSameBytesOnSecondGeneration(*context, folder, kAudioSeed, [](const AssetContext& c) { GenerateAudio(c); });
}

}  // namespace
}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/sound/sound_loader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "framework/pak/pak.h"
#include "framework/sound/file_time.h"
#include "framework/sound/wav_file.h"
#include "tests/framework/sound/sound_test_files.h"

namespace Qorlu {
namespace {

namespace fs = std::filesystem;

class SoundLoaderTest : public ::testing::Test {
protected:
    // 2000 mono frames of a sine at `rate`, so each test can tell the decoded files apart by
    // sample rate.
    void WriteOgg(const std::string& path, int rate) {
        test::WriteFile(path, test::EncodeOgg(test::Sine(2000, 1, rate, 300, 9000), 1, rate));
    }

    // Reads the cache entry for `name` straight from disk. EXPECT rather than ASSERT lets it
    // return an empty SoundData, so the caller's own checks report the failure.
    SoundData ReadCache(const std::string& name, WavDependency* dependency = nullptr) {
        std::vector<uint8_t> bytes;
        SoundData sound;
        EXPECT_TRUE(ReadWholeFile(CachedSoundPath(name, cacheFolder), bytes));
        EXPECT_TRUE(DecodeWav(bytes.data(), bytes.size(), sound, dependency));
        return sound;
    }

    test::ScratchFolder folder;
    // Ends in '/' because CachedSoundPath appends the sound's relative path straight onto the
    // folder string.
    const std::string cacheFolder = (folder.Path() / "cache").string() + "/";
};

TEST_F(SoundLoaderTest, PrefersWavThenOggThenAu) {
    test::WriteFile("s/all.wav", test::MakeWav(16, 1, 11025, test::Pcm16({1, 2})));
    WriteOgg("s/all.ogg", 22050);
    WriteOgg("s/two.ogg", 22050);
    test::WriteFile("s/two.au", test::MakeAu(2, 8000, 1, {1, 2}));
    test::WriteFile("s/au.au", test::MakeAu(2, 8000, 1, {1, 2}));
    const struct {
        const char* name;
        int rate;
    } cases[] = {{"s/all", 11025}, {"s/two", 22050}, {"s/au", 8000}};
    for (const auto& c : cases) {
        SoundData sound;
        ASSERT_TRUE(LoadSoundFile(c.name, "", sound)) << c.name;
        EXPECT_EQ(sound.sampleRate, c.rate) << c.name;
    }
    SoundData sound;
    EXPECT_FALSE(LoadSoundFile("s/none", "", sound));
}

TEST_F(SoundLoaderTest, DecodedSoundIsCachedWithItsSourceTime) {
    WriteOgg("sounds/beep.ogg", 22050);
    SoundData decoded;
    ASSERT_TRUE(LoadSoundFile("sounds/beep", cacheFolder, decoded));

    WavDependency dependency;
    const SoundData cached = ReadCache("sounds/beep", &dependency);
    EXPECT_EQ(cached.samples, decoded.samples);
    EXPECT_EQ(dependency.sourceName, "sounds/beep.ogg");
    uint64_t sourceTime = 0;
    ASSERT_TRUE(GetFileWriteTime("sounds/beep.ogg", sourceTime));
    // The cache records the source's own write time, so a later load can compare it with the file
    // on disk to tell whether the cache is fresh.
    EXPECT_EQ(dependency.writeTime, sourceTime);
    EXPECT_NE(sourceTime, 0u);
}

TEST_F(SoundLoaderTest, FreshCacheIsUsedAndStaleCacheIsRebuilt) {
    WriteOgg("sounds/beep.ogg", 22050);
    SoundData decoded;
    ASSERT_TRUE(LoadSoundFile("sounds/beep", cacheFolder, decoded));

    // Mark the cache so that reading it is visible.
    WavDependency dependency;
    SoundData marked = ReadCache("sounds/beep", &dependency);
    marked.samples.assign(10, 1234);
    // Rewrites the cache with different samples but the same dependency. If the next load returns
    // these samples, the cache was read instead of the source being decoded again.
    test::WriteFile(CachedSoundPath("sounds/beep", cacheFolder),
                    EncodeCachedWav(marked, dependency.sourceName, dependency.writeTime, 7));
    SoundData sound;
    ASSERT_TRUE(LoadSoundFile("sounds/beep", cacheFolder, sound));
    EXPECT_EQ(sound.samples, marked.samples);

    // A replaced source has another write time: decode it again.
    WriteOgg("sounds/beep.ogg", 11025);
    // Moves the write time 5 s forward so it differs from the cached one even on a file system
    // with coarse timestamps.
    fs::last_write_time("sounds/beep.ogg", fs::last_write_time("sounds/beep.ogg") + std::chrono::seconds(5));
    ASSERT_TRUE(LoadSoundFile("sounds/beep", cacheFolder, sound));
    EXPECT_EQ(sound.sampleRate, 11025);
    EXPECT_EQ(ReadCache("sounds/beep").sampleRate, 11025);

    // A source that is gone makes the cache stale too.
    fs::remove("sounds/beep.ogg");
    // With the source gone the cache counts as stale, so the load fails even though a cache file
    // exists.
    EXPECT_FALSE(LoadSoundFile("sounds/beep", cacheFolder, sound));
}

TEST_F(SoundLoaderTest, PlainWavSourcesAreNotCached) {
    test::WriteFile("sounds/plain.wav", test::MakeWav(16, 1, 22050, test::Pcm16({5})));
    SoundData sound;
    ASSERT_TRUE(LoadSoundFile("sounds/plain", cacheFolder, sound));
    // A WAV source is already loaded without decoding, so no cache file is written for it.
    EXPECT_FALSE(fs::exists(CachedSoundPath("sounds/plain", cacheFolder)));
}

TEST_F(SoundLoaderTest, NamesThatCannotBeCachedSafelyAreNotCached) {
    const struct {
        const char* name;
        bool cached;
    } cases[] = {
        {"sounds/beep", true}, {"/abs/beep", false},       {"\\abs\\beep", false}, {"C:beep", false},
        {"ab", false},         {"../outside/beep", false}, {"a/../../b", false},   {"a/..b/c", true},
    };
    // Absolute paths, backslash roots, drive prefixes and names with ".." parts that leave the
    // folder give an empty path, meaning no cache. "..b" is an ordinary name, not a parent
    // reference, so "a/..b/c" is cached.
    for (const auto& c : cases) EXPECT_EQ(!CachedSoundPath(c.name, cacheFolder).empty(), c.cached) << c.name;
    EXPECT_TRUE(CachedSoundPath("sounds/beep", "").empty());
    // Backslashes in the name become '/' and ".wav" is appended.
    EXPECT_EQ(CachedSoundPath("sounds\\beep", cacheFolder), cacheFolder + "sounds/beep.wav");

    fs::create_directories("inner");
    WriteOgg("escape.ogg", 22050);
    fs::current_path("inner");
    SoundData sound;
    // Relative paths resolve inside the scratch folder, so "../escape" from "inner" finds
    // escape.ogg. It still loads; only the caching is refused.
    ASSERT_TRUE(LoadSoundFile("../escape", cacheFolder, sound));
    // Restores the working directory before the scratch folder is checked and removed.
    fs::current_path(folder.Path());
    EXPECT_FALSE(fs::exists(folder.Path() / "cache")) << "nothing may be cached for a name that climbs out";
}

// The old cache in the player's data folder goes; the player's own files stay.
TEST_F(SoundLoaderTest, OldCacheInTheDataFolderIsRemoved) {
    const fs::path data = folder.Path() / "data";
    test::WriteFile(data / "cached" / "sounds" / "beep.wav", {1, 2, 3});
    test::WriteFile(data / "profiles.xml", {60});
    // Only the "cached" subfolder is removed; other files in the data folder stay. A second call
    // with nothing left, or an empty folder string, must not fail or touch anything.
    RemoveOldSoundCache(data.string() + "/");
    EXPECT_FALSE(fs::exists(data / "cached"));
    EXPECT_TRUE(fs::exists(data / "profiles.xml"));
    RemoveOldSoundCache(data.string() + "/");  // nothing left to remove is no error
    RemoveOldSoundCache("");
    EXPECT_TRUE(fs::exists(data / "profiles.xml"));
}

TEST_F(SoundLoaderTest, UnwritableCacheStillLoads) {
    WriteOgg("sounds/beep.ogg", 22050);
    // A plain file named "cache" blocks creating the cache folder, so writing the cache fails
    // while the decoded sound is still returned.
    test::WriteFile("cache", {1});  // a file where the folder should be
    SoundData sound;
    EXPECT_TRUE(LoadSoundFile("sounds/beep", cacheFolder, sound));
}

}  // namespace
}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/generator.h"
#include "tools/assetgen/manifest.h"
#include "tools/assetgen/particles/particles.h"

namespace Qorlu {
namespace {

namespace fs = std::filesystem;

// One generation shared by the tests: it takes seconds, not milliseconds.
class Generated : public ::testing::Test {
protected:
    // Runs once for the whole suite. It clears any folder left by an earlier process with the same
    // pid before generating, and stores the result in ok, which every Generated test asserts
    // first.
    static void SetUpTestSuite() {
        // The pid in the folder name keeps test processes running at the same time from writing
        // into each other's folders.
        dir = new fs::path(fs::temp_directory_path() / ("assetgen_test_" + std::to_string(::getpid())));
        fs::remove_all(*dir);
        AssetContext ctx(dir->string(), 0x51F0C0DEull);
        ok = GenerateAll(ctx);
    }
    static void TearDownTestSuite() {
        fs::remove_all(*dir);
        delete dir;
    }
    // Maps each regular file's path, relative to root, to its full bytes. Because std::map sorts
    // its keys, two trees compare equal with == no matter what order the directory walk visits
    // them in.
    static std::map<std::string, std::string> ReadTree(const fs::path& root) {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                files[fs::relative(entry.path(), root).string()] =
                    std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        return files;
    }
    // Runs the tool's --check on folder, collecting its standard output and discarding standard
    // error. Returns the tool's exit code, not the raw status from pclose.
    static int RunCheck(const fs::path& folder, std::string& output) {
        const std::string command = std::string(QORLU_ASSETGEN_TOOL) + " --check " + folder.string() + " 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
        const int status = pclose(pipe);
        return WEXITSTATUS(status);
    }
    static fs::path* dir;
    static bool ok;
};
fs::path* Generated::dir = nullptr;
bool Generated::ok = false;

TEST_F(Generated, EveryPictureOfTheManifestIsThere) {
    ASSERT_TRUE(ok);
    // MissingEntries may still list sounds and other kinds that other families write, so only a
    // missing image fails this test.
    for (const ManifestEntry& entry : MissingEntries(dir->string()))
        EXPECT_NE(entry.kind, ResourceKind::Image) << entry.path;
}

TEST_F(Generated, CheckReportsADeletedPictureAndFailsOnlyThen) {
    ASSERT_TRUE(ok);
    // Works on a copy, so deleting a file cannot disturb the other tests that share dir.
    const fs::path copy = dir->string() + "_copy";
    fs::remove_all(copy);
    fs::copy(*dir, copy, fs::copy_options::recursive);
    // Fill in the kinds other families own so that the folder is complete.
    for (const ManifestEntry& entry : MissingEntries(copy.string())) {
        fs::create_directories((copy / entry.path).parent_path());
        // Writes a one-byte placeholder under the first candidate name. The expected exit status 0
        // below requires that the check accept it.
        std::ofstream(copy / CandidateFiles(entry).front()) << "x";
    }
    std::string output;
    // A complete folder must give exit status 0 and print nothing on standard output.
    EXPECT_EQ(RunCheck(copy, output), 0);
    EXPECT_EQ(output, "");
    fs::remove(copy / "images/baskets/basket_bubbles/basket_bubbles_0017.png");
    output.clear();
    // Removing a single frame must give exit status 1 and exactly one line, which names the path
    // without its extension.
    EXPECT_EQ(RunCheck(copy, output), 1);
    EXPECT_EQ(output, "missing image images/baskets/basket_bubbles/basket_bubbles_0017\n");
    fs::remove_all(copy);
}

TEST_F(Generated, SecondGenerationGivesTheSameBytes) {
    ASSERT_TRUE(ok);
    const fs::path second = dir->string() + "_again";
    fs::remove_all(second);
    // Uses the same seed as the suite's folder but writes elsewhere, so the two trees can be
    // compared byte for byte.
    AssetContext ctx(second.string(), 0x51F0C0DEull);
    ASSERT_TRUE(GenerateAll(ctx));
    // Comparing whole trees also catches files that one generation wrote and the other did not.
    EXPECT_TRUE(ReadTree(*dir) == ReadTree(second));
    fs::remove_all(second);
}

TEST(Manifest, HasNoDuplicatesAndOnlyRelativeForwardSlashPaths) {
    std::set<std::string> seen;
    for (const ManifestEntry& entry : Manifest()) {
        // insert returns false as its second member when the path is already in the set, which
        // marks a duplicate.
        EXPECT_TRUE(seen.insert(entry.path).second) << entry.path;
        EXPECT_NE(entry.path.front(), '/') << entry.path;
        EXPECT_EQ(entry.path.find('\\'), std::string::npos) << entry.path;
        // A '%' would be a frame pattern left unexpanded.
        EXPECT_EQ(entry.path.find('%'), std::string::npos) << "unexpanded counter in " << entry.path;
    }
}

TEST(Manifest, FrameRangesAreExpandedAsTheGameFormatsThem) {
    struct Case {
        const char* path;
        bool present;
    };
    // The cases pin where each sequence starts counting (0 or 1), where it ends, and whether its
    // numbers have two or four digits.
    const Case cases[] = {
        {"images/effects/exp_red/exp_red_0000", true},  // numbered from 0
        {"images/effects/exp_red/exp_red_0030", true},
        {"images/effects/exp_red/exp_red_0031", false},
        {"images/effects/ball_fog/ball_fog_0000", false},  // numbered from 1
        {"images/effects/ball_fog/ball_fog_0030", true},
        {"images/effects/freeze_brick_left_damage/freeze_brick_left_damage_03", true},  // two digits
        {"images/mainmenu/story_menuparts/enchantress_eyes/enchantress_eyes_04", true},
        {"images/mainmenu/story_menuparts/waterfall/waterfall_0000", true},
        {"images/boses/boss_05/shield_up_left/boss_05_shieldupleft_0001", true},
        {"images/boses/boss_02/walk_right/boss_02_walkright_0001", true},
        {"sounds/ice_damage_02", true},
        {"data/levels/level_35_hard.xml", true},
        {"particles/boss_particles/boss_frozen.psi", true},
        {"images/particles/boss_particles/boss_frozen", true},
    };
    std::set<std::string> paths;
    for (const ManifestEntry& entry : Manifest()) paths.insert(entry.path);
    // A path counts as present only when the manifest lists it exactly once.
    for (const Case& c : cases) EXPECT_EQ(paths.count(c.path) == 1, c.present) << c.path;
}

// The check can only vouch for what the manifest lists: every system the
// pack writes needs its file and its own picture there.
TEST(Manifest, ListsEveryParticleSystemWithItsPicture) {
    std::set<std::string> paths;
    for (const ManifestEntry& entry : Manifest()) paths.insert(entry.path);
    for (const ParticleDesign& design : ParticleDesigns()) {
        // Every particle design needs both its .psi file and a picture of the same name.
        EXPECT_EQ(paths.count("particles/" + design.name + ".psi"), 1u) << design.name;
        EXPECT_EQ(paths.count("images/particles/" + design.name), 1u) << design.name;
    }
}

TEST(Manifest, CandidatesFollowTheLoadersSearchOrder) {
    // Images are tried as tga, jpg, png and then gif; sounds as wav, ogg and then au. A path that
    // already has an extension is the only candidate.
    EXPECT_EQ(
        CandidateFiles({"images/brick", ResourceKind::Image}),
        (std::vector<std::string>{"images/brick.tga", "images/brick.jpg", "images/brick.png", "images/brick.gif"}));
    EXPECT_EQ(CandidateFiles({"sounds/win", ResourceKind::Sound}),
              (std::vector<std::string>{"sounds/win.wav", "sounds/win.ogg", "sounds/win.au"}));
    EXPECT_EQ(CandidateFiles({"sounds/interface/win_melody.ogg", ResourceKind::Sound}),
              (std::vector<std::string>{"sounds/interface/win_melody.ogg"}));
}

TEST(AssetContext, RefusesPathsOutsideTheOutputFolder) {
    const fs::path root = fs::temp_directory_path() / ("assetgen_ctx_" + std::to_string(::getpid()));
    AssetContext ctx(root.string(), 1);
    // Covers absolute paths, parent steps, an empty segment, an empty path and a backslash.
    for (const char* bad : {"/etc/x", "../x", "a/../../x", "a//b", "", "a\\b"})
        EXPECT_FALSE(ctx.WriteFile(bad, "x")) << bad;
    // Each of the six refusals above is counted once.
    EXPECT_EQ(ctx.Failures(), 6);
    EXPECT_TRUE(ctx.WriteFile("a/b.txt", "x"));
    // Only successful writes are listed, as paths relative to the output folder.
    EXPECT_EQ(ctx.Written(), std::vector<std::string>{"a/b.txt"});
    fs::remove_all(root);
}

TEST(AssetRandom, FamiliesDrawIndependentReproducibleStreams) {
    // The folder is never written to, because this test only calls RandomFor.
    AssetContext ctx("unused", 42);
    AssetRandom a = ctx.RandomFor("bees"), b = ctx.RandomFor("bees"), c = ctx.RandomFor("bosses");
    bool differs = false;
    for (int i = 0; i < 16; ++i) {
        const uint32_t x = a.Next();
        EXPECT_EQ(x, b.Next());
        // The same family name gives the same stream. A different name must differ in at least one
        // of the 16 draws.
        differs |= x != c.Next();
    }
    EXPECT_TRUE(differs);
    for (int i = 0; i < 1000; ++i) {
        // Both bounds are inclusive, so -3 and 3 are allowed results.
        const int v = a.Int(-3, 3);
        EXPECT_GE(v, -3);
        EXPECT_LE(v, 3);
    }
}

}  // namespace
}  // namespace Qorlu

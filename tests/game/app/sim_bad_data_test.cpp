// SPDX-License-Identifier: GPL-3.0-or-later
// One file of the data pack at a time removed, cut to half its length or
// replaced by random bytes: the game still reaches the main menu and plays
// a level, ends normally (under the sanitizers: without a report), and its
// log names the file.
//
// The runs read a copy of the pack made of links to the build folder's
// loose files (no archive, which would be read first), with the one file
// changed. CI runs a fixed sample of every family; QORLU_BAD_FILES=all
// sweeps every file of data/, every font descriptor and the first files of
// each other family (QORLU_BAD_FILES_SHARD=i/n runs the i-th of n parts,
// QORLU_BAD_FILES_FROM=k starts at the k-th case).

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <regex>

#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;

enum class Damage { Removed, Halved, Random };

const char* DamageName(Damage damage) {
    switch (damage) {
        case Damage::Removed: return "removed";
        case Damage::Halved: return "halved";
        case Damage::Random: return "random";
    }
    return "";
}

struct BadFile {
    std::string path;  // relative to the pack
    Damage damage;
};

std::string CaseName(const BadFile& bad) {
    std::string name = bad.path + "_" + DamageName(bad.damage);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

const char* const kPackFolders[] = {"data", "fonts", "images", "music", "particles", "sounds"};

constexpr const char* kPlayedLevel = "data/levels/level_2.xml";

// The main menu through the load screen and a new player, then a level
// whose opening dialog is read page by page, played for a few seconds.
const std::string kScript =
    "at 24000 click 400 498\n"
    "at 28000 type tester\n"
    "at 28500 click 475 452\n"
    "at 31000 state {dir}/{name}_menu.json\n"
    "at 31500 level " +
    std::string(kPlayedLevel) + "\n" + ReadDialogClicks(34000, 44000) +
    "at 50000 state {dir}/{name}_level.json\n"
    "at 50010 quit\n";

// Makes `to` a folder like `from` whose entries are links to from's, except
// along `relative`, whose folders are real so that its file can be changed.
void LinkTree(const fs::path& from, const fs::path& to, const fs::path& relative) {
    fs::create_directories(to);
    const std::string first = relative.begin() == relative.end() ? std::string() : relative.begin()->string();
    for (const auto& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename().string();
        if (name == first && relative.begin() != std::prev(relative.end()))
            LinkTree(entry.path(), to / name, relative.lexically_relative(first));
        else if (name != first)
            fs::create_symlink(entry.path(), to / name);
    }
}

void Spoil(const fs::path& source, const fs::path& target, Damage damage, unsigned seed) {
    if (damage == Damage::Removed) return;
    std::string bytes = ReadTextFile(source);
    if (damage == Damage::Halved) {
        bytes.resize(bytes.size() / 2);
    } else {
        std::mt19937 random(seed);
        bytes.resize(std::max<size_t>(bytes.size(), 16));
        for (char& c : bytes) c = char(random());
    }
    std::ofstream(target, std::ios::binary) << bytes;
}

// The number of pictures the cache knows counts every picture of the pack
// listed at start, so a removed picture changes it even when nothing asks
// for the picture.
std::string WithoutPictureCount(const std::string& state) {
    return std::regex_replace(state, std::regex(R"("cached_images": \d+)"), "");
}

class SimBadData : public SimSession {
protected:
    // A pack of links to the build folder's loose files, with `relative`
    // (when given) left for the caller to put in.
    fs::path LinkedPack(const std::string& name, const fs::path& relative) const {
        const fs::path build(QORLU_BUILD_DIR);
        const fs::path pack = dir / ("pack_" + name);
        fs::create_directories(pack);
        for (const char* folder : kPackFolders) {
            if (!relative.empty() && *relative.begin() == folder)
                LinkTree(build / folder, pack / folder, relative.lexically_relative(folder));
            else
                fs::create_symlink(build / folder, pack / folder);
        }
        return pack;
    }

    // Frames are drawn one update in this many: every screen and particle
    // system of the script is drawn many times even at 50, which the
    // sanitizer builds need for a sweep of hundreds of runs (drawing is
    // most of their time).
    int drawEvery = 10;
    std::string Options(const fs::path& pack) const {
        return "--missing --draw-every " + std::to_string(drawEvery) + " --data " + pack.string();
    }

    // Plays the script on a pack with `bad` done to one file.
    void Check(const BadFile& bad, unsigned seed) {
        const fs::path relative(bad.path);
        const fs::path pack = LinkedPack(CaseName(bad), relative);
        Spoil(fs::path(QORLU_BUILD_DIR) / relative, pack / relative, bad.damage, seed);
        // A damage that missed the pack would pass as a file the game never
        // reads.
        ASSERT_EQ(fs::is_symlink(pack / relative) || fs::exists(pack / relative), bad.damage != Damage::Removed)
            << bad.path;
        if (bad.damage != Damage::Removed) {
            ASSERT_FALSE(fs::is_symlink(pack / relative)) << bad.path;
        }

        const std::string name = CaseName(bad);
        // The script's level cannot be started once its own file is gone:
        // another is played then.
        const std::string script =
            bad.path == kPlayedLevel && bad.damage == Damage::Removed
                ? std::regex_replace(kScript, std::regex(kPlayedLevel), "data/levels/level_3.xml")
                : kScript;
        const int status = Run(name, script, Options(pack));
        const std::string log = Output(name);
        fs::remove_all(pack);
        const std::string what = bad.path + " " + DamageName(bad.damage);
        ASSERT_EQ(status, 0) << what << "\n" << log;
        EXPECT_EQ(log.find("Sanitizer"), std::string::npos) << what << "\n" << log;
        EXPECT_EQ(log.find("runtime error"), std::string::npos) << what << "\n" << log;

        ASSERT_TRUE(fs::exists(dir / (name + "_menu.json"))) << what << "\n" << log;
        const std::string menu = ReadTextFile(dir / (name + "_menu.json"));
        const std::string played = ReadTextFile(dir / (name + "_level.json"));
        EXPECT_EQ(JsonValue::Parse(menu)["board"]["kind"].String(), "main_menu") << what << "\n" << log;
        const JsonValue level = JsonValue::Parse(played);
        EXPECT_EQ(level["board"]["kind"].String(), "level") << what;
        EXPECT_GT(LevelOf(level)["playTime"].Number(), 0.0) << what << ": the level does not play";
        // A file the game never reads changes nothing; any other must be
        // named (pictures and sounds are asked for without their extension).
        if (baseline && WithoutPictureCount(menu) == WithoutPictureCount(baseline->menu) &&
            WithoutPictureCount(played) == WithoutPictureCount(baseline->level))
            return;
        std::string stem = (relative.parent_path() / relative.stem()).string(), backslashed = stem;
        std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
        EXPECT_TRUE(log.find(stem) != std::string::npos || log.find(backslashed) != std::string::npos)
            << what << ": the log does not name the file\n"
            << log;
    }

    // The states of a run on the whole pack, for telling files the game
    // never reads from the others.
    struct Baseline {
        std::string menu, level;
    };
    std::optional<Baseline> baseline;
    void RunBaseline() {
        const fs::path pack = LinkedPack("whole", {});
        ASSERT_EQ(Run("whole", kScript, Options(pack)), 0) << Output("whole");
        fs::remove_all(pack);
        baseline = Baseline{ReadTextFile(dir / "whole_menu.json"), ReadTextFile(dir / "whole_level.json")};
    }
};

void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.path << " " << DamageName(bad.damage); }

class SimBadDataSample : public SimBadData, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SimBadDataSample, GameReachesTheMenuAndPlaysAndNamesTheFile) { Check(GetParam(), 7); }

// One file of every family, every kind of damage more than once.
INSTANTIATE_TEST_SUITE_P(
    Pack, SimBadDataSample,
    ::testing::Values(BadFile{"data/gameSettings.xml", Damage::Halved}, BadFile{"data/book.xml", Damage::Random},
                      BadFile{"data/levels/level_2.xml", Damage::Random},
                      BadFile{"data/gametexts.txt", Damage::Removed},
                      BadFile{"data/dialogs/dialog_4.xml", Damage::Removed},
                      BadFile{"fonts/dialogsFont.txt", Damage::Halved},
                      BadFile{"images/mainmenu/main_menuparts/animated_elements/grass.anm", Damage::Random},
                      BadFile{"images/hud/cursors/pointer_cursor.png", Damage::Halved},
                      BadFile{"sounds/interface/007_wood_button_click.wav", Damage::Random},
                      BadFile{"particles/fire.psi", Damage::Removed}, BadFile{"music/menu_theme.ogg", Damage::Random}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return CaseName(info.param); });

// Every file of data/ and every font descriptor, and the first files of the
// other families, with every kind of damage.
std::vector<BadFile> Sweep() {
    const fs::path build(QORLU_BUILD_DIR);
    std::vector<std::string> paths;
    auto add = [&](const char* folder, const std::string& extension, size_t limit) {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(build / folder))
            if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
                // Lexically: the sanitizer build's pack folders are links
                // to the plain build's, which fs::relative would follow.
                found.push_back(entry.path().lexically_relative(build).string());
        std::sort(found.begin(), found.end());
        if (found.size() > limit) found.resize(limit);
        paths.insert(paths.end(), found.begin(), found.end());
    };
    add("data", "", SIZE_MAX);
    add("fonts", ".txt", SIZE_MAX);
    add("fonts", ".png", 2);
    add("images", ".png", 3);
    add("images", ".jpg", 2);
    add("images", ".anm", 3);
    add("particles", ".psi", 3);
    add("sounds", ".ogg", 3);
    add("sounds", ".wav", 2);
    add("music", ".ogg", 2);
    std::vector<BadFile> cases;
    for (const std::string& path : paths)
        for (Damage damage : {Damage::Removed, Damage::Halved, Damage::Random}) cases.push_back({path, damage});
    return cases;
}

using SimBadDataSweep = SimBadData;

TEST_F(SimBadDataSweep, EveryDataFileAndASampleOfTheRest) {
    const char* mode = std::getenv("QORLU_BAD_FILES");
    if (!mode || std::string(mode) != "all") GTEST_SKIP() << "set QORLU_BAD_FILES=all to sweep the pack";
    int part = 0, parts = 1;
    if (const char* shard = std::getenv("QORLU_BAD_FILES_SHARD")) std::sscanf(shard, "%d/%d", &part, &parts);
    // A sweep cut short goes on from where it stopped.
    const char* from = std::getenv("QORLU_BAD_FILES_FROM");
    const size_t first = from ? size_t(std::max(0, std::atoi(from))) : 0;
    const std::vector<BadFile> cases = Sweep();
    drawEvery = 50;
    RunBaseline();
    int tried = 0, failures = 0;
    for (size_t i = first; i < cases.size(); ++i) {
        if (int(i % size_t(std::max(parts, 1))) != part) continue;
        SCOPED_TRACE(cases[i].path + " " + DamageName(cases[i].damage));
        const auto* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
        const int partsBefore = result->total_part_count();
        Check(cases[i], unsigned(i));
        ++tried;
        const bool failed = result->total_part_count() > partsBefore;
        failures += failed;
        std::printf("bad data %d: %s %s%s\n", tried, cases[i].path.c_str(), DamageName(cases[i].damage),
                    failed ? " FAILED" : "");
        std::fflush(stdout);
    }
    std::printf("%d damaged files tried, %d failed\n", tried, failures);
}

}  // namespace

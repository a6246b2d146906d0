// SPDX-License-Identifier: GPL-3.0-or-later
// The game killed with SIGKILL at random moments while it saves: after
// every kill the player files and the settings load, and the progress is
// the old or the new, never lost and never mixed.
//
// Each run of the simulator makes three new profiles and then switches
// between them and changes their difficulty, one save per action (every
// save writes profiles.xml, profiles.names and best_results.dat); the run
// is killed somewhere between its start and its natural end. A profile of
// the previous runs, the seeded best results or the settings missing or
// changed afterwards is lost progress; a profile without its name (the
// names file behind the profiles file) is mixed progress.
//
// QORLU_SAVE_KILLS sets the number of kills (50 by default, as in CI).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <set>
#include <thread>

#include "framework/app/settings_store.h"
#include "game/profiles/profile_manager.h"
#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;
using Qorlu::ProfileManager;
using SimCrashDuringSave = SimSession;

// A home folder is used for this many kills, then a fresh one: the files
// grow by three profiles a run.
constexpr int kKillsPerHome = 50;
constexpr int kActionsPerRun = 60;

int KillCount() {
    const char* text = std::getenv("QORLU_SAVE_KILLS");
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : 50;
}

std::string RunScript(int run) {
    const std::string prefix = "r" + std::to_string(run) + "_";
    std::string script;
    for (int i = 0; i < kActionsPerRun; ++i) {
        const std::string at = "at " + std::to_string(10 * i) + " ";
        if (i % 2 == 0)
            script += at + "player " + prefix + char('a' + (i / 2) % 3) + "\n";
        else
            script += at + "difficulty " + std::to_string(i % 3) + "\n";
    }
    return script + "at " + std::to_string(10 * kActionsPerRun) + " quit\n";
}

// The runs read only the data files: without pictures, sounds and music the
// game starts in a fraction of the time, and nearly all of a run is saving.
fs::path DataOnlyPack(const fs::path& dir) {
    const fs::path pack = dir / "pack";
    fs::create_directories(pack);
    if (!fs::exists(pack / "data")) fs::create_symlink(fs::path(QORLU_BUILD_DIR) / "data", pack / "data");
    return pack;
}

pid_t StartSim(const fs::path& pack, const fs::path& home, const fs::path& script) {
    const std::string packText = pack.string(), homeText = home.string(), scriptText = script.string();
    const pid_t pid = fork();
    if (pid == 0) {
        // Quiet: thousands of runs would fill the test log.
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(QORLU_SIM_TOOL, QORLU_SIM_TOOL, "--data", packText.c_str(), "--home", homeText.c_str(), "--script",
              scriptText.c_str(), "--draw-every", "0", static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

std::set<std::wstring> Names(const ProfileManager& profiles) {
    std::set<std::wstring> names;
    for (int i = 0; i < profiles.ProfileCount(); ++i) names.insert(profiles.ProfileAt(i)->name);
    return names;
}

struct Seeded {
    std::vector<Qorlu::BestResult> bestSmall;
    Qorlu::Profile base;
};

// The progress the runs must never lose: a player with a won level and a
// best result, and settings with the volumes turned down.
Seeded SeedHome(const fs::path& home) {
    ProfileManager profiles((home / "data" / "Qorlu").string());
    profiles.AddProfile(L"base");
    profiles.AddMedal("1", "level_complete_flag");
    profiles.AddMedal("1", "award_level_gold");
    profiles.SetLevelScore(1, 4321);
    profiles.LevelCompleted(1);
    profiles.AddBestResult("small", 777, 95);
    Qorlu::SettingsStore settings((home / "config" / "Qorlu" / "settings.ini").string());
    settings.WriteInt("MusicVolume", 37);
    settings.WriteInt("SfxVolume", 64);
    EXPECT_TRUE(settings.Save());
    return Seeded{profiles.BestResults("small"), *profiles.ActiveProfile()};
}

// Files a write was cut short in: the temporaries beside the saved files.
int LeftoverTemporaries(const fs::path& home) {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(home)) {
        const std::string name = entry.path().filename().string();
        count += name.find(".tmp.") != std::string::npos || name.ends_with(".next");
    }
    return count;
}

const Qorlu::Profile* Find(const ProfileManager& profiles, const std::wstring& name) {
    for (int i = 0; i < profiles.ProfileCount(); ++i)
        if (profiles.ProfileAt(i)->name == name) return profiles.ProfileAt(i);
    return nullptr;
}

TEST_F(SimCrashDuringSave, ProgressIsOldOrNewAfterEveryKill) {
    const int kills = KillCount();
    std::mt19937 random(20261213u);
    // How long an uninterrupted run takes, so that kills fall anywhere in it.
    fs::path home = dir / "calibrate";
    Seeded seeded = SeedHome(home);
    const fs::path script = dir / "run.txt";
    std::ofstream(script) << RunScript(0);
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    const fs::path pack = DataOnlyPack(dir);
    waitpid(StartSim(pack, home, script), &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "an uninterrupted run failed";
    const long runMicros =
        long(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count());

    std::set<std::wstring> before;
    int interruptedWrites = 0, leftovers = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const int run = kill % kKillsPerHome;
        if (run == 0) {
            home = dir / ("home" + std::to_string(kill / kKillsPerHome));
            seeded = SeedHome(home);
            ProfileManager seededProfiles((home / "data" / "Qorlu").string());
            seededProfiles.Load();
            before = Names(seededProfiles);
            leftovers = 0;
        }
        std::ofstream(script) << RunScript(run);
        const pid_t pid = StartSim(pack, home, script);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<long>(0, runMicros)(random)));
        ::kill(pid, SIGKILL);
        waitpid(pid, &status, 0);

        interruptedWrites += LeftoverTemporaries(home) > leftovers;
        ProfileManager profiles((home / "data" / "Qorlu").string());
        profiles.Load();
        leftovers = LeftoverTemporaries(home);
        const std::set<std::wstring> after = Names(profiles);
        const std::string context = "kill " + std::to_string(kill);
        for (const std::wstring& name : before) ASSERT_EQ(after.count(name), 1u) << context << ": a profile was lost";
        ASSERT_EQ(int(after.size()), profiles.ProfileCount()) << context << ": two profiles share a name";
        for (const std::wstring& name : after) {
            ASSERT_FALSE(name.empty()) << context << ": a profile lost its name";
            ASSERT_TRUE(name == L"base" || name.rfind(L"r" + std::to_wstring(run) + L"_", 0) == 0 || before.count(name))
                << context << ": a profile of no run";
        }
        ASSERT_TRUE(profiles.ActiveUserName().empty() || profiles.ActiveProfile()) << context;
        ASSERT_EQ(profiles.BestResults("small"), seeded.bestSmall) << context;
        const Qorlu::Profile* base = Find(profiles, L"base");
        ASSERT_TRUE(base) << context;
        ASSERT_EQ(base->scores, seeded.base.scores) << context;
        ASSERT_EQ(base->medals, seeded.base.medals) << context;
        ASSERT_EQ(base->level, seeded.base.level) << context;

        Qorlu::SettingsStore settings((home / "config" / "Qorlu" / "settings.ini").string());
        ASSERT_TRUE(settings.Load()) << context;
        int music = 0, sound = 0;
        ASSERT_TRUE(settings.ReadInt("MusicVolume", &music) && settings.ReadInt("SfxVolume", &sound)) << context;
        ASSERT_EQ(music, 37) << context;
        ASSERT_EQ(sound, 64) << context;
        before = after;
    }
    std::printf("%d kills survived, %d of them during a write; an uninterrupted run takes %ld ms\n", kills,
                interruptedWrites, runMicros / 1000);
}

}  // namespace

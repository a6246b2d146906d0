// SPDX-License-Identifier: GPL-3.0-or-later
// A long session of campaign and survival levels under random input: clicks
// anywhere but on the main menu's Quit button, keys, wheel turns, all from a
// fixed seed. The game must not
// fail (under the sanitizers: no report), no level may hang (while it is
// played, not paused, it ends or keeps dropping balls), and the memory the
// process holds must stay flat once every kind of level has been seen
// (held from an hour of game time on, on a build without sanitizers).
//
// QORLU_SOAK_SECONDS sets the game time (600 by default, as in CI; 7200 for
// the two-hour soak).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "tests/support/sim_session.h"

namespace {

using namespace Qorlu::Testing;
using SimSoak = SimSession;

constexpr int kStatePlay = 2;
constexpr long kCheckEveryMs = 10000;
// A level played this long without a new ball and without ending hangs.
constexpr long kHangMs = 60000;
// Runs at least this long are held to flat memory after the warm-up.
constexpr long kMemoryHeldFromSeconds = 3600;

long SoakSeconds() {
    const char* text = std::getenv("QORLU_SOAK_SECONDS");
    const long seconds = text ? std::atol(text) : 0;
    return seconds > 0 ? seconds : 600;
}

// Every level of the campaign and the three survival boards once (warm-up:
// each backdrop, boss and board size seen), then random ones.
std::vector<std::string> LevelOrder(std::mt19937& random, size_t count) {
    std::vector<std::string> levels;
    for (int n = 1; n <= 35; ++n) levels.push_back("data/levels/level_" + std::to_string(n) + ".xml");
    for (const char* size : {"small", "medium", "big"})
        levels.push_back(std::string("data/levels/survival_") + size + ".xml");
    const size_t kinds = levels.size();
    while (levels.size() < count) levels.push_back(levels[std::uniform_int_distribution<size_t>(0, kinds - 1)(random)]);
    return levels;
}

struct Plan {
    std::string script;
    long warmUpEndMs = 0;
};

Plan SoakScript(long seconds, unsigned seed) {
    std::mt19937 random(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const long endMs = seconds * 1000;
    // Long enough to play into a level, short enough that the warm-up takes
    // at most a quarter of the run.
    const long levelMs = std::clamp(endMs / 4 / 38, 4000L, 120000L);
    const std::vector<std::string> levels = LevelOrder(random, size_t(endMs / levelMs) + 1);
    static const char* const kKeys[] = {"1",      "2",    "3",     "4",  "5",    "6",   "space", "enter",
                                        "escape", "left", "right", "up", "down", "tab", "a",     "z"};
    Plan plan;
    plan.warmUpEndMs = 38 * levelMs;
    std::string& s = plan.script;
    for (long t = 0, next = 0; t < endMs; t = next) {
        const std::string at = "at " + std::to_string(t) + " ";
        if (t % levelMs == 0) {
            s += at + "difficulty " + std::to_string(pick(0, 2)) + "\n";
            s += at + "level " + levels[size_t(t / levelMs)] + "\n";
        }
        int x = pick(0, 799), y = pick(0, 599);
        // The main menu's Quit button would end the session, not test it.
        if (x >= 520 && x <= 740 && y >= 350 && y <= 410) y -= 80;
        const int kind = pick(0, 99);
        if (kind < 60)
            s += at + "click " + std::to_string(x) + " " + std::to_string(y) + (kind < 5 ? " right\n" : "\n");
        else if (kind < 75)
            s += at + "move " + std::to_string(x) + " " + std::to_string(y) + "\n";
        else if (kind < 85)
            s += at + "wheel " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(pick(-3, 3)) + "\n";
        else
            s += at + "key " + kKeys[pick(0, int(std::size(kKeys)) - 1)] + "\n";
        next = std::min({t + pick(100, 900), (t / levelMs + 1) * levelMs, endMs});
    }
    for (long check = kCheckEveryMs; check <= endMs; check += kCheckEveryMs)
        s += "at " + std::to_string(check) + " state {dir}/soak_" + std::to_string(check) + ".json\n";
    s += "at " + std::to_string(endMs) + " quit\n";
    return plan;
}

long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

TEST_F(SimSoak, RandomInputOverLongPlayNeitherFailsNorHangsNorGrows) {
    const long seconds = SoakSeconds();
    const Plan plan = SoakScript(seconds, 424242u);
    const fs::path script = dir / "soak.txt";
    std::ofstream(script) << FillScript(plan.script, dir, "soak");
    const fs::path home = dir / "home";
    const fs::path out = dir / "soak.out";

    const pid_t pid = fork();
    if (pid == 0) {
        freopen(out.c_str(), "w", stdout);
        dup2(fileno(stdout), fileno(stderr));
        execl(QORLU_SIM_TOOL, QORLU_SIM_TOOL, "--seed", "99", "--data", QORLU_BUILD_DIR, "--home", home.c_str(),
              "--script", script.c_str(), "--draw-every", "50", "--player", "soak", "--level",
              "data/levels/level_1.xml", static_cast<char*>(nullptr));
        _exit(127);
    }
    // Resident memory, sampled while the game runs, with the game time of the
    // last state file written.
    std::vector<std::pair<long, long>> samples;  // game ms, kB
    long lastCheck = 0;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        while (fs::exists(dir / ("soak_" + std::to_string(lastCheck + kCheckEveryMs) + ".json")))
            lastCheck += kCheckEveryMs;
        if (const long kb = ResidentKb(pid); kb > 0 && lastCheck > 0) samples.push_back({lastCheck, kb});
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadTextFile(out);

    int levelsChecked = 0;
    std::string hungLevel;
    long playedSinceChange = 0;
    long lastSpawn = -1;
    std::string lastPath;
    for (long t = kCheckEveryMs; t <= seconds * 1000; t += kCheckEveryMs) {
        const fs::path file = dir / ("soak_" + std::to_string(t) + ".json");
        ASSERT_TRUE(fs::exists(file)) << "no state at " << t << " ms: the run stopped early\n" << ReadTextFile(out);
        const JsonValue state = JsonValue::Parse(ReadTextFile(file));
        const JsonValue& level = LevelOf(state);
        const bool playing = state["board"]["kind"].String() == "level" && level["state"].Int() == kStatePlay &&
                             !level["paused"].Bool() && !level["won"].Bool() && !level["lost"].Bool();
        const std::string path = playing ? level["path"].String() : std::string();
        const long spawned = playing ? long(level["spawnCount"].Int()) : -1;
        if (!playing || path != lastPath || spawned != lastSpawn)
            playedSinceChange = 0;
        else
            playedSinceChange += kCheckEveryMs;
        if (playedSinceChange >= kHangMs && hungLevel.empty()) hungLevel = path + " at " + std::to_string(t) + " ms";
        levelsChecked += playing;
        lastPath = path;
        lastSpawn = spawned;
        fs::remove(file);
    }
    EXPECT_EQ(hungLevel, "") << "a level in play neither ended nor dropped a ball for a minute";
    EXPECT_GT(levelsChecked, 0);
    std::printf("soak: %ld s of game time, %d of %ld checks in play, %zu memory samples, first %ld kB\n", seconds,
                levelsChecked, seconds * 1000 / kCheckEveryMs, samples.size(),
                samples.empty() ? 0L : samples.front().second);

    // Memory after the warm-up against memory at the end (the mean of the
    // last tenth of the samples, so that one busy moment does not count).
    std::vector<long> after;
    for (const auto& [ms, kb] : samples)
        if (ms >= plan.warmUpEndMs) after.push_back(kb);
    ASSERT_GE(after.size(), 10u) << "too few memory samples after the warm-up";
    const size_t tail = std::max<size_t>(1, after.size() / 10);
    double start = 0, end = 0;
    for (size_t i = 0; i < tail; ++i) {
        start += after[i];
        end += after[after.size() - 1 - i];
    }
    start /= double(tail);
    end /= double(tail);
    const double growth = end / start - 1.0;
    std::printf("soak: RSS %.0f kB after the warm-up, %.0f kB at the end (%+.2f %%)\n", start, end, growth * 100);
    // The sanitizer's quarantine of freed memory fills as the run goes on,
    // and in a short run the first pictures of late screens (result
    // dialogs, boss defeats) still arrive after the warm-up: the figure is
    // printed always, but only a long plain run is held to it.
#if defined(__SANITIZE_ADDRESS__)
    (void)growth;
#else
    if (seconds >= kMemoryHeldFromSeconds) EXPECT_LT(growth, 0.02) << "resident memory grew after the warm-up";
#endif
}

}  // namespace

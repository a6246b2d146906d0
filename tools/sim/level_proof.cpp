// SPDX-License-Identifier: GPL-3.0-or-later
#include "level_proof.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "campaign_reference.h"
#include "game/levels/level_checker.h"
#include "game/levels/level_writer.h"
#include "game/workshop/proof_output.h"

extern char** environ;

namespace Qorlu {
namespace {

constexpr const char* kSkills[] = {"expert", "casual", "novice"};
constexpr int kSkillCount = 3;
constexpr unsigned kSeeds[] = {1, 2, 3};
constexpr int kProcesses = 2;
// Game time after which a run counts as not won; the campaign's longest
// level takes about five minutes.
constexpr const char* kRunSecondsLimit = "900";
constexpr const char* kDifficultyNames[] = {"easy", "normal", "hard"};

struct ProofRun {
    int skill = 0;
    unsigned seed = 0;
    pid_t pid = -1;
    int output = -1;
    // What the run printed: "won", "lost" or "timeout"; empty when it
    // printed no outcome (it failed).
    std::string result;
    double seconds = 0;
    int lives = 0;
    int score = 0;
};

// "autoplay FILE difficulty D: won after 152.3 s, lives 3, lives lost 0, score 1234"
void ParseOutcome(const std::string& text, ProofRun& run) {
    const size_t line = text.rfind("autoplay ");
    if (line == std::string::npos) return;
    const size_t colon = text.find(": ", line);
    if (colon == std::string::npos) return;
    char result[16] = {};
    double seconds = 0;
    int lives = 0, lost = 0, score = 0;
    const int fields = std::sscanf(text.c_str() + colon + 2, "%15s after %lf s, lives %d, lives lost %d, score %d",
                                   result, &seconds, &lives, &lost, &score);
    if (fields < 2) return;
    run.result = result;
    run.seconds = seconds;
    run.lives = lives;
    run.score = score;
}

// SIGTERM (a game closing the screen that asked for the proof) interrupts
// the wait for the runs, so that they are ended and the scratch folder is
// removed before the process goes.
volatile sig_atomic_t terminating = 0;
void OnTerminate(int) { terminating = 1; }

void StopOnTerminate() {
    struct sigaction action {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: the wait returns
    sigaction(SIGTERM, &action, nullptr);
}

class ProofRunner {
public:
    ProofRunner(const ProofRequest& request, std::string levelPath, std::string scratch)
        : request(request), levelPath(std::move(levelPath)), scratch(std::move(scratch)) {}

    // False when a run could not be started.
    bool RunAll(std::vector<ProofRun>& runs) {
        size_t next = 0;
        int running = 0;
        while (next < runs.size() || running > 0) {
            while (running < kProcesses && next < runs.size()) {
                if (!Start(runs[next], int(next))) return false;
                ++next;
                ++running;
            }
            int status = 0;
            const pid_t done = terminating ? -1 : waitpid(-1, &status, 0);
            if (done < 0) {
                StopAll(runs);
                return false;
            }
            for (ProofRun& run : runs)
                if (run.pid == done) Finish(run);
            --running;
            // One line per run as it ends, at once: a program reading
            // along shows how far the proof has come.
            std::printf(kProofProgressLine, ++finished, int(runs.size()));
            std::fflush(stdout);
        }
        return true;
    }

private:
    bool Start(ProofRun& run, int index) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return false;
        const std::string home = scratch + "/home-" + std::to_string(index);
        const std::string difficulty = std::to_string(request.difficulty);
        const std::string seed = std::to_string(run.seed);
        std::vector<std::string> args = {
            request.simulator, "--data",       request.dataDir, "--home",     home,        "--level",
            levelPath,         "--difficulty", difficulty,      "--autoplay", "--skill",   kSkills[run.skill],
            "--seed",          seed,           "--draw-every",  "0",          "--seconds", kRunSecondsLimit,
            "--no-preload"};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
        // A level's runs say what the checker already said; the table is
        // the proof's output.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawn(&run.pid, request.simulator.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeEnds[1]);
        if (spawned != 0) {
            close(pipeEnds[0]);
            run.pid = -1;
            return false;
        }
        run.output = pipeEnds[0];
        return true;
    }

    // Asked to stop (the wait was interrupted): the runs still going end
    // with it.
    static void StopAll(std::vector<ProofRun>& runs) {
        for (ProofRun& run : runs) {
            if (run.pid <= 0) continue;
            kill(run.pid, SIGKILL);
            waitpid(run.pid, nullptr, 0);
            close(run.output);
            run.pid = -1;
        }
    }

    // The run has ended: its line is waiting in the pipe.
    void Finish(ProofRun& run) {
        std::string text;
        char buffer[4096];
        ssize_t got = 0;
        while ((got = read(run.output, buffer, sizeof buffer)) > 0 && text.size() < (1u << 20))
            text.append(buffer, size_t(got));
        close(run.output);
        run.output = -1;
        run.pid = -1;
        ParseOutcome(text, run);
    }

    const ProofRequest& request;
    std::string levelPath;
    std::string scratch;
    int finished = 0;
};

ProofProfile ProfileOf(const std::vector<ProofRun>& runs) {
    ProofProfile profile;
    int count[kSkillCount] = {};
    for (const ProofRun& run : runs) {
        profile.won[run.skill] += run.result == "won" ? 1.0f : 0.0f;
        profile.seconds[run.skill] += float(run.seconds);
        ++count[run.skill];
    }
    for (int skill = 0; skill < kSkillCount; ++skill) {
        if (count[skill] == 0) continue;
        profile.won[skill] /= float(count[skill]);
        profile.seconds[skill] /= float(count[skill]);
    }
    return profile;
}

void PrintFaults(const std::vector<LevelFault>& faults) {
    for (const LevelFault& fault : faults) std::printf("%s\n", fault.Describe().c_str());
}

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

int VerifyLevel(const ProofRequest& request) {
    const auto start = std::chrono::steady_clock::now();
    const LevelCheck check = CheckLevel(request.levelPath);
    PrintFaults(check.faults);
    if (!check.opened) {
        std::printf("%s cannot be opened: unproven\n", request.levelPath.c_str());
        return 2;
    }

    // The level is played as the workshop keeps it, under a name of its
    // own: a copy named like a campaign level would bring that level's
    // lessons along.
    char pattern[] = "/tmp/qorlu-proof-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::fprintf(stderr, "qorlu-sim: cannot make a folder for the proof\n");
        return 2;
    }
    const std::string scratch = pattern;
    const std::string played = scratch + "/proof.xml";
    std::vector<ProofRun> runs;
    for (int skill = 0; skill < kSkillCount; ++skill)
        for (unsigned seed : kSeeds) {
            ProofRun run;
            run.skill = skill;
            run.seed = seed;
            runs.push_back(run);
        }
    StopOnTerminate();
    bool ran = SaveLevelDesign(played, check.design);
    if (ran) ran = ProofRunner(request, played, scratch).RunAll(runs);
    std::error_code error;
    std::filesystem::remove_all(scratch, error);
    if (!ran) {
        std::fprintf(stderr, "qorlu-sim: the proof's runs could not be made\n");
        return 2;
    }

    std::printf("Proof of %s on %s, %zu runs:\n", FileName(request.levelPath).c_str(),
                kDifficultyNames[request.difficulty], runs.size());
    std::printf("%-8s %4s  %-8s %9s %6s %7s\n", "skill", "seed", "result", "game time", "lives", "score");
    bool proven = false;
    for (const ProofRun& run : runs) {
        const char* result = run.result.empty() ? "failed" : run.result.c_str();
        std::printf("%-8s %4u  %-8s %7.1f s %6d %7d\n", kSkills[run.skill], run.seed, result, run.seconds, run.lives,
                    run.score);
        proven = proven || (run.skill == 0 && run.result == "won");
    }
    const ProofProfile profile = ProfileOf(runs);
    std::printf("won: expert %.0f%%, casual %.0f%%, novice %.0f%%\n", profile.won[0] * 100, profile.won[1] * 100,
                profile.won[2] * 100);
    // Every campaign level is won by the expert: an unproven level is
    // like none of them.
    const int like = proven ? ClosestCampaignLevel(profile) : 0;
    if (like) std::printf(kProofPlaysLikeLine, like);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (proven)
        std::printf("%s an expert run won (%.1f s, %d processes)\n", kProofProvenPrefix.data(), wall, kProcesses);
    else
        std::printf("%s no expert run won (%.1f s, %d processes)\n", kProofUnprovenPrefix.data(), wall, kProcesses);
    if (request.referenceRow) {
        const int level = std::atoi(FileName(request.levelPath).c_str() + std::string("level_").size());
        std::printf("    {%d, {{%.3ff, %.3ff, %.3ff}, {%.1ff, %.1ff, %.1ff}}},\n", level, profile.won[0],
                    profile.won[1], profile.won[2], profile.seconds[0], profile.seconds[1], profile.seconds[2]);
    }
    return proven ? 0 : 1;
}

}  // namespace Qorlu

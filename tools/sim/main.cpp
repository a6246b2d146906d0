// SPDX-License-Identifier: GPL-3.0-or-later
// qorlu-sim: runs the real game without a window or sound device on a fake
// clock, as fast as the machine allows, feeding it a script of timed input.
// The same seed and script give the same screens and the same state.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/app/app_paths.h"
#include "framework/app/clock.h"
#include "framework/platform/headless_backend.h"
#include "framework/util/random.h"
#include "game/app/base_board.h"
#include "game/gamedata/language.h"
#include "level_proof.h"
#include "sim_app.h"

namespace {

// Handed to SetLoadingLockstep on every run except the start-up report, which loads on real time
// as the game does and so is not tied to the update count.
constexpr int kImagesPerUpdate = 30;
// Twelve hours of game time.
constexpr long kCampaignLimitUpdates = 12L * 3600 * 100;

// Printed to stderr only when main meets an argument it does not know, after which main returns 2;
// it is the one place that lists the options together with the script verbs.
void Usage() {
    std::fprintf(stderr,
                 "usage: qorlu-sim [--seed N] [--data DIR] [--home DIR] [--script FILE]\n"
                 "                 [--frames N | --seconds S] [--screenshot OUT.png] [--state OUT.json]\n"
                 "                 [--missing] [--level FILE | --my-level NAME [--difficulty N] [--player NAME]]\n"
                 "                 [--draw-every N] [--autoplay [--skill expert|casual|novice|newcomer|idle]]\n"
                 "                 [--record FILE | --play FILE] [--language CODE]\n"
                 "       qorlu-sim --verify-level FILE [--difficulty N] [--data DIR]\n"
                 "  --level FILE      start straight into a level (path as the game names it, e.g.\n"
                 "                    data/levels/level_3.xml, or an absolute path): no load screen,\n"
                 "                    no menu; a profile is made when there is none. Script times\n"
                 "                    count from the level's start\n"
                 "  --my-level NAME   start straight into the player's own level NAME (the levels\n"
                 "                    folder of the home's data folder) as the workshop plays it:\n"
                 "                    on --difficulty (normal when not given), nothing of the\n"
                 "                    campaign recorded, back to the main menu when left\n"
                 "  --difficulty N    the profile's difficulty for the level: 0 easy, 1 normal, 2 hard\n"
                 "  --player NAME     play as this profile (letters, digits, '_'), made when missing\n"
                 "  --draw-every N    draw one frame in N updates; 0 draws only for screenshots.\n"
                 "                    States are the same whatever N; runs are far faster\n"
                 "  --autoplay        the automatic player plays every level by mouse clicks; the\n"
                 "                    run ends 3 s after the level's result dialog opens and\n"
                 "                    prints one line: the level, the difficulty, won, lost or\n"
                 "                    timeout (the --seconds limit came first), the game time\n"
                 "                    from the level's start, the lives left and lost, and the\n"
                 "                    score\n"
                 "  --skill NAME      the automatic player's skill: expert (the default: a click\n"
                 "                    in 0.3 s, every ball looked after), casual (a click in\n"
                 "                    0.9 s, the two lowest balls looked after) or novice (a\n"
                 "                    click in 1.5 s, the lowest ball only), newcomer (the novice's\n"
                 "                    hands, never frees a wedged ball and on the first level does\n"
                 "                    only what the lesson asks) or idle (aims at nothing and casts\n"
                 "                    nothing, only frees a wedged ball)\n"
                 "  --startup-report  real time and free loading, a key at once to skip the logos;\n"
                 "                    prints when the first picture and \"Click to play\" came,\n"
                 "                    counted from the launch, with the processor time used\n"
                 "  --campaign        a new player's whole campaign with the automatic player:\n"
                 "                    from the world map every level in map order (a lost one\n"
                 "                    replayed), every result dialog answered, the end story, and\n"
                 "                    the hall of fame, where the run ends; one line per level\n"
                 "                    played and one at the end (give --difficulty, --skill)\n"
                 "  --language CODE   the game's language (en, de, fr, es, it, pl, pt_BR, ru);\n"
                 "                    English when not given, whatever the environment says\n"
                 "  --record FILE     records the run into a demo file (the game's -record): a run\n"
                 "                    from the load screen, by script clicks, keys and typing or\n"
                 "                    the automatic player\n"
                 "  --play FILE       plays a demo file back (the game's -play) until it ends;\n"
                 "                    --screenshot and --state then show where it ended. Exits 1\n"
                 "                    when the demo is refused, or damaged or cut short (then\n"
                 "                    after playing up to the damage)\n"
                 "  --verify-level FILE  proves a level file can be won: checks it (naming each\n"
                 "                    fault with its line), then the automatic player plays it at\n"
                 "                    expert, casual and novice skill, three seeds each, two\n"
                 "                    processes at a time (--difficulty, normal by default); prints\n"
                 "                    each run, the campaign level it plays like, and exits 0 only\n"
                 "                    when an expert run won (1: unproven, 2: not a level)\n"
                 "  --reference-row   with --verify-level on a campaign level: also prints its row\n"
                 "                    of the campaign reference (scripts/campaign-reference.sh)\n"
                 "  --no-preload      loads pictures only when first asked for, not all while\n"
                 "                    the load screen runs: a run that draws little starts sooner\n"
                 "  a campaign sweep: for n in $(seq 1 35); do for d in 0 1 2; do\n"
                 "      qorlu-sim --level data/levels/level_$n.xml --difficulty $d --autoplay\n"
                 "                --seconds 900 --draw-every 0; done; done\n"
                 "script lines: at <ms> <action>, actions: click X Y [right], down X Y, up X Y,\n"
                 "  move X Y, wheel X Y NOTCHES, key NAME, type TEXT, screenshot FILE, state FILE, level FILE,\n"
                 "  difficulty N, player NAME, quit\n");
}

// Used for --difficulty and --draw-every: "3" gives 3, while "", "3x" and "-1" all print an error
// and end the process with status 2, so callers never see a negative value.
long ParseCount(const char* text, const std::string& option) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // end == text means no digit was read at all; a non-zero *end means text follows the digits.
    if (end == text || *end != '\0' || value < 0) {
        std::fprintf(stderr, "qorlu-sim: %s needs a whole number, not %s\n", option.c_str(), text);
        std::exit(2);
    }
    return value;
}

// Resolves against the current working folder at the moment of parsing; when that fails the path
// comes back exactly as given.
std::string Absolute(const std::string& path) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.string();
}

// The line must keep this shape: the proof's ParseOutcome reads it back with "%15s after %lf s,
// lives %d, lives lost %d, score %d". A timeout prints only "after 900.0 s" (from 900000 ms), so
// the parser fills two fields and the run keeps 0 lives and 0 score.
void PrintOutcome(const Qorlu::SimApp& app, const std::string& level, int difficulty) {
    const auto& outcome = app.Outcome();
    // No outcome means the update limit came before the level's result dialog.
    const char* result = !outcome ? "timeout" : outcome->won ? "won" : "lost";
    std::printf("autoplay %s difficulty %d: %s", level.c_str(), difficulty, result);
    if (outcome)
        std::printf(" after %.1f s, lives %d, lives lost %d, score %d", outcome->seconds, outcome->lives,
                    outcome->livesLost, outcome->score);
    else
        std::printf(" after %.1f s", double(app.GameTimeMs()) / 1000.0);
    std::printf("\n");
}

// What a recording cannot hold: a demo keeps the player's input only, so
// a run that changes levels or the profile by other means would not play
// back the same.
std::string DemoOptionProblem(const Qorlu::SimOptions& options, const std::vector<Qorlu::SimAction>& actions,
                              const std::string& recordPath, const std::string& playPath) {
    // Checked first, so giving both reports this rather than any other problem; an empty string
    // means the options can go together.
    if (!recordPath.empty() && !playPath.empty()) return "--record and --play exclude each other";
    // Neither a recording nor a playback: nothing of the demo rules applies.
    if (recordPath.empty() && playPath.empty()) return {};
    if (!options.levelPath.empty() || !options.myLevel.empty() || options.campaign)
        return "--level, --my-level and --campaign do not go with --record or --play: a demo starts on the load "
               "screen";
    for (const Qorlu::SimAction& action : actions)
        if (action.verb == "level" || action.verb == "my_level" || action.verb == "difficulty")
            return "a script that switches levels or the difficulty cannot be recorded";
    // A playback takes no script actions and no automatic player, since either would add input
    // that the demo does not hold.
    if (!playPath.empty() && (!actions.empty() || options.autoplay))
        return "--play takes its input from the demo alone";
    return {};
}

}  // namespace

// Parses the options, hands --verify-level to the proof before anything else is set up, then
// checks the option mix, makes a home folder, builds and runs the app and reports. It returns 2
// for options it refuses and 1 when the game had an error or an output could not be written.
int main(int argc, char** argv) {
    Qorlu::SimOptions options;
    // The data pack defaults to the program's own folder; --data replaces it with an absolute
    // path.
    std::string dataDir = Qorlu::ProgramFolder();
    std::string home, scriptPath, screenshotPath, statePath, recordPath, playPath;
    // Runs are the same on every machine: the desktop's language is not asked.
    std::string language = Qorlu::kEnglish;
    bool listMissing = false;
    std::string verifyPath;
    bool referenceRow = false;
    bool noPreload = false;

    // Each option that needs a value takes it through the value lambda, which moves i past it.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that comes last with no value after it ends the process with status 2.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "qorlu-sim: %s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        // Later options overwrite earlier ones. --frames and --seconds both set the update limit,
        // at 100 updates per game second, so --seconds 900 becomes 90000 updates. --campaign turns
        // autoplay on as well.
        if (arg == "--seed")
            options.seed = unsigned(std::strtoul(value(), nullptr, 10));
        else if (arg == "--data")
            dataDir = Absolute(value());
        else if (arg == "--home")
            home = Absolute(value());
        else if (arg == "--script")
            scriptPath = value();
        else if (arg == "--frames")
            options.limitUpdates = std::strtol(value(), nullptr, 10);
        else if (arg == "--seconds")
            options.limitUpdates = long(std::strtod(value(), nullptr) * 100.0);
        else if (arg == "--screenshot")
            screenshotPath = Absolute(value());
        else if (arg == "--state")
            statePath = Absolute(value());
        else if (arg == "--verify-level")
            verifyPath = value();
        else if (arg == "--no-preload")
            noPreload = true;
        else if (arg == "--reference-row")
            referenceRow = true;
        else if (arg == "--missing")
            listMissing = true;
        else if (arg == "--record")
            recordPath = Absolute(value());
        else if (arg == "--play")
            playPath = Absolute(value());
        else if (arg == "--autoplay")
            options.autoplay = true;
        else if (arg == "--language")
            language = value();
        else if (arg == "--startup-report")
            options.startupReport = true;
        else if (arg == "--campaign")
            options.campaign = options.autoplay = true;
        else if (arg == "--skill") {
            // An unknown skill name returns 2 directly, without the usage text.
            const std::string skill = value();
            if (skill == "expert")
                options.skill = Qorlu::AutoplaySkill::Expert();
            else if (skill == "casual")
                options.skill = Qorlu::AutoplaySkill::Casual();
            else if (skill == "novice")
                options.skill = Qorlu::AutoplaySkill::Novice();
            else if (skill == "idle")
                options.skill = Qorlu::AutoplaySkill::Idle();
            else if (skill == "newcomer")
                options.skill = Qorlu::AutoplaySkill::Newcomer();
            else {
                std::fprintf(stderr, "qorlu-sim: --skill is expert, casual, novice, newcomer or idle\n");
                return 2;
            }
        } else if (arg == "--level")
            options.levelPath = value();
        else if (arg == "--my-level")
            options.myLevel = value();
        else if (arg == "--difficulty") {
            // ParseCount already refuses negatives, so only the upper bound is checked here.
            options.difficulty = int(ParseCount(value(), arg));
            if (options.difficulty > 2) {
                std::fprintf(stderr, "qorlu-sim: --difficulty is 0, 1 or 2\n");
                return 2;
            }
        } else if (arg == "--player") {
            const std::string name = value();
            // The name is refused before any profile is made from it.
            if (!Qorlu::IsPlainPlayerName(name)) {
                std::fprintf(stderr, "qorlu-sim: --player takes letters, digits and '_' only\n");
                return 2;
            }
            options.playerName.assign(name.begin(), name.end());
        } else if (arg == "--draw-every") {
            // The count is capped before the cast to int, so a huge N cannot overflow; 0 passes
            // through and means drawing for screenshots only.
            options.drawEvery = int(std::min(ParseCount(value(), arg), 1000000L));
        } else {
            Usage();
            return 2;
        }
    }

    // The proof returns before the script, the demo checks, the home folder and the app: each of
    // its runs is a fresh process of this program with a --home of its own. Options such as --seed
    // have no effect here.
    if (!verifyPath.empty()) {
        Qorlu::ProofRequest request;
        // A path as the game names its levels ("data/levels/level_3.xml")
        // is found in the data pack as well.
        std::error_code missing;
        // The path as given wins when it exists; a failed lookup is caught in `missing` and counts
        // as not existing.
        if (!std::filesystem::exists(verifyPath, missing) &&
            std::filesystem::exists(dataDir + "/" + verifyPath, missing))
            verifyPath = dataDir + "/" + verifyPath;
        request.levelPath = verifyPath;
        // A negative difficulty stands for none given, since ParseCount admits none, so the proof
        // then plays on normal (1).
        request.difficulty = options.difficulty < 0 ? 1 : options.difficulty;
        // The proof spawns this same program from its own folder for every run.
        request.simulator = Qorlu::ProgramFolder() + "/qorlu-sim";
        request.dataDir = dataDir;
        request.referenceRow = referenceRow;
        return Qorlu::VerifyLevel(request);
    }

    // A script that fails to load stops the run with its error and status 2.
    std::vector<Qorlu::SimAction> actions;
    if (!scriptPath.empty()) {
        std::string error;
        if (!Qorlu::LoadSimScript(scriptPath, actions, error)) {
            std::fprintf(stderr, "qorlu-sim: %s\n", error.c_str());
            return 2;
        }
        // Made absolute like --screenshot and --state, so these files land where the path pointed
        // when the script was read.
        for (Qorlu::SimAction& action : actions)
            if (action.verb == "screenshot" || action.verb == "state") action.text = Absolute(action.text);
    }
    // Only one source of level: a player's level excludes --level and the campaign.
    if (!options.myLevel.empty() && (!options.levelPath.empty() || options.campaign)) {
        std::fprintf(stderr, "qorlu-sim: --my-level goes with neither --level nor --campaign\n");
        return 2;
    }
    if (const std::string problem = DemoOptionProblem(options, actions, recordPath, playPath); !problem.empty()) {
        std::fprintf(stderr, "qorlu-sim: %s\n", problem.c_str());
        return 2;
    }
    // A campaign ends on the hall of fame; the limit only stops a stuck one.
    if (options.campaign && options.limitUpdates <= 0) options.limitUpdates = kCampaignLimitUpdates;
    // The start-up ends on the button; a minute stops one that never gets there.
    if (options.startupReport && options.limitUpdates <= 0) options.limitUpdates = 60 * 100;
    // A run needs an end. That can be a limit, a script that may quit, or a demo that stops by
    // itself. The campaign and start-up defaults above are set first, so those runs pass.
    if (options.limitUpdates <= 0 && actions.empty() && playPath.empty()) {
        std::fprintf(stderr, "qorlu-sim: give --frames, --seconds or a script that quits\n");
        return 2;
    }

    // Settings and player files of a run never touch the user's own.
    if (home.empty()) {
        // No --home given: a new folder under /tmp becomes the home; failing to make it returns 1,
        // not 2.
        char pattern[] = "/tmp/qorlu-sim-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::fprintf(stderr, "qorlu-sim: cannot make a home folder\n");
            return 1;
        }
        home = pattern;
    }
    std::error_code ec;
    // Failures are ignored here. The XDG variables below point the game's config, data, cache and
    // runtime folders into the home folder.
    std::filesystem::create_directories(home + "/config", ec);
    std::filesystem::create_directories(home + "/data", ec);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home.c_str(), 1);

    // The start-up report runs on real time, as the game does.
    std::unique_ptr<Qorlu::Clock> clock;
    // The fake clock is what lets a run go as fast as the machine allows; the start-up report
    // leaves the clock empty, as the comment above says, to run on real time.
    if (!options.startupReport) clock = std::make_unique<Qorlu::FakeClock>();
    auto backendOwner = std::make_unique<Qorlu::HeadlessBackend>(std::move(clock));
    // Ownership passes to the app through SetPlatform; this pointer stays usable only while the
    // app lives.
    Qorlu::HeadlessBackend* backend = backendOwner.get();
    // These values are copied out before options is moved into the app, after which options must
    // not be read.
    const unsigned seed = options.seed;
    // A campaign prints its own lines per level, so the single outcome line is only for one-level
    // autoplay.
    const bool autoplay = options.autoplay && !options.campaign;
    const bool startupReport = options.startupReport;
    // Printed as the level's name in the outcome line: the player's level name when given,
    // otherwise the --level path.
    const std::string levelPath = options.myLevel.empty() ? options.levelPath : options.myLevel;
    // A player's level is played on normal unless told.
    const int difficulty = options.myLevel.empty() || options.difficulty >= 0 ? options.difficulty : 1;
    auto app = std::make_unique<Qorlu::SimApp>(backend, std::move(actions), std::move(options));
    app->SetPlatform(std::move(backendOwner));
    app->workingDir = dataDir;
    app->onlyOneInstance = false;
    // The game's own options are not the simulator's.
    app->ParseCommandLine(std::string());
    // An unknown language code stops with status 2.
    if (!app->SetLanguageOverride(language)) {
        std::fprintf(stderr, "qorlu-sim: the game has no language \"%s\"\n", language.c_str());
        return 2;
    }
    // Demo settings must be in place before Init; the file is the play path when playing,
    // otherwise the record path, which is empty when neither is given.
    app->Demo().options.record = !recordPath.empty();
    app->Demo().options.play = !playPath.empty();
    app->Demo().options.file = app->Demo().options.play ? playPath : recordPath;
    // The lockstep only applies to runs on the fake clock.
    if (!startupReport) app->SetLoadingLockstep(kImagesPerUpdate);
    if (noPreload) app->SkipPicturePreload();
    app->Init();
    // A level that cannot be used ends the run with status 2.
    if (!app->LevelUsable()) return 2;
    // A playback reuses the demo's own seed so that it plays as recorded; every other run uses
    // --seed. The seed is set after Init and before Start.
    Qorlu::SeedRand(app->Demo().IsPlaying() ? app->Demo().Seed() : seed);
    app->Start();

    // Status starts at 1 when the game had an error, and each later check can only raise it to 1.
    int status = app->HadError() ? 1 : 0;
    // A playback whose stop reason contains "stopped" counts as a failed run.
    if (!playPath.empty() && app->Demo().StopReason().find("stopped") != std::string::npos) status = 1;
    // Screenshot and state are written after Start returns, so they show where the run ended.
    if (!screenshotPath.empty() && !app->WriteScreenshot(screenshotPath)) status = 1;
    if (!statePath.empty() && !app->WriteStateFile(statePath)) status = 1;
    // This stdout line is what a proof run's parent reads from its pipe.
    if (autoplay) PrintOutcome(*app, levelPath, difficulty);
    if (startupReport) {
        const std::string report = app->StartupReport();
        // An empty report means the button never came within the limit, which also sets status 1.
        std::printf("%s\n", report.empty() ? "start-up: the button was never offered" : report.c_str());
        if (report.empty()) status = 1;
    }
    if (listMissing)
        for (const std::string& name : app->MissingResources()) std::printf("missing %s\n", name.c_str());
    // The app, together with the backend it owns, is torn down once the status is already fixed.
    app.reset();
    return status;
}

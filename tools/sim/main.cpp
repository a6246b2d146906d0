// qorlu-sim: runs the real game without a window or sound device on a fake
// clock, as fast as the machine allows, feeding it a script of timed input.
// The same seed and script give the same screens and the same state.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/base_board.h"
#include "framework/app/clock.h"
#include "framework/app/app_paths.h"
#include "framework/platform/headless_backend.h"
#include "framework/util/random.h"
#include "sim_app.h"

namespace {

constexpr int kImagesPerUpdate = 30;

void Usage() {
    std::fprintf(stderr,
                 "usage: qorlu-sim [--seed N] [--data DIR] [--home DIR] [--script FILE]\n"
                 "                 [--frames N | --seconds S] [--screenshot OUT.png] [--state OUT.json]\n"
                 "                 [--missing]\n");
}

std::string Absolute(const std::string& path) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.string();
}

}  // namespace

int main(int argc, char** argv) {
    unsigned seed = 0;
    std::string dataDir = Qorlu::ProgramFolder();
    std::string home, scriptPath, screenshotPath, statePath;
    long limitUpdates = 0;
    bool listMissing = false;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "qorlu-sim: %s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--seed") seed = unsigned(std::strtoul(value(), nullptr, 10));
        else if (arg == "--data") dataDir = Absolute(value());
        else if (arg == "--home") home = Absolute(value());
        else if (arg == "--script") scriptPath = value();
        else if (arg == "--frames") limitUpdates = std::strtol(value(), nullptr, 10);
        else if (arg == "--seconds") limitUpdates = long(std::strtod(value(), nullptr) * 100.0);
        else if (arg == "--screenshot") screenshotPath = Absolute(value());
        else if (arg == "--state") statePath = Absolute(value());
        else if (arg == "--missing") listMissing = true;
        else {
            Usage();
            return 2;
        }
    }

    std::vector<Qorlu::SimAction> actions;
    if (!scriptPath.empty()) {
        std::string error;
        if (!Qorlu::LoadSimScript(scriptPath, actions, error)) {
            std::fprintf(stderr, "qorlu-sim: %s\n", error.c_str());
            return 2;
        }
        for (Qorlu::SimAction& action : actions)
            if (action.verb == "screenshot" || action.verb == "state")
                action.text = Absolute(action.text);
    }
    if (limitUpdates <= 0 && actions.empty()) {
        std::fprintf(stderr, "qorlu-sim: give --frames, --seconds or a script that quits\n");
        return 2;
    }

    // Settings and player files of a run never touch the user's own.
    if (home.empty()) {
        char pattern[] = "/tmp/qorlu-sim-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::fprintf(stderr, "qorlu-sim: cannot make a home folder\n");
            return 1;
        }
        home = pattern;
    }
    std::error_code ec;
    std::filesystem::create_directories(home + "/config", ec);
    std::filesystem::create_directories(home + "/data", ec);
    setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home.c_str(), 1);

    auto backendOwner = std::make_unique<Qorlu::HeadlessBackend>(std::make_unique<Qorlu::FakeClock>());
    Qorlu::HeadlessBackend* backend = backendOwner.get();
    auto app = std::make_unique<Qorlu::SimApp>(backend, std::move(actions), limitUpdates, seed);
    app->SetPlatform(std::move(backendOwner));
    app->workingDir = dataDir;
    app->onlyOneInstance = false;
    // The game's own options are not the simulator's.
    app->ParseCommandLine(std::string());
    app->SetLoadingLockstep(kImagesPerUpdate);
    app->Init();
    Qorlu::SeedRand(seed);
    app->Start();

    int status = app->HadError() ? 1 : 0;
    if (!screenshotPath.empty() && !app->WriteScreenshot(screenshotPath))
        status = 1;
    if (!statePath.empty() && !app->WriteStateFile(statePath))
        status = 1;
    if (listMissing)
        for (const std::string& name : app->MissingResources())
            std::printf("missing %s\n", name.c_str());
    app.reset();
    return status;
}

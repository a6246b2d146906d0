// SPDX-License-Identifier: GPL-3.0-or-later
// The game: the application object on the SDL2 window, run until it quits.
// From the build folder the data pack lies next to the binary; an installed
// game finds it under its prefix (QORLU_INSTALLED_DATA_DIR, relative to the
// binary's folder). The framework makes that folder the working folder.
//
// --help, --version and a mistyped option are answered before the
// application exists, so that they create no folder and no settings.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/app_paths.h"
#include "framework/app/command_line.h"
#include "framework/platform/sdl_backend.h"
#include "game/app/game_app.h"
#include "game/app/game_demo_host.h"
#include "game/assembly/board_factory.h"

namespace {

constexpr const char* kUsage =
    "Usage: qorlu [OPTION]...\n"
    "Qorlu, a casual physics puzzle game: flip the bricks so that every coloured\n"
    "ball falls into the basket of its own colour.\n"
    "\n"
    "  -changedir=DIR    read the game's data pack from DIR\n"
    "  -lang=CODE        speak CODE (en, de, fr, es, it, pl, pt_BR, ru) whatever the\n"
    "                    settings and the environment say\n"
    "  -record           record the run into a demo file (-demofile=PATH, or\n"
    "                    demo.qdemo in the data folder)\n"
    "  -recnum=N         record into the next of N numbered demos in the data folder\n"
    "  -play             play a demo file back (-demofile=PATH, or demo.qdemo)\n"
    "  -playnum=N        play demo_N.qdemo of the data folder back\n"
    "  -demofile=PATH    the demo file; a relative PATH lies in the data folder\n"
    "  -crash, -screensaver  accepted for compatibility; they do nothing\n"
    "  -h, --help        show this help and exit\n"
    "      --version     show the version and the data pack's identity and exit\n"
    "\n"
    "Settings: $XDG_CONFIG_HOME/Qorlu/settings.ini; player files, demos and crash\n"
    "reports: $XDG_DATA_HOME/Qorlu/; decoded sounds: $XDG_CACHE_HOME/Qorlu/.\n"
    "See qorlu(6).\n";

// The folder the game would read its data pack from.
std::string DataPackFolder(const std::vector<std::string>& args) {
    std::string folder = Qorlu::DataFolderBeside(Qorlu::ProgramFolder(), "data", QORLU_INSTALLED_DATA_DIR);
    for (const Qorlu::CommandLineParam& param : Qorlu::ParamsFromArguments(args))
        if (param.name == "-changedir" && !param.value.empty()) folder = param.value;
    return folder;
}

// The identity is the digest a demo records, taken the way the game takes
// it: from inside the pack's folder.
int PrintVersion(const std::vector<std::string>& args) {
    std::printf("Qorlu %s\n", QORLU_VERSION);
    const std::string folder = DataPackFolder(args);
    std::error_code ec;
    if (chdir(folder.c_str()) != 0 ||
        (!std::filesystem::exists("main.pak", ec) && !std::filesystem::is_directory("data", ec))) {
        std::printf("data pack: none found in %s\n", folder.c_str());
        return 0;
    }
    std::printf("data pack %s (%s)\n", Qorlu::GameDemoHost().DemoDataPackId().c_str(), folder.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const Qorlu::StartRequest request = Qorlu::ReadStartRequest(args, {"-lang"});
    switch (request.kind) {
        case Qorlu::StartRequest::Kind::Help: std::fputs(kUsage, stdout); return 0;
        case Qorlu::StartRequest::Kind::Version: return PrintVersion(args);
        case Qorlu::StartRequest::Kind::UnknownOption:
            std::fprintf(stderr, "qorlu: unknown option '%s'; 'qorlu --help' lists the options\n",
                         request.option.c_str());
            return 2;
        case Qorlu::StartRequest::Kind::Run: break;
    }

    auto app = std::make_unique<Qorlu::CGameApp>(Qorlu::GameBoardFactory());
    app->SetPlatform(std::make_unique<Qorlu::SdlBackend>());
    app->workingDir = Qorlu::DataFolderBeside(Qorlu::ProgramFolder(), "data", QORLU_INSTALLED_DATA_DIR);
    app->Init();
    app->Start();
    app.reset();
    return 0;
}

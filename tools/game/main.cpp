// SPDX-License-Identifier: GPL-3.0-or-later
// The game: the application object on the SDL2 window, run until it quits.
// From the build folder the data pack lies next to the binary; an installed
// game finds it under its prefix (QORLU_INSTALLED_DATA_DIR, relative to the
// binary's folder). The framework makes that folder the working folder.

#include <memory>

#include "app/assembly/board_factory.h"
#include "app/game_app.h"
#include "framework/app/app_paths.h"
#include "framework/platform/sdl_backend.h"

int main() {
    auto app = std::make_unique<Qorlu::CGameApp>(Qorlu::GameBoardFactory());
    app->SetPlatform(std::make_unique<Qorlu::SdlBackend>());
    app->workingDir = Qorlu::DataFolderBeside(Qorlu::ProgramFolder(), "data", QORLU_INSTALLED_DATA_DIR);
    app->Init();
    app->Start();
    app.reset();
    return 0;
}

// The game: the application object on the SDL2 window, run until it quits.
// The data pack lies next to the binary; the framework makes that folder
// the working folder.

#include <memory>

#include "app/assembly/board_factory.h"
#include "app/game_app.h"
#include "framework/platform/sdl_backend.h"

int main() {
    auto app = std::make_unique<Qorlu::CGameApp>(Qorlu::GameBoardFactory());
    app->SetPlatform(std::make_unique<Qorlu::SdlBackend>());
    app->Init();
    app->Start();
    app.reset();
    return 0;
}

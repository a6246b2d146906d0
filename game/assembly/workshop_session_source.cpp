// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/assembly/workshop_session_source.h"

#include <filesystem>

#include "game/app/game_app.h"

namespace Qorlu {

WorkshopSession& WorkshopSessionSource::Get() {
    if (!session) {
        std::string folder = LevelLibrary::FolderIn(gApp ? gApp->GetAppDataFolder() : std::string());
        // The screens are named by paths relative to the game's data: a
        // player's level must never be, or a level called "map" would be
        // taken for the world map.
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
        if (!error) folder = absolute.string();
        session = std::make_unique<WorkshopSession>(folder);
    }
    return *session;
}

}  // namespace Qorlu

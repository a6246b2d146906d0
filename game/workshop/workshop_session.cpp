// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop/workshop_session.h"

namespace Qorlu {

WorkshopSession::WorkshopSession(std::string levelsFolder) : library(std::move(levelsFolder)) {}

LevelResults& WorkshopSession::Results() {
    // Made and loaded only on the first call. Later calls return the same object, so the results
    // file is read once per session.
    if (!results) {
        results = std::make_unique<LevelResults>(library.ResultsPath());
        results->Load();
    }
    return *results;
}

const PlayerLevelPlay* WorkshopSession::PlayFor(const std::string& path) const {
    // Only a play requested for exactly this path matches; every other path gets null.
    return pendingPlay && pendingPlay->file == path ? &*pendingPlay : nullptr;
}

std::optional<std::string> WorkshopSession::TakeEditRequest() {
    // Moving from the optional leaves it engaged with an emptied string, so reset is what makes
    // the next call return none.
    std::optional<std::string> name = std::move(editRequest);
    editRequest.reset();
    return name;
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's one workshop session, made on first use from the
// running application's data folder: a factory is made before the
// application knows its folder (and in tools that never open the
// workshop), so nothing of the player's levels is read until a board asks.

#include <memory>

#include "game/workshop/workshop_session.h"

namespace Qorlu {

class WorkshopSessionSource {
public:
    WorkshopSession& Get();
    // The session once made; before that no play can be pending.
    WorkshopSession* IfMade() { return session.get(); }

private:
    std::unique_ptr<WorkshopSession> session;
};

}  // namespace Qorlu

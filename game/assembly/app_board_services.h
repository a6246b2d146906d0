// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level board's view of the running application: every service forwards
// to gApp, the dialogs are the screens' own; silent when there is no
// application.

#include "game/field/board_services.h"

namespace Qorlu {

BoardServices& ApplicationBoardServices();

}  // namespace Qorlu

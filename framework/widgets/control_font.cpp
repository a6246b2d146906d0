// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/widgets/control_font.h"

#include "framework/fonts/sys_font.h"

namespace Qorlu {

// Each call allocates a new font, so a control that keeps it must delete it.
Font* CreateControlFont(int pointSize) { return new SysFont("Arial Unicode MS", pointSize); }

}  // namespace Qorlu

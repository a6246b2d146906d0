// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system font the framework's controls create for themselves when their
// owner gave them none.

namespace Qorlu {

class Font;

// "Arial Unicode MS" at `pointSize`; the caller owns the result.
Font* CreateControlFont(int pointSize);

}  // namespace Qorlu

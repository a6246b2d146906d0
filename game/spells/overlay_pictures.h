// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures the level draws over everything by name: the spell show and the
// hint panels. The board asks for them as it is built as well as when it
// draws them.

namespace Qorlu::OverlayPicture {

inline constexpr const char* kCollectAll = "images/hud/buttons/collect_all";
inline constexpr const char* kSpecialSpellText = "images/effects/wow_text/get_special_spell_text";
inline constexpr const char* kHintFrame = "images/hud/dialogs/help_frame";

}  // namespace Qorlu::OverlayPicture

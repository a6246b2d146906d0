// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures the spells draw over everything by name: the special spell's show
// and the hint panels. The board asks for them as the level is built, so
// that none is decoded in the middle of a frame.

namespace Qorlu::OverlayPicture {

inline constexpr const char* kCollectAll = "images/hud/buttons/collect_all";
inline constexpr const char* kSpecialSpellText = "images/effects/wow_text/get_special_spell_text";
inline constexpr const char* kHintFrame = "images/hud/dialogs/help_frame";

}  // namespace Qorlu::OverlayPicture

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the automatic player answers the enchantress: it lets each page be
// written out, then clicks to turn it; it closes a tip once it is fully
// shown, the brick tip by clicking the brick it points at. On the first
// level it also does what the lesson asks: it sends coins into the wall
// pockets while it learns about them and casts its spell when told to. A
// player who follows the lessons does no more than they ask.

#include <optional>

#include "autoplayer.h"
#include "field_view.h"

namespace Qorlu {

// The click that answers the open dialog, if one is due.
std::optional<AutoplayClick> AnswerDialog(const DialogSeen& dialog);

// The lesson asks for the spell in the panel to be cast now.
bool LessonAsksForSpell(const FieldView& view);
// The lesson asks for coins to go into the wall pockets, not the baskets.
bool LessonWantsCoinsInPockets(const FieldView& view);
// The lesson on screen asks for bricks to be turned: the brick tip, the
// baskets' goal, the pockets and the coins.
bool LessonAsksForBricks(const FieldView& view);
// Not on the first level, or its lessons are done.
bool LessonIsOver(const FieldView& view);

}  // namespace Qorlu

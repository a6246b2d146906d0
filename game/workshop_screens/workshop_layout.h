// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the workshop's parts stand on the 800 x 600 screen: the field at
// the top left (FieldPreview::kShownAt) with the workshop's own controls
// in rows below it, the settings panel on the right at the size at which
// every page shows whole, and the caption line across the bottom. The
// rooms are what each label may take.

#include "framework/graphics/geometry.h"
#include "game/workshop_screens/level_settings_panel.h"

namespace Qorlu::WorkshopLayout {

inline constexpr int kLabelsRowA = 378;  // baselines of the labels over a row
inline constexpr int kRowA = 384;        // tops of the rows of buttons
inline constexpr int kLabelsRowB = 430;
inline constexpr int kRowB = 436;
inline constexpr int kRowC = 478;
inline constexpr int kRowD = 520;
inline constexpr int kLeft = 8;
inline constexpr int kButtonStep = 104;
inline constexpr int kToolsLeft = kLeft + 2 * kButtonStep;
inline constexpr Rect kPanelAt{792 - LevelSettingsPanel::kPreferredWidth, 8, LevelSettingsPanel::kPreferredWidth,
                               LevelSettingsPanel::kPreferredHeight};

inline constexpr int kNewLevelLabelRoom = kPanelAt.x - 2 * kLeft;
inline constexpr int kCopyLabelRoom = kToolsLeft - 2 * kLeft;
inline constexpr int kToolsLabelRoom = kPanelAt.x - kToolsLeft - kLeft;
inline constexpr int kNameLabelRoom = 110;
inline constexpr int kCaptionLineBaseline = 592;
inline constexpr int kCaptionLineRoom = 784;

}  // namespace Qorlu::WorkshopLayout

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The field the workshop's level name is typed into: it takes what a level
// name may hold (letters of any language the fonts draw, digits, spaces and
// hyphens), where a player's name takes letters alone.

#include "framework/widgets/edit_widget.h"

namespace Qorlu {

class LevelNameField : public EditWidget {
public:
    using EditWidget::EditWidget;
    bool IsPartOfWord(wchar_t ch) override;
};

}  // namespace Qorlu

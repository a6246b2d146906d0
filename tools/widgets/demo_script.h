// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scripted tour of the sample's controls, fed in as window input so that it
// takes the same path as the user's mouse and keyboard.

#include <vector>

#include "framework/app/app_message.h"

namespace Qorlu {

struct ScriptedInput {
    int update;  // the logical update after which the message is posted
    AppMessage message;
};

// Selects a table row, scrolls the table, unticks the checkbox, pages the
// scrollbar, types into the edit field and selects the typed letters with
// Shift+Left, hovers a row; from update 70 on the modal dialog is open.
std::vector<ScriptedInput> DemoScript();

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop_screens/value_entry.h"

#include "framework/app/key_codes.h"

namespace Qorlu {

ValueEntry::ValueEntry(int id, EditListener* listener, std::function<void(bool kept)> left)
    : EditWidget(id, listener), left(std::move(left)) {}

bool ValueEntry::IsPartOfWord(wchar_t ch) { return ch >= L' ' && ch < 127; }

void ValueEntry::OnKeyDown(int key) {
    if (key == KEYCODE_ESCAPE) {
        // Escape ends the typing only; it does not reach the screen behind.
        if (left) left(false);
        return;
    }
    EditWidget::OnKeyDown(key);
}

void ValueEntry::OnFocusLost() {
    EditWidget::OnFocusLost();
    if (left && visible) left(true);
}

}  // namespace Qorlu

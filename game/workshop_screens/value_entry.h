// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The field in which a level's value is typed: a number, a file name or a
// tip's words, so it takes every printable character a level file may hold
// (the player field it derives from takes letters only). Enter hands the
// text to its listener; leaving the field hands it over too, Escape drops it.

#include <functional>

#include "framework/widgets/edit_widget.h"

namespace Qorlu {

class ValueEntry : public EditWidget {
public:
    // left: the field lost the keyboard with its text typed (kept = true) or
    // was dropped by Escape (kept = false).
    ValueEntry(int id, EditListener* listener, std::function<void(bool kept)> left);

    bool IsPartOfWord(wchar_t ch) override;
    void OnKeyDown(int key) override;
    void OnFocusLost() override;

private:
    std::function<void(bool kept)> left;
};

}  // namespace Qorlu

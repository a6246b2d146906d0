// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Interfaces through which a control tells its owner what the user did. Every
// event carries the control's integer id so that one owner can serve many
// controls. All methods have empty defaults: an owner overrides what it needs.
// A control never deletes its listener.

#include <string>

namespace Qorlu {

class ButtonListener {
public:
    virtual ~ButtonListener() = default;
    // Called on every mouse-down on the button; forwards to the short form so
    // that owners not interested in double clicks override only that one.
    virtual void OnButtonPress(int id, int /*clickCount*/) { OnButtonPress(id); }
    virtual void OnButtonPress(int /*id*/) {}
    // The button was released over itself: this is the button's action.
    virtual void OnButtonRelease(int /*id*/) {}
    // Every update while the button is held with the mouse over it.
    virtual void OnButtonHeld(int /*id*/) {}
    virtual void OnButtonEnter(int /*id*/) {}
    virtual void OnButtonLeave(int /*id*/) {}
    virtual void OnButtonMouseMove(int /*id*/, int /*x*/, int /*y*/) {}
};

class DialogListener {
public:
    virtual ~DialogListener() = default;
    virtual void OnDialogButtonPress(int /*dialogId*/, int /*buttonId*/) {}
    virtual void OnDialogButtonRelease(int /*dialogId*/, int /*buttonId*/) {}
};

class CheckboxListener {
public:
    virtual ~CheckboxListener() = default;
    virtual void OnCheckboxChanged(int /*id*/, bool /*on*/) {}
};

class SliderListener {
public:
    virtual ~SliderListener() = default;
    virtual void OnSliderValue(int /*id*/, double /*value*/) {}
};

class ListListener {
public:
    virtual ~ListListener() = default;
    virtual void OnListClick(int /*id*/, int /*index*/, int /*clickCount*/) {}
    virtual void OnListClosed(int /*id*/) {}
    virtual void OnListHighlightChanged(int /*id*/, int /*oldIndex*/, int /*newIndex*/) {}
};

class ScrollListener {
public:
    virtual ~ScrollListener() = default;
    virtual void OnScrollPosition(int /*id*/, double /*value*/) {}
};

class EditListener {
public:
    virtual ~EditListener() = default;
    // Enter was pressed in the field.
    virtual void OnEditText(int /*id*/, const std::wstring& /*text*/) {}
    // Veto hooks: a field asks before it acts on a key, takes a character or
    // keeps an edited text.
    virtual bool AllowKey(int /*id*/, int /*key*/) { return true; }
    virtual bool AllowChar(int /*id*/, wchar_t /*ch*/) { return true; }
    virtual bool AllowText(int /*id*/, const std::wstring& /*text*/) { return true; }
    // A typed character the field did not take: not one it holds, vetoed,
    // or with no room left. Lets the owner say why instead of the
    // keystroke vanishing.
    virtual void OnCharRefused(int /*id*/, wchar_t /*ch*/) {}
};

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fakes shared by the widget tests: a host that records what widgets ask of
// the application, a widget that logs its events, and a fixed-metric font.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/graphics/font.h"
#include "framework/widgets/listeners.h"
#include "framework/widgets/widget.h"
#include "framework/widgets/widget_host.h"
#include "framework/widgets/widget_manager.h"

namespace Qorlu::Testing {

using Log = std::vector<std::string>;

// Records every request widgets make of the application so tests can inspect them, and acts as its
// own dialog listener.
class FakeHost : public WidgetHost, public DialogListener {
public:
    // Frees any widgets still queued by DeleteWidgetLater.
    ~FakeHost() override { RunDeferredDeletes(); }

    void SetCursorKind(int kind) override { cursorKinds.push_back(kind); }
    void CopyToClipboard(const std::string& text) override { clipboard = text; }
    std::string GetClipboard() override { return clipboard; }
    void PlaySound(int id) override { sounds.push_back(id); }
    // Clears *updated when it is given, counts the call and runs the step hook. With no hook it
    // returns false.
    bool UpdateAppStep(bool* updated) override {
        if (updated) *updated = false;
        ++steps;
        return step ? step() : false;
    }
    // Only queues the widget. It is freed by RunDeferredDeletes or by the destructor.
    void DeleteWidgetLater(Widget* w) override { pendingDeletes.push_back(w); }
    DialogListener* GetDialogListener() override { return this; }
    bool CloseDialog(int id) override {
        closedDialogs.push_back(id);
        return true;
    }

    void OnDialogButtonPress(int dialogId, int buttonId) override {
        dialogEvents.push_back("press " + std::to_string(dialogId) + " " + std::to_string(buttonId));
    }
    void OnDialogButtonRelease(int dialogId, int buttonId) override {
        dialogEvents.push_back("release " + std::to_string(dialogId) + " " + std::to_string(buttonId));
    }

    void RunDeferredDeletes() {
        for (Widget* w : pendingDeletes) delete w;
        pendingDeletes.clear();
    }

    std::vector<int> cursorKinds;
    std::string clipboard;
    std::vector<int> sounds;
    std::function<bool()> step;  // one pass of the application's loop
    int steps = 0;
    std::vector<Widget*> pendingDeletes;
    std::vector<int> closedDialogs;
    Log dialogEvents;
};

// Logs every event as "<name> <event> [args]".
class LoggingWidget : public Widget {
public:
    // Copies the bounds into the inherited position and size fields.
    LoggingWidget(std::string widgetName, Log* eventLog, const Rect& bounds)
        : name(std::move(widgetName)), log(eventLog) {
        x = bounds.x;
        y = bounds.y;
        width = bounds.width;
        height = bounds.height;
    }
    using Widget::OnMouseDown;
    using Widget::OnMouseUp;

    // The base update runs before the log line and the hook. A hook that changes the tree
    // therefore acts after this widget's update is logged.
    void Update() override {
        Widget::Update();
        Add("update");
        if (onUpdate) onUpdate();
    }
    void Draw(Graphics*) override {
        Add("draw");
        if (onDraw) onDraw();
    }
    void DrawOverlay(Graphics*) override { Add("overlay"); }
    void OnMouseEnter() override { Add("enter"); }
    void OnMouseLeave() override { Add("leave"); }
    void OnMouseMove(int mx, int my) override { Add("move", mx, my); }
    void OnMouseDown(int mx, int my, int button, int clicks) override { Add("down", mx, my, button, clicks); }
    void OnMouseUp(int mx, int my, int button, int) override { Add("up", mx, my, button); }
    void OnMouseDrag(int mx, int my) override { Add("drag", mx, my); }
    void OnMouseWheel(int delta) override { Add("wheel", delta); }
    void OnFocusGained() override {
        Widget::OnFocusGained();
        Add("focus");
    }
    void OnFocusLost() override {
        Widget::OnFocusLost();
        Add("blur");
    }
    // The base handler runs first, so any focus moves it makes, as on Tab, are logged before this
    // keydown.
    void OnKeyDown(int key) override {
        Widget::OnKeyDown(key);
        Add("keydown", key);
    }
    void OnKeyUp(int key) override { Add("keyup", key); }
    void OnChar(wchar_t ch) override { Add("char", static_cast<int>(ch)); }
    // Takes a point only at a local x of at least acceptFromX. The default of 0 accepts every
    // nonnegative x.
    bool AcceptsMouseAt(int mx, int) override { return mx >= acceptFromX; }

    // Appends each argument through std::to_string, so only numeric arguments fit. With a null log
    // the line is dropped.
    template <typename... Args>
    void Add(const std::string& event, Args... args) {
        std::string line = name + " " + event;
        ((line += " " + std::to_string(args)), ...);
        if (log) log->push_back(line);
    }

    std::string name;
    Log* log;
    int acceptFromX = 0;
    std::function<void()> onUpdate;
    std::function<void()> onDraw;
};

// Every glyph 6 pixels wide; ascent 10, height 14, ascent padding 2, line
// spacing 16.
class FixedFont : public Font {
public:
    FixedFont() {
        ascent = 10;
        height = 14;
        ascentPadding = 2;
        lineSpacingOffset = 2;
    }
    // Width ignores which character is measured, so five characters are 30 pixels wide.
    int StringWidth(const std::wstring& text) override { return 6 * static_cast<int>(text.size()); }
    int CharWidth(wchar_t) override { return 6; }
    // Draws nothing; it only records the text, and only when drawn is set.
    void DrawString(Graphics*, int, int, const std::wstring& text, const Color&, const Rect&) override {
        if (drawn) drawn->push_back(text);
    }
    // Returns a new heap copy that the caller must delete.
    Font* Duplicate() override { return new FixedFont(*this); }

    std::vector<std::wstring>* drawn = nullptr;  // copies share it
};

// A manager on an 800 x 600 game screen, with a recording host.
struct ManagerFixture {
    // Maps the window one to one onto the game area, so tests can use window and game coordinates
    // interchangeably.
    ManagerFixture() { manager.SetMouseMapping(Rect(0, 0, 800, 600), Rect(0, 0, 800, 600)); }

    // Host is declared before manager. It is therefore built first, can be passed to the manager's
    // constructor, and is destroyed after the manager.
    FakeHost host;
    WidgetManager manager{&host};
    Log log;
};

}  // namespace Qorlu::Testing

// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/platform/headless_backend.h"

#include <cstdio>

#include "framework/app/clock.h"
#include "framework/graphics/memory_image.h"
#include "framework/sound/audio_output.h"

namespace Qorlu {

// A null clock falls back to SteadyClock.
HeadlessBackend::HeadlessBackend(std::unique_ptr<Clock> clock)
    : clock(clock ? std::move(clock) : std::make_unique<SteadyClock>()) {}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::InjectMessage(const AppMessage& message) { injected.push_back(message); }

void HeadlessBackend::SetMouseInWindow(bool inside, int x, int y) {
    mouseInside = inside;
    mouse = Point(x, y);
}

WindowResult HeadlessBackend::CreateWindow(const WindowParams& params, std::string* /*errorText*/) {
    windowed = params.windowed;
    // Full screen puts the window at the origin.
    position = windowed ? Point(params.x, params.y) : Point(0, 0);
    // Re-creating at the same size keeps the screen image and what was drawn in it; another size
    // starts a fresh, cleared image.
    if (!screen || screen->width != params.width || screen->height != params.height) {
        screen = std::make_unique<MemoryImage>();
        screen->Create(params.width, params.height);
        screen->Clear();
    }
    return WindowResult::Ok;
}

void HeadlessBackend::DestroyWindow() {
    // GetScreenImage returns null until the next CreateWindow.
    screen.reset();
    windowShown = false;
}

void HeadlessBackend::ShowWindow(bool /*activate*/) { windowShown = true; }

void HeadlessBackend::HideWindow() { windowShown = false; }

void HeadlessBackend::RestoreAndRaise() {
    windowShown = true;
    ++restoreCount;
}

Rect HeadlessBackend::GetViewport() {
    // A nonempty scaledViewport stands for a window of another size; otherwise the viewport is the
    // whole screen, or empty without one.
    if (scaledViewport.width > 0 && scaledViewport.height > 0) return scaledViewport;
    return screen ? Rect(0, 0, screen->width, screen->height) : Rect();
}

void HeadlessBackend::PumpEvents(WindowEventSink& sink) {
    // Events injected by a handler run during this pump wait for the next one.
    std::deque<AppMessage> pending;
    // InjectMessage calls made by handlers during the loop go to the emptied member queue, not to
    // the one being walked.
    pending.swap(injected);
    for (const AppMessage& message : pending) sink.OnWindowMessage(message);
}

void HeadlessBackend::Present(MemoryImage& frame, const std::vector<Rect>* changed) {
    if (!presented) presented = std::make_unique<MemoryImage>();
    presented->SetBits(frame.GetBits(), frame.width, frame.height, false);
    // A whole-frame present leaves lastChanges as it was; lastWhole hides it from the getter.
    lastWhole = changed == nullptr;
    if (changed) lastChanges = *changed;
    ++presentCount;
}

bool HeadlessBackend::GetMouseInWindow(int* x, int* y) {
    *x = mouse.x;
    *y = mouse.y;
    return mouseInside;
}

// Only the low four bits of flags pick the buttons: yes/no boxes answer IDYES, all others IDOK.
// The text also goes to standard error.
int HeadlessBackend::ShowMessageBox(const std::string& text, const std::string& caption, int flags) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    messageBoxes.push_back(caption + ": " + text);
    // Nobody can answer: take the first button, as a user pressing Enter would.
    return (flags & 0xF) == MB_YESNO ? IDYES : IDOK;
}

// Every URL is recorded, whatever its scheme.
bool HeadlessBackend::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    return false;  // no desktop to hand it to
}

std::unique_ptr<AudioOutput> HeadlessBackend::CreateAudioOutput() { return std::make_unique<NullAudioOutput>(); }

}  // namespace Qorlu

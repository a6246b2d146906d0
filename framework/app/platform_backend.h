// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the application base needs from the machine: a window with its event
// pump, presentation of the finished screen image, mouse cursor, clipboard,
// message boxes and an audio device. One implementation drives SDL2; the
// headless one has no window and no device, so tests and the simulator run
// the same application code.

#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/geometry.h"

namespace Qorlu {

class AudioOutput;
class Clock;
class MemoryImage;
struct AppMessage;

// Where a backend's event pump delivers what happened to the window.
class WindowEventSink {
public:
    virtual ~WindowEventSink() = default;
    // Input and window changes; the application queues them as it sees fit.
    virtual void OnWindowMessage(const AppMessage& message) = 0;
    // The window's contents were lost (exposed, resized) and must be shown again.
    virtual void OnRepaintRequest() = 0;
    // The game image moved or changed size within the window.
    virtual void OnViewportChanged() = 0;
};

enum class WindowResult {
    Ok,
    ColorDepthUnsuitable,  // windowed mode impossible: try fullscreen
    FullscreenRefused,     // try windowed
    Failed,                // see the error text
};

struct WindowParams {
    std::string title;  // UTF-8
    int width = 640;    // the game image; windowed, the client area matches it
    int height = 480;
    bool windowed = true;
    bool allowMaximize = false;
    int x = -1;  // window position; -1 lets the backend place the window
    int y = -1;
};

// Cursor kinds follow the widget host's numbering (0 arrow ... 11 and 12 none).
class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;

    virtual Clock& GetClock() = 0;
    // No window and no audio device: message boxes go to standard error.
    virtual bool IsHeadless() const = 0;

    // Replaces any existing window; the screen image exists afterwards.
    virtual WindowResult CreateWindow(const WindowParams& params, std::string* errorText) = 0;
    virtual void DestroyWindow() = 0;
    virtual void ShowWindow(bool activate) = 0;
    virtual void HideWindow() = 0;
    // Brings a minimised or hidden window back to the front.
    virtual void RestoreAndRaise() = 0;
    // The desktop area a window may use, in desktop coordinates.
    virtual Rect GetDesktopWorkArea() = 0;
    virtual Point GetWindowPosition() = 0;
    // Where the game image is shown, in window coordinates (scaled and
    // letterboxed in fullscreen); the widget manager maps the mouse through it.
    virtual Rect GetViewport() = 0;

    // Hands every pending window event to `sink`; never waits.
    virtual void PumpEvents(WindowEventSink& sink) = 0;

    // The image the widget tree draws into, the game's size. Owned by the backend.
    virtual MemoryImage* GetScreenImage() = 0;
    // Shows `frame` (the screen image, or a copy with the cursor drawn in).
    // `changed` holds the areas where it differs from the frame presented
    // before, which a backend may show alone; null: show all of it again
    // (the window lost its picture, or this is the first frame).
    virtual void Present(MemoryImage& frame, const std::vector<Rect>* changed) = 0;
    // Milliseconds per display refresh.
    virtual int GetRefreshIntervalMs() = 0;
    // The least time between two presents that a viewer can tell apart:
    // one display refresh for a window, 0 where nothing is shown.
    virtual int GetPresentPaceMs() = 0;

    virtual void SetSystemCursor(int kind) = 0;
    virtual void CaptureMouse(bool capture) = 0;
    // The mouse position in window coordinates; false when it is outside the
    // window's client area or another window covers it.
    virtual bool GetMouseInWindow(int* x, int* y) = 0;

    virtual void SetClipboardText(const std::string& utf8) = 0;
    virtual std::string GetClipboardText() = 0;

    // flags: MessageBoxFlags; returns the MessageBoxResult of the button chosen.
    virtual int ShowMessageBox(const std::string& text, const std::string& caption, int flags) = 0;
    virtual bool OpenUrl(const std::string& url) = 0;

    // The device the sound mixer plays through; may fail to open.
    virtual std::unique_ptr<AudioOutput> CreateAudioOutput() = 0;
};

// Message box flags and answers, with the values Windows programs use.
enum MessageBoxFlags {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNO = 0x4,
    MB_ICONERROR = 0x10,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
};
enum MessageBoxResult { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

}  // namespace Qorlu

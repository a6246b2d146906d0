// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A backend without a window or audio device, for tests and the simulator.
// It keeps the screen image, copies every presented frame so that it can be
// inspected, and delivers injected input through the same event pump a real
// window uses, so injected events travel the application's deferred queue.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/app_message.h"
#include "framework/app/platform_backend.h"

namespace Qorlu {

class HeadlessBackend : public PlatformBackend {
public:
    // Without a clock the backend runs on real time.
    explicit HeadlessBackend(std::unique_ptr<Clock> clock = nullptr);
    ~HeadlessBackend() override;

    // Delivered at the next PumpEvents, in order.
    void InjectMessage(const AppMessage& message);
    // Where the timer's mouse-in-window test finds the mouse.
    void SetMouseInWindow(bool inside, int x = 0, int y = 0);

    // The last presented frame (cursor included); null before the first.
    const MemoryImage* GetPresentedFrame() const { return presented.get(); }
    int GetPresentCount() const { return presentCount; }
    // The areas the last present was told had changed; null when it was to
    // show the whole frame.
    const std::vector<Rect>* GetLastPresentChanges() const { return lastWhole ? nullptr : &lastChanges; }
    int GetSystemCursor() const { return systemCursor; }
    bool IsMouseCaptured() const { return mouseCaptured; }
    bool IsWindowShown() const { return windowShown; }
    bool IsWindowed() const { return windowed; }
    int GetRestoreCount() const { return restoreCount; }
    // Every message box shown, as "caption: text".
    const std::vector<std::string>& GetMessageBoxes() const { return messageBoxes; }
    // Every URL the application asked the desktop to open.
    const std::vector<std::string>& GetOpenedUrls() const { return openedUrls; }

    // The desktop the window would live on; large enough for windowed mode.
    Rect desktop{0, 0, 1920, 1080};
    // Where a window of another size shows the game, scaled; empty: the
    // window is the game's own size.
    Rect scaledViewport;

    Clock& GetClock() override { return *clock; }
    bool IsHeadless() const override { return true; }
    WindowResult CreateWindow(const WindowParams& params, std::string* errorText) override;
    void DestroyWindow() override;
    void ShowWindow(bool activate) override;
    void HideWindow() override;
    void RestoreAndRaise() override;
    Rect GetDesktopWorkArea() override { return desktop; }
    Point GetWindowPosition() override { return position; }
    Rect GetViewport() override;
    void PumpEvents(WindowEventSink& sink) override;
    MemoryImage* GetScreenImage() override { return screen.get(); }
    void Present(MemoryImage& frame, const std::vector<Rect>* changed) override;
    int GetRefreshIntervalMs() override { return 16; }
    // Tests and the simulator decide themselves when frames are drawn.
    int GetPresentPaceMs() override { return 0; }
    void SetSystemCursor(int kind) override { systemCursor = kind; }
    void CaptureMouse(bool capture) override { mouseCaptured = capture; }
    bool GetMouseInWindow(int* x, int* y) override;
    void SetClipboardText(const std::string& utf8) override { clipboard = utf8; }
    std::string GetClipboardText() override { return clipboard; }
    int ShowMessageBox(const std::string& text, const std::string& caption, int flags) override;
    bool OpenUrl(const std::string& url) override;
    std::unique_ptr<AudioOutput> CreateAudioOutput() override;

private:
    std::unique_ptr<Clock> clock;
    std::unique_ptr<MemoryImage> screen;
    std::unique_ptr<MemoryImage> presented;
    std::deque<AppMessage> injected;
    std::vector<std::string> messageBoxes;
    std::vector<std::string> openedUrls;
    std::string clipboard;
    Point position;
    Point mouse;
    bool mouseInside = false;
    bool mouseCaptured = false;
    bool windowShown = false;
    bool windowed = true;
    int presentCount = 0;
    std::vector<Rect> lastChanges;
    bool lastWhole = true;
    int systemCursor = 0;
    int restoreCount = 0;
};

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop backend: an SDL2 window whose renderer shows the game image
// through a streaming texture, scaled and letterboxed to the window
// (fullscreen takes the desktop as it is, never changing its video mode).
// Where the only renderer is a software one (OpenGL drawn by the processor,
// as on a machine without a graphics driver), the image goes instead
// straight into the window's own pixels, scaled here, and only the parts
// that changed.

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app/platform_backend.h"
#include "framework/platform/frame_scaler.h"
#include "framework/platform/sdl_clock.h"

namespace Qorlu {

class SdlBackend : public PlatformBackend {
public:
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    Clock& GetClock() override { return clock; }
    bool IsHeadless() const override { return false; }
    WindowResult CreateWindow(const WindowParams& params, std::string* errorText) override;
    void DestroyWindow() override;
    void ShowWindow(bool activate) override;
    void HideWindow() override;
    void RestoreAndRaise() override;
    Rect GetDesktopWorkArea() override;
    Point GetWindowPosition() override;
    Rect GetViewport() override;
    void PumpEvents(WindowEventSink& sink) override;
    MemoryImage* GetScreenImage() override { return screen.get(); }
    void Present(MemoryImage& frame, const std::vector<Rect>* changed) override;
    int GetRefreshIntervalMs() override;
    int GetPresentPaceMs() override { return GetRefreshIntervalMs(); }
    void SetSystemCursor(int kind) override;
    void CaptureMouse(bool capture) override;
    bool GetMouseInWindow(int* x, int* y) override;
    void SetClipboardText(const std::string& utf8) override;
    std::string GetClipboardText() override;
    int ShowMessageBox(const std::string& text, const std::string& caption, int flags) override;
    // Only web and mail addresses: anything else could make the desktop run a program.
    bool OpenUrl(const std::string& url) override;
    std::unique_ptr<AudioOutput> CreateAudioOutput() override;

private:
    bool EnsureVideo(std::string* errorText);
    bool CreateRenderer(std::string* errorText);
    bool CreateTexture(std::string* errorText);
    void PresentThroughRenderer(MemoryImage& frame, const std::vector<Rect>* changed);
    void PresentToSurface(MemoryImage& frame, const std::vector<Rect>* changed);
    // The letterbox of a gameW x gameH image inside an areaW x areaH area.
    Rect Letterbox(int areaW, int areaH) const;
    void TranslateEvent(const SDL_Event& event, WindowEventSink& sink);
    // Puts the window where it was asked to be, once the window manager has
    // framed it (see pendingPosition).
    void SettlePosition(WindowEventSink& sink);

    SdlClock clock;
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool textureFilled = false;  // the texture holds the last presented frame
    // No renderer: the window's own pixels (see the top of this file).
    bool drawsToSurface = false;
    // The window's pixels hold the last presented frame, in this surface.
    SDL_Surface* filledSurface = nullptr;
    int filledWidth = 0;
    int filledHeight = 0;
    FrameScaler scaler;
    // The scaled frame, where the window's pixels are not 32-bit RGB.
    std::vector<uint32_t> staging;
    std::vector<SDL_Rect> surfaceRects;
    std::unique_ptr<MemoryImage> screen;
    SDL_Cursor* cursors[13] = {};
    int currentCursor = -1;
    int gameWidth = 0;
    int gameHeight = 0;
    int lastMouseX = 0;
    int lastMouseY = 0;
    // A window manager frames a window placed before it was shown as if the
    // position were the frame's, so the window itself lands lower and to
    // the right by its decorations, and each start would creep further. The
    // asked-for position is applied again once the frame's size is known.
    bool positionPending = false;
    Point askedPosition;
    uint32_t pendingSinceMs = 0;
};

}  // namespace Qorlu

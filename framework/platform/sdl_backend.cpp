// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/platform/sdl_backend.h"

#include <SDL2/SDL_opengl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "framework/app/app_message.h"
#include "framework/graphics/memory_image.h"
#include "framework/platform/sdl_audio_output.h"
#include "framework/platform/sdl_keys.h"

namespace Qorlu {

namespace {

// System cursor per kind; -1 hides the cursor. There is no closed-hand
// cursor on every desktop, so dragging shows the four-way arrow.
constexpr int CursorShapes[13] = {
    SDL_SYSTEM_CURSOR_ARROW,
    SDL_SYSTEM_CURSOR_HAND,
    SDL_SYSTEM_CURSOR_SIZEALL,
    SDL_SYSTEM_CURSOR_IBEAM,
    SDL_SYSTEM_CURSOR_NO,
    SDL_SYSTEM_CURSOR_SIZEALL,
    SDL_SYSTEM_CURSOR_SIZENESW,
    SDL_SYSTEM_CURSOR_SIZENS,
    SDL_SYSTEM_CURSOR_SIZENWSE,
    SDL_SYSTEM_CURSOR_SIZEWE,
    SDL_SYSTEM_CURSOR_WAIT,
    -1,
    -1,
};

// Any other button, side buttons included, counts as the left one.
MouseButton ToButton(Uint8 button) {
    if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
    if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
    return MouseButton::Left;
}

// Case-insensitive only on the text's side: `prefix` must be written in lower case.
bool StartsWith(const std::string& text, const char* prefix) {
    size_t n = std::strlen(prefix);
    if (text.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// UTF-8 text to UTF-16 units, as a Windows window receives typed characters.
void PostTypedText(const char* utf8, WindowEventSink& sink) {
    // Bytes that cannot start a sequence are skipped one at a time. A bad continuation drops the
    // sequence begun so far and leaves `s` on the offending byte, which is read next as a new lead
    // byte. The terminating NUL fails the continuation test, so decoding never runs past the end.
    const auto* s = reinterpret_cast<const unsigned char*>(utf8);
    while (*s) {
        uint32_t cp = 0;
        int extra = 0;
        if (*s < 0x80) {
            cp = *s;
        } else if ((*s & 0xE0) == 0xC0) {
            cp = *s & 0x1F;
            extra = 1;
        } else if ((*s & 0xF0) == 0xE0) {
            cp = *s & 0x0F;
            extra = 2;
        } else if ((*s & 0xF8) == 0xF0) {
            cp = *s & 0x07;
            extra = 3;
        } else {
            ++s;
            continue;
        }
        ++s;
        bool ok = true;
        for (int i = 0; i < extra; ++i, ++s) {
            if ((*s & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (*s & 0x3F);
        }
        if (!ok) continue;
        // Worked: U+1F600 less 0x10000 is 0xF600; 0xF600 >> 10 is 0x3D, giving 0xD83D, and 0xF600
        // & 0x3FF is 0x200, giving 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            sink.OnWindowMessage(AppMessage::Char(int(0xD800 + (cp >> 10))));
            sink.OnWindowMessage(AppMessage::Char(int(0xDC00 + (cp & 0x3FF))));
        } else {
            sink.OnWindowMessage(AppMessage::Char(int(cp)));
        }
    }
}

// Whether the renderer's drawing is done by the processor: SDL's own
// software renderer, or OpenGL by Mesa's llvmpipe or softpipe, which
// upload, filter and push the whole window on every present.
bool DrawnByProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    // Any query that fails counts as not drawn by the processor, so the renderer is kept.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    if ((info.flags & SDL_RENDERER_SOFTWARE) || std::strcmp(info.name, "software") == 0) return true;
    // glGetString can only be asked of a current OpenGL context, and only an OpenGL renderer has
    // one here.
    if (!StartsWith(info.name, "opengl") || !SDL_GL_GetCurrentContext()) return false;
    using GetStringFunction = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetStringFunction>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    if (!name) return false;
    std::string lower(reinterpret_cast<const char*>(name));
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : {"llvmpipe", "softpipe", "software"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

bool IsRgb32(const SDL_PixelFormat& format) {
    // The alpha mask is not checked: with red, green and blue where ARGB8888 has them, the frame's
    // pixels can be written as they are.
    return format.BytesPerPixel == 4 && format.Rmask == 0xFF0000u && format.Gmask == 0xFF00u && format.Bmask == 0xFFu;
}

}  // namespace

SdlBackend::SdlBackend() = default;

// The window goes first, then the cached cursors, and the video subsystem last, after everything
// made through it.
SdlBackend::~SdlBackend() {
    DestroyWindow();
    for (SDL_Cursor*& cursor : cursors) {
        if (cursor) SDL_FreeCursor(cursor);
        cursor = nullptr;
    }
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlBackend::EnsureVideo(std::string* errorText) {
    if (videoStarted) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (errorText) *errorText = SDL_GetError();
        return false;
    }
    // Set before any window or renderer exists, so every one made later uses them.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The window's own pixels are the X server's shared memory, not yet
    // another OpenGL texture (SDL's default), when they are used at all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    videoStarted = true;
    return true;
}

WindowResult SdlBackend::CreateWindow(const WindowParams& params, std::string* errorText) {
    if (!EnsureVideo(errorText)) return WindowResult::Failed;
    gameWidth = params.width;
    gameHeight = params.height;

    // An existing window is reused; title, size and mode are applied again below on every call.
    if (!window) {
        // Always resizable by its edges: the picture keeps its logical size
        // and is scaled and letterboxed into whatever size the window takes.
        // Maximising it is the application's business (it goes full screen).
        Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
        window = SDL_CreateWindow(params.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, params.width,
                                  params.height, flags);
        if (!window) {
            *errorText = SDL_GetError();
            return WindowResult::Failed;
        }
        // The window may shrink to half the game's size in each direction.
        SDL_SetWindowMinimumSize(window, params.width / 2, params.height / 2);
        if (!CreateRenderer(errorText)) {
            DestroyWindow();
            return WindowResult::Failed;
        }
    }
    SDL_SetWindowTitle(window, params.title.c_str());
    if (params.windowed) {
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, params.width, params.height);
        // -1, -1 leaves the window centred. Otherwise the asked position is kept, because a window
        // manager adding a frame may move the window; SettlePosition puts it back.
        if (params.x != -1 || params.y != -1) {
            SDL_SetWindowPosition(window, params.x, params.y);
            askedPosition = Point(params.x, params.y);
            positionPending = true;
            pendingSinceMs = SDL_GetTicks();
        }
    } else {
        positionPending = false;
        // Full screen uses the desktop's own mode, and the picture is letterboxed into it.
        if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            *errorText = SDL_GetError();
            return WindowResult::FullscreenRefused;
        }
    }

    // The texture has the game's size, so a new size drops it; clearing filledSurface makes the
    // next surface present redraw everything.
    if (!screen || screen->width != params.width || screen->height != params.height) {
        screen = std::make_unique<MemoryImage>();
        screen->Create(params.width, params.height);
        screen->Clear();
        if (texture) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
        filledSurface = nullptr;
    }
    // Only the renderer path needs a texture.
    if (!drawsToSurface && !texture && !CreateTexture(errorText)) {
        DestroyWindow();
        return WindowResult::Failed;
    }
    return WindowResult::Ok;
}

// Tried in turn: with vsync, any renderer, then SDL's software renderer.
bool SdlBackend::CreateRenderer(std::string* errorText) {
    // Presents wait for the display's refresh where the renderer can:
    // a frame the display never shows is work for nothing.
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        *errorText = SDL_GetError();
        return false;
    }
    // The processor would redo the whole window for every frame; the
    // window's own pixels let a present redo just what changed. Without a
    // real renderer there is no refresh to wait for either way, and the
    // application paces its presents itself.
    if (DrawnByProcessor(renderer) && SDL_GetWindowSurface(window)) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        drawsToSurface = true;
    }
    return true;
}

// Streaming ARGB8888 of the game's size; textureFilled is cleared so the first present uploads the
// whole frame.
bool SdlBackend::CreateTexture(std::string* errorText) {
    textureFilled = false;
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, gameWidth, gameHeight);
    if (!texture && errorText) *errorText = SDL_GetError();
    return texture != nullptr;
}

// Texture, renderer, then window: each before what it was made from. drawsToSurface is reset so a
// new window decides its path again.
void SdlBackend::DestroyWindow() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    texture = nullptr;
    renderer = nullptr;
    window = nullptr;
    drawsToSurface = false;
    filledSurface = nullptr;
}

void SdlBackend::ShowWindow(bool activate) {
    if (!window) return;
    // The wait for a window frame counts from when the window is shown.
    pendingSinceMs = SDL_GetTicks();
    SDL_ShowWindow(window);
    if (activate) SDL_RaiseWindow(window);
}

void SdlBackend::HideWindow() {
    if (window) SDL_HideWindow(window);
}

void SdlBackend::RestoreAndRaise() {
    if (!window) return;
    SDL_ShowWindow(window);
    SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
}

Rect SdlBackend::GetDesktopWorkArea() {
    SDL_Rect r;
    if (!EnsureVideo(nullptr)) return Rect(0, 0, 0, 0);
    // A failed display lookup (-1) falls back to the first display.
    int display = window ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
    if (SDL_GetDisplayUsableBounds(display, &r) != 0) return Rect(0, 0, 0, 0);
    return Rect(r.x, r.y, r.w, r.h);
}

Point SdlBackend::GetWindowPosition() {
    int x = 0;
    int y = 0;
    if (window) SDL_GetWindowPosition(window, &x, &y);
    return Point(x, y);
}

// Worked: a 640x480 game in 1920x1080 gives h = 1920 * 480 / 640 = 1440, too tall, so h = 1080 and
// w = 1080 * 640 / 480 = 1440, centred at (240, 0). The 64-bit products keep large sizes from
// overflowing. Any size of zero or less gives the game's own rect at the origin.
Rect SdlBackend::Letterbox(int areaW, int areaH) const {
    if (gameWidth <= 0 || gameHeight <= 0 || areaW <= 0 || areaH <= 0) return Rect(0, 0, gameWidth, gameHeight);
    // The larger scale that still shows the whole image, keeping its shape.
    int w = areaW;
    int h = int(int64_t(areaW) * gameHeight / gameWidth);
    if (h > areaH) {
        h = areaH;
        w = int(int64_t(areaH) * gameWidth / gameHeight);
    }
    return Rect((areaW - w) / 2, (areaH - h) / 2, w, h);
}

Rect SdlBackend::GetViewport() {
    int w = gameWidth;
    int h = gameHeight;
    if (window) SDL_GetWindowSize(window, &w, &h);
    return Letterbox(w, h);
}

void SdlBackend::PumpEvents(WindowEventSink& sink) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) TranslateEvent(event, sink);
    // Checked after the events, which may have just shown or framed the window.
    if (positionPending) SettlePosition(sink);
}

void SdlBackend::SettlePosition(WindowEventSink& sink) {
    // Without a window manager there is no frame and nothing to mend; give
    // up waiting for one after a while.
    constexpr uint32_t FrameWaitMs = 3000;
    int top = 0, left = 0, bottom = 0, right = 0;
    // Framed means shown, with a top or left border reported.
    const bool framed = window && (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) &&
                        SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && (top > 0 || left > 0);
    if (framed) {
        int x = 0, y = 0;
        SDL_GetWindowPosition(window, &x, &y);
        if (x != askedPosition.x || y != askedPosition.y) {
            SDL_SetWindowPosition(window, askedPosition.x, askedPosition.y);
            // SDL reports no move to where it believes the window already
            // is; the application must still learn where it stands now.
            sink.OnWindowMessage(AppMessage::Move(askedPosition.x, askedPosition.y));
        }
        positionPending = false;
    } else if (!window || SDL_GetTicks() - pendingSinceMs > FrameWaitMs) {
        positionPending = false;
    }
}

void SdlBackend::TranslateEvent(const SDL_Event& event, WindowEventSink& sink) {
    switch (event.type) {
        case SDL_QUIT: sink.OnWindowMessage(AppMessage::Close()); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE: sink.OnWindowMessage(AppMessage::Close()); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: sink.OnWindowMessage(AppMessage::Activate(true)); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: sink.OnWindowMessage(AppMessage::Activate(false)); break;
                case SDL_WINDOWEVENT_MINIMIZED: sink.OnWindowMessage(AppMessage::Size(SizeRequest::Minimize)); break;
                case SDL_WINDOWEVENT_MAXIMIZED: sink.OnWindowMessage(AppMessage::Size(SizeRequest::Maximize)); break;
                case SDL_WINDOWEVENT_RESTORED: sink.OnWindowMessage(AppMessage::Size(SizeRequest::Restore)); break;
                case SDL_WINDOWEVENT_MOVED:
                    sink.OnWindowMessage(AppMessage::Move(event.window.data1, event.window.data2));
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // The window surface may be replaced after a resize, so the next surface
                    // present draws everything.
                    filledSurface = nullptr;
                    sink.OnViewportChanged();
                    break;
                case SDL_WINDOWEVENT_EXPOSED: sink.OnRepaintRequest(); break;
                default: break;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Keys SdlKeyToKeyCode does not map send no key message. Printable characters arrive
            // through SDL_TEXTINPUT; on a key down a second Char message follows only when
            // SdlKeyToControlChar returns nonzero.
            int code = SdlKeyToKeyCode(event.key.keysym);
            bool down = event.type == SDL_KEYDOWN;
            if (code) sink.OnWindowMessage(down ? AppMessage::KeyDown(code) : AppMessage::KeyUp(code));
            if (down)
                if (int ch = SdlKeyToControlChar(event.key.keysym)) sink.OnWindowMessage(AppMessage::Char(ch));
            break;
        }
        case SDL_TEXTINPUT: PostTypedText(event.text.text, sink); break;
        case SDL_MOUSEMOTION:
            lastMouseX = event.motion.x;
            lastMouseY = event.motion.y;
            sink.OnWindowMessage(AppMessage::MouseMove(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            lastMouseX = event.button.x;
            lastMouseY = event.button.y;
            // Only a count of exactly two clicks is flagged as a double click.
            sink.OnWindowMessage(AppMessage::MouseDown(event.button.x, event.button.y, ToButton(event.button.button),
                                                       event.button.clicks == 2));
            break;
        case SDL_MOUSEBUTTONUP:
            lastMouseX = event.button.x;
            lastMouseY = event.button.y;
            sink.OnWindowMessage(AppMessage::MouseUp(event.button.x, event.button.y, ToButton(event.button.button)));
            break;
        case SDL_MOUSEWHEEL: {
            // Flipped wheels are negated so a notch keeps its direction; each notch is sent as 120
            // at the last known mouse position.
            int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            if (notches != 0) sink.OnWindowMessage(AppMessage::Wheel(lastMouseX, lastMouseY, notches * 120));
            break;
        }
        case SDL_RENDER_DEVICE_RESET:
            // Textures are gone with the device; the next present needs a new one.
            texture = nullptr;
            if (renderer) CreateTexture(nullptr);
            sink.OnWindowMessage(AppMessage::DisplayChange());
            sink.OnRepaintRequest();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_DISPLAYEVENT: sink.OnWindowMessage(AppMessage::DisplayChange()); break;
        default: break;
    }
}

void SdlBackend::Present(MemoryImage& frame, const std::vector<Rect>* changed) {
    // Frames of another size than the game, or without pixels, are ignored.
    if (!window || !frame.GetBits() || frame.width != gameWidth || frame.height != gameHeight) return;
    if (drawsToSurface)
        PresentToSurface(frame, changed);
    else
        PresentThroughRenderer(frame, changed);
}

void SdlBackend::PresentThroughRenderer(MemoryImage& frame, const std::vector<Rect>* changed) {
    if (!renderer || !texture) return;
    const uint32_t* bits = frame.GetBits();
    const int pitch = frame.width * 4;
    // Changed areas are uploaded only once the texture holds a whole frame; before that, or with
    // no list, the whole frame goes up.
    if (changed && textureFilled) {
        for (const Rect& r : *changed) {
            const SDL_Rect area{r.x, r.y, r.width, r.height};
            // The source pointer starts at the area's top-left pixel; the pitch stays a whole
            // frame row in bytes.
            SDL_UpdateTexture(texture, &area, bits + size_t(r.y) * size_t(frame.width) + size_t(r.x), pitch);
        }
    } else {
        SDL_UpdateTexture(texture, nullptr, bits, pitch);
    }
    textureFilled = true;
    int outW = 0;
    int outH = 0;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    Rect box = Letterbox(outW, outH);
    SDL_Rect dest{box.x, box.y, box.width, box.height};
    // Clearing to black paints the bars around the letterbox before the picture is stretched into
    // it.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &dest);
    SDL_RenderPresent(renderer);
}

void SdlBackend::PresentToSurface(MemoryImage& frame, const std::vector<Rect>* changed) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || !surface->pixels || surface->w <= 0 || surface->h <= 0) return;
    const Rect box = Letterbox(surface->w, surface->h);
    // A new box size rebuilds the scaler tables, and the whole surface is redrawn with them.
    if (!scaler.Matches(gameWidth, gameHeight, box.width, box.height)) {
        scaler.SetSizes(gameWidth, gameHeight, box.width, box.height);
        filledSurface = nullptr;
    }
    // A new or resized surface holds nothing of the frames before.
    const bool whole = !changed || surface != filledSurface || surface->w != filledWidth || surface->h != filledHeight;
    // A surface that needs a lock and cannot get one skips this present.
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    // Scaled straight into the window's pixels where they are 32-bit RGB,
    // as X servers keep them; otherwise through a copy, converted after.
    const bool direct = IsRgb32(*surface->format);
    uint32_t* target = static_cast<uint32_t*>(surface->pixels);
    int targetPitch = surface->pitch / 4;
    if (!direct) {
        // The copy has the surface's size, so the same rects address it and the window.
        staging.resize(size_t(surface->w) * size_t(surface->h));
        target = staging.data();
        targetPitch = surface->w;
    }
    uint32_t* boxPixels = target + size_t(box.y) * size_t(targetPitch) + size_t(box.x);
    surfaceRects.clear();
    if (whole) {
        // Opaque black fills the bars, then the whole box is scaled and the whole window updated.
        for (int y = 0; y < surface->h; ++y)
            std::fill_n(target + size_t(y) * size_t(targetPitch), surface->w, 0xFF000000u);
        scaler.Scale(frame.GetBits(), gameWidth, Rect(0, 0, box.width, box.height), boxPixels, targetPitch);
        surfaceRects.push_back(SDL_Rect{0, 0, surface->w, surface->h});
    } else {
        for (const Rect& area : *changed) {
            // Each changed frame area becomes the box pixels it reaches, offset by the box's
            // position in the window.
            const Rect part = scaler.Reach(area);
            if (part.IsEmpty()) continue;
            scaler.Scale(frame.GetBits(), gameWidth, part, boxPixels, targetPitch);
            surfaceRects.push_back(SDL_Rect{box.x + part.x, box.y + part.y, part.width, part.height});
        }
    }
    // Only the touched rects are converted into the window's format.
    if (!direct)
        for (const SDL_Rect& r : surfaceRects)
            SDL_ConvertPixels(r.w, r.h, SDL_PIXELFORMAT_ARGB8888,
                              staging.data() + size_t(r.y) * size_t(targetPitch) + size_t(r.x), targetPitch * 4,
                              surface->format->format,
                              static_cast<uint8_t*>(surface->pixels) + size_t(r.y) * size_t(surface->pitch) +
                                  size_t(r.x) * surface->format->BytesPerPixel,
                              surface->pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (!surfaceRects.empty()) SDL_UpdateWindowSurfaceRects(window, surfaceRects.data(), int(surfaceRects.size()));
    // Remembered so the next present can tell whether this surface still holds this frame.
    filledSurface = surface;
    filledWidth = surface->w;
    filledHeight = surface->h;
}

int SdlBackend::GetRefreshIntervalMs() {
    SDL_DisplayMode mode;
    int display = window ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
    // Worked: 60 Hz gives 16 ms and 144 Hz 6 ms; rates above 1000 Hz still give 1. An unknown rate
    // gives 16.
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return std::max(1, 1000 / mode.refresh_rate);
    return 16;
}

void SdlBackend::SetSystemCursor(int kind) {
    // Kinds outside the table show the arrow; nothing changes for the same kind or before video
    // has started.
    if (kind < 0 || kind >= 13) kind = 0;
    if (kind == currentCursor || !videoStarted) return;
    currentCursor = kind;
    int shape = CursorShapes[kind];
    // Hidden kinds only hide the cursor, and the next visible kind shows it again.
    if (shape < 0) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    // System cursors are made once per kind, cached, and freed in the destructor.
    if (!cursors[kind]) cursors[kind] = SDL_CreateSystemCursor(static_cast<SDL_SystemCursor>(shape));
    if (cursors[kind]) SDL_SetCursor(cursors[kind]);
    SDL_ShowCursor(SDL_ENABLE);
}

void SdlBackend::CaptureMouse(bool capture) {
    if (window) SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE);
}

bool SdlBackend::GetMouseInWindow(int* x, int* y) {
    // Only while this window has the mouse focus; the position is then checked against the
    // window's size.
    if (!window || SDL_GetMouseFocus() != window) return false;
    SDL_GetMouseState(x, y);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return *x >= 0 && *y >= 0 && *x < w && *y < h;
}

void SdlBackend::SetClipboardText(const std::string& utf8) {
    // Before video has started the clipboard is not touched.
    if (videoStarted) SDL_SetClipboardText(utf8.c_str());
}

std::string SdlBackend::GetClipboardText() {
    if (!videoStarted || !SDL_HasClipboardText()) return {};
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    // The string came from SDL and is released with SDL_free.
    SDL_free(text);
    return result;
}

int SdlBackend::ShowMessageBox(const std::string& text, const std::string& caption, int flags) {
    Uint32 kind = SDL_MESSAGEBOX_INFORMATION;
    // Bits 0xF0 of flags choose the icon, the low four bits the buttons.
    if ((flags & 0xF0) == MB_ICONERROR)
        kind = SDL_MESSAGEBOX_ERROR;
    else if ((flags & 0xF0) == MB_ICONWARNING)
        kind = SDL_MESSAGEBOX_WARNING;

    SDL_MessageBoxButtonData buttons[2];
    int count = 1;
    int type = flags & 0xF;
    // Return picks the first button and Escape the second; a single OK button takes both keys.
    if (type == MB_YESNO) {
        buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"};
        buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDNO, "No"};
        count = 2;
    } else if (type == MB_OKCANCEL) {
        buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDOK, "OK"};
        buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDCANCEL, "Cancel"};
        count = 2;
    } else {
        buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDOK, "OK"};
    }
    // Errors also go to standard error, where a launcher or terminal keeps
    // them after the box is gone; without a desktop every message does.
    const bool error = kind == SDL_MESSAGEBOX_ERROR;
    if (error) std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    SDL_MessageBoxData data{kind, window, caption.c_str(), text.c_str(), count, buttons, nullptr};
    int chosen = buttons[0].buttonid;
    // If no box can be shown, the first button is the answer and the text goes to standard error,
    // unless an error already did.
    if (SDL_ShowMessageBox(&data, &chosen) != 0) {
        if (!error) std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        return buttons[0].buttonid;
    }
    return chosen;
}

bool SdlBackend::OpenUrl(const std::string& url) {
    // Only web and mail links are opened, their scheme matched in any case; anything else returns
    // false without calling SDL.
    if (!StartsWith(url, "http://") && !StartsWith(url, "https://") && !StartsWith(url, "mailto:")) return false;
    return SDL_OpenURL(url.c_str()) == 0;
}

std::unique_ptr<AudioOutput> SdlBackend::CreateAudioOutput() { return std::make_unique<SdlAudioOutput>(); }

}  // namespace Qorlu

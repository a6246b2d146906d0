// SPDX-License-Identifier: GPL-3.0-or-later
// Window events, focus, screen modes, the cursor and the clipboard.

#include <cctype>

#include "framework/app/app_base.h"
#include "framework/app/app_paths.h"
#include "framework/app/clock.h"
#include "framework/app/key_codes.h"
#include "framework/graphics/memory_image.h"
#include "framework/sound/music_interface.h"
#include "framework/sound/sound_manager.h"
#include "framework/util/codepage.h"
#include "framework/widgets/widget_manager.h"

namespace Qorlu {

// --- The window procedure: what arrives is queued, never acted on directly. ---

void AppBase::OnWindowMessage(const AppMessage& incoming) {
    // Messages are dropped while a system popup is open, or when the diagnostics key handler takes
    // them.
    if (systemPopupDepth > 0 || HandleDiagnosticKey(incoming)) return;
    const AppMessage message = input.WithModifiers(incoming);
    // From the moment a close is asked for, a later start must not be handed
    // over to this game: it may be gone before the start's notify is read.
    if (message.kind == AppMessageKind::Close && instanceLock) instanceLock->StopListening();

    // OnRawKeyDown may take a key before it is queued. For Alt+F4, the key goes in first and a
    // Close follows it, so everything after that is refused by the queue.
    if (message.kind == AppMessageKind::KeyDown) {
        if (OnRawKeyDown(message.key, message.ctrl, message.alt)) return;
        if (message.alt && message.key == KEYCODE_F4) {
            if (instanceLock) instanceLock->StopListening();
            messageQueue.Push(message);
            messageQueue.Push(AppMessage::Close());
            return;
        }
    } else if (message.kind == AppMessageKind::Char) {
        // Alt with Return, 'r' or 'R' as a character is swallowed. Alt+Enter switches modes
        // through its KeyDown instead.
        if (message.alt && IsAltKeyReserved(message.key)) return;
    }
    // The queue may refuse the message, e.g. behind a waiting Close; the result is not checked.
    messageQueue.Push(message);
}

bool AppBase::IsAltKeyReserved(int ch) { return ch == '\r' || ch == 'r' || ch == 'R'; }

// The next present sends the whole picture, not only the changed areas.
void AppBase::OnRepaintRequest() {
    presentWhole = true;
    if (initialized) RepaintNow(nullptr);
}

// The mouse is remapped to the new viewport, and every widget is marked dirty so the next draw
// repaints them.
void AppBase::OnViewportChanged() {
    ApplyMouseMapping();
    widgetManager->InvalidateAll();
    hasPendingDraw = true;
}

void AppBase::ApplyMouseMapping() {
    if (platform) widgetManager->SetMouseMapping(platform->GetViewport(), Rect(0, 0, width, height));
}

void AppBase::PumpSystemMessages() {
    if (platform) platform->PumpEvents(*this);
    uint64_t now = GetClock().NowMs();
    // A Timer is made at most once per frameTime ms, with a floor of 1 ms; frameTime 10 gives
    // about 100 a second. It passes through the queue, which drops it when a Timer is already
    // last.
    if (now - lastTimerTick >= uint64_t(std::max(frameTime, 1))) {
        lastTimerTick = now;
        OnWindowMessage(AppMessage::Timer());
    }
    if (instanceLock && !shutdown) instanceLock->Poll([this](int code, int data) { OnInstanceNotify(code, data); });
}

// --- Handling one queued message ---------------------------------------------

void AppBase::HandleDeferredMessage(const AppMessage& m, bool inGameSpace) {
    // Any positioned message moves the game mouse, and the cursor is told only of a real move. It
    // also marks the mouse as inside directly, without recording that for the demo.
    if (WindowInput::IsInput(m.kind)) pacer.NoteInput(GetClock().NowMs());
    if (WindowInput::HasPosition(m.kind)) {
        const Point before = input.GameMouse();
        const Point now = input.MoveMouse(m, inGameSpace);
        if (!(now == before)) cursors.MouseMoved();
        if (!mouseInWindow) {
            mouseInWindow = true;
            cursors.SetMouseInWindow(true);
        }
    }

    switch (m.kind) {
        case AppMessageKind::KeyDown:
            // Alt+Enter toggles the mode only when neither mode was refused, and held keys are
            // forgotten after the switch. Ctrl+Alt+D toggles the debug keys, and while they are
            // on, OnDebugKey may take a key before normal delivery.
            if (m.key == KEYCODE_RETURN && m.alt && !windowedRefused && !fullscreenRefused) {
                SwitchScreenMode(!isWindowed);
                input.ForgetKeys();
            } else if (m.key == 'D' && m.ctrl && m.alt) {
                debugKeysEnabled = !debugKeysEnabled;
            } else if (!(debugKeysEnabled && OnDebugKey(m.key))) {
                input.Deliver(m, platform.get());
            }
            break;
        case AppMessageKind::KeyUp:
        case AppMessageKind::Char:
        case AppMessageKind::MouseMove:
        case AppMessageKind::MouseDown:
        case AppMessageKind::MouseUp:
        case AppMessageKind::MouseWheel: input.Deliver(m, platform.get()); break;
        // Each tick advances any pending URL opening and polls whether the mouse is still over the
        // window.
        case AppMessageKind::Timer: {
            TellUrlVerdict(urlOpening.Tick(GetClock().NowMs(), active));
            int x = 0;
            int y = 0;
            bool inside = platform && platform->GetMouseInWindow(&x, &y);
            if (inside != mouseInWindow) ChangeMouseInWindow(inside);
            break;
        }
        case AppMessageKind::Activate:
            active = m.active;
            UpdateFocus();
            // Only fullscreen repaints everything on regaining activation.
            if (active && !isWindowed) widgetManager->InvalidateAll();
            if (!active) TellUrlVerdict(urlOpening.WindowDeactivated());
            break;
        case AppMessageKind::Size: {
            // Only Minimize counts as minimized; Restore and Maximize both clear it. Volumes
            // change only on a real change of state, and Maximize in windowed mode switches to
            // fullscreen.
            bool nowMinimized = m.size == SizeRequest::Minimize;
            if (nowMinimized != minimized) {
                minimized = nowMinimized;
                if (minimized) {
                    volumes.WindowAway();
                } else {
                    volumes.WindowBack();
                    widgetManager->InvalidateAll();
                }
            }
            UpdateFocus();
            if (m.size == SizeRequest::Maximize && isWindowed) SwitchScreenMode(false);
            break;
        }
        case AppMessageKind::Move:
            // The position is kept only while windowed and not minimized. CreateMainWindow later
            // places the window there.
            if (isWindowed && !minimized) {
                preferredX = m.x;
                preferredY = m.y;
            }
            break;
        case AppMessageKind::DisplayChange:
            widgetManager->SysColorsChangedTree();
            widgetManager->InvalidateAll();
            break;
        case AppMessageKind::Close:
            // If ConfirmClose declines, listening for other starts resumes, undoing the
            // StopListening done when the Close arrived.
            if (ConfirmClose()) {
                userClosedWindow = true;
                Shutdown();
            } else if (instanceLock) {
                instanceLock->Listen();  // the player stays
            }
            break;
    }
}

// The change is recorded for the demo before it is applied, and leaving the window tells the
// widgets the mouse exited.
void AppBase::ChangeMouseInWindow(bool inside) {
    demo.RecordMouseInside(inside, uint32_t(updateCount));
    mouseInWindow = inside;
    if (!inside) widgetManager->OnMouseExit();
    cursors.SetMouseInWindow(inside);
}

// Focus means active and not minimized, and work is done only when that changes. Losing focus also
// releases held mouse buttons.
void AppBase::UpdateFocus() {
    bool focus = active && !minimized;
    if (focus == hasFocus) return;
    hasFocus = focus;
    if (focus) {
        volumes.WindowBack();
        widgetManager->OnAppFocusGained();
        OnAppFocusGained();
    } else {
        volumes.WindowAway();
        widgetManager->OnAppFocusLost();
        OnAppFocusLost();
        input.ReleaseButtons(platform.get());
    }
}

// --- Window and screen mode --------------------------------------------------

void AppBase::CreateMainWindow() {
    OnBeforeDisplayInit();
    WindowParams params;
    params.title = WideToUtf8(title);
    params.width = width;
    params.height = height;
    params.allowMaximize = allowMaximize;
    // Each retry flips the mode and sets a refused flag that nothing clears, so at most two
    // attempts are made. Windowed with an unsuitable colour depth tries fullscreen, and fullscreen
    // refused tries windowed. A second failure, or any other error, is fatal.
    for (;;) {
        params.windowed = isWindowed;
        if (isWindowed) {
            Point at = PlaceWindow(platform->GetDesktopWorkArea(), width, height, preferredX, preferredY);
            params.x = at.x;
            params.y = at.y;
        }
        std::string error;
        WindowResult result = platform->CreateWindow(params, &error);
        if (result == WindowResult::Ok) break;
        if (result == WindowResult::ColorDepthUnsuitable && isWindowed) {
            if (fullscreenRefused) {
                ShowFatalError(GetString("PLEASE_SET_COLOR_DEPTH", L"Please set your desktop color depth to 16 bit."));
                ExitProcess(1);
            }
            windowedRefused = true;
            isWindowed = false;
            continue;
        }
        if (result == WindowResult::FullscreenRefused && !isWindowed && !windowedRefused) {
            fullscreenRefused = true;
            isWindowed = true;
            continue;
        }
        ShowFatalError(GetString("FAILED_INIT_DIRECTDRAW", L"Failed to initialize DirectDraw: ") + Utf8ToWide(error));
        ExitProcess(1);
    }
    // Every widget is marked dirty and the whole picture is due, so the first frame after creation
    // goes out in full. The timer tick also restarts from now.
    OnAfterDisplayInit();
    pacer.SetDisplayPace(platform->GetPresentPaceMs());
    UpdateFocus();
    widgetManager->SetScreenImage(platform->GetScreenImage());
    ApplyMouseMapping();
    widgetManager->InvalidateAll();
    hasPendingDraw = true;
    framePending = true;
    presentWhole = true;
    lastTimerTick = GetClock().NowMs();
}

void AppBase::SwitchScreenMode(bool windowed, bool /*accelerated*/, bool force) {
    // A recorded Alt+Enter or options change is the recorder's screen, not
    // the viewer's: playback leaves the window as the viewer has it.
    if (demo.IsPlaying()) return;
    // The software renderer has no accelerated mode to apply.
    if (windowedRefused) windowed = false;
    // A windowedRefused flag has already forced fullscreen above. An unchanged mode returns here
    // unless force is set.
    if (windowed == isWindowed && !force) return;
    isWindowed = windowed;
    CreateMainWindow();
    // The new window stays hidden while a URL opening is pending.
    platform->ShowWindow(!urlOpening.Pending());
    if (soundManager) soundManager->SetCooperativeWindow(nullptr, isWindowed);
    pacer.Restart(GetClock().NowMs());
}

void AppBase::SwitchScreenMode(bool windowed) { SwitchScreenMode(windowed, false, false); }

// Forcing rebuilds the window in its current mode.
void AppBase::SwitchScreenMode() { SwitchScreenMode(isWindowed, false, true); }

// Setting closing makes RepaintNow present nothing from here on.
void AppBase::HideAndClose() {
    if (musicInterface) musicInterface->SetVolume(0);
    if (platform) platform->HideWindow();
    closing = true;
    cursors.Close();
}

bool AppBase::OpenUrl(const std::string& url, bool shutdownAfter) {
    // A second request for a URL already being opened counts as success and opens nothing.
    if (urlOpening.IsOpening(url)) return true;
    // A played-back click on a link must not open the viewer's browser: the
    // run goes on as if it had, and the recorded focus change ends it.
    const bool opened = demo.IsPlaying() || (platform && platform->OpenUrl(url));
    // Failure is reported through OnOpenUrlFailed and nothing is tracked; during playback this
    // never happens.
    if (!opened) {
        OnOpenUrlFailed(url);
        return false;
    }
    urlOpening.Begin(url, GetClock().NowMs(), shutdownAfter);
    return true;
}

void AppBase::TellUrlVerdict(const UrlOpening::Verdict& verdict) {
    // Pending does nothing. Done reports the URL and shuts down if the opening asked for it.
    switch (verdict.outcome) {
        case UrlOpening::Outcome::Pending: break;
        case UrlOpening::Outcome::Done:
            OnOpenUrlDone(verdict.url);
            if (verdict.shutdownAfter) Shutdown();
            break;
        case UrlOpening::Outcome::Failed: OnOpenUrlFailed(verdict.url); break;
    }
}

MemoryImage* AppBase::GetScreenImage() const { return platform ? platform->GetScreenImage() : nullptr; }

// --- Cursors -----------------------------------------------------------------

void AppBase::SetCursorKind(int kind) { cursors.SetKind(kind); }

// --- Clipboard: the widgets speak the clipboard's code page, the desktop UTF-8. ---

void AppBase::CopyToClipboard(const std::string& text) {
    // A run that plays back leaves the player's clipboard alone.
    if (platform && !demo.IsPlaying()) platform->SetClipboardText(WideToUtf8(ClipboardTextToWide(text)));
}

std::string AppBase::GetClipboard() {
    // During playback, the recorded text replaces the desktop's. Otherwise each read is recorded
    // with its update number so playback can return the same text.
    if (demo.IsPlaying()) return demo.TakeClipboard();
    std::string text = platform ? WideToClipboardText(Utf8ToWide(platform->GetClipboardText())) : std::string();
    demo.RecordClipboardRead(text, uint32_t(updateCount));
    return text;
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
// The main loop: queued window messages one per step, fixed-rate updates
// with bounded catch-up, drawing only when something changed.

#include <algorithm>
#include <cmath>

#include "framework/app/app_base.h"
#include "framework/app/clock.h"
#include "framework/app/key_codes.h"
#include "framework/graphics/memory_image.h"
#include "framework/sound/audio_mixer.h"
#include "framework/sound/music_interface.h"
#include "framework/widgets/widget.h"
#include "framework/widgets/widget_manager.h"

namespace Qorlu {

namespace {

constexpr uint64_t MaxPresentGapMs = 999;
constexpr int MaxYieldSleepMs = 250;

}  // namespace

void AppBase::RunMainLoop() {
    while (!shutdown) {
        exitToTop = false;
        UpdateApp();
    }
}

bool AppBase::UpdateApp() {
    for (;;) {
        bool updated = false;
        if (!UpdateAppStep(&updated)) return false;
        if (updated) return true;
    }
}

bool AppBase::UpdateAppStep(bool* updated) {
    if (updated) *updated = false;
    if (exitToTop) return false;
    if (updateState == 3) updateState = 0;
    ++nestDepth;
    if (updateState == 0) {
        PumpSystemMessages();
        bool demoEventsDue = RunDemoStep();
        AppMessage message;
        if (messageQueue.Pop(message)) HandleQueuedMessage(message);
        if (messageQueue.Empty() && !demoEventsDue) updateState = 1;
    } else {
        int before = updateCount;
        RunFrameStep(true);
        if (updated) *updated = updateCount != before;
    }
    --nestDepth;
    return true;
}

void AppBase::ResetUpdateClock() {
    lastUpdateTick = GetClock().NowMs();
    updateTimeAcc = 0;
}

bool AppBase::RunFrameStep(bool allowSleep) {
    if (shutdownFromOtherThread && !shutdown) Shutdown();
    Clock& clock = GetClock();
    // A paused game still takes input and draws; it waits a frame time per
    // cycle instead of spinning, and owes no updates for the pause.
    bool paused = updateMultiplier <= 0;
    double interval = paused ? frameTime : frameTime / updateMultiplier;

    uint64_t passStart = clock.NowMs();
    updateTimeAcc = std::min<double>(updateTimeAcc + double(passStart - lastUpdateTick), kMaxUpdateBacklogMs);
    if (paused) updateTimeAcc = 0;
    lastUpdateTick = passStart;

    int slept = 0;
    bool drawOrSleep = false;
    if (updateState == 1) {
        ++updatesSinceDraw;
        int maxBatch = int(std::ceil(updateMultiplier * 10));
        bool loadingUnfinished = loadingThreadStarted && !loaded;
        if (!paused && (updatesSinceDraw <= maxBatch || loadingUnfinished) && updateTimeAcc >= interval) {
            if (TryUpdateFrame()) updateState = 2;
            hasPendingDraw = true;
        } else {
            drawOrSleep = true;
        }
    } else if (updateState == 2) {
        updateState = 3;
        ProcessDeferredDeletes();
        updateTimeAcc -= interval;
    }

    if (drawOrSleep) {
        updateState = 3;
        updatesSinceDraw = 0;
        int presentWaitMs = hasPendingDraw ? MsUntilPresentAllowed(clock.NowMs()) : 0;
        if (hasPendingDraw && presentWaitMs == 0) {
            DrawFrame();
        } else {
            // A frame held back for the display's pace is drawn after the
            // wait, with whatever the updates meanwhile changed.
            int sleepMs = int(interval - updateTimeAcc);
            if (presentWaitMs > 0) sleepMs = std::min(sleepMs, presentWaitMs);
            if (sleepMs >= 1) {
                if (!allowSleep) return false;
                clock.SleepMs(sleepMs);
                slept = sleepMs;
                ++sleepCount;
            }
            // Without updates nothing else would ask for the next frame.
            if (paused) hasPendingDraw = true;
        }
    }

    // While loading, give the loading thread about twice our working time.
    if (loadingThreadStarted && !loadingThreadCompleted && yieldMainThread) {
        int worked = int(clock.NowMs() - passStart) - slept;
        int yieldMs = std::min(2 * worked - slept, MaxYieldSleepMs);
        if (yieldMs > 0) {
            if (!allowSleep) return false;
            clock.SleepMs(yieldMs);
        }
    }
    ProcessDeferredDeletes();
    return true;
}

// Drawing faster than the display refreshes shows nothing more: the
// updates go on at their own rate, and the frame waits for its turn.
int AppBase::MsUntilPresentAllowed(uint64_t now) const {
    if (presentPaceMs <= 0 || framePending) return 0;
    int pace = presentPaceMs;
    if (unattendedPaceMs > pace && now - lastInputTick >= uint64_t(kAttendedMs)) pace = unattendedPaceMs;
    uint64_t allowed = lastDrawTick + uint64_t(pace);
    return allowed > now ? int(allowed - now) : 0;
}

void AppBase::SetUnattendedPace(const void* owner, int paceMs) {
    unattendedPaceOwner = owner;
    unattendedPaceMs = paceMs;
}

void AppBase::ClearUnattendedPace(const void* owner) {
    if (owner != unattendedPaceOwner) return;
    unattendedPaceOwner = nullptr;
    unattendedPaceMs = 0;
}

bool AppBase::TryUpdateFrame() {
    if (!loaded && LoadingFinishesNow()) {
        loaded = true;
        yieldMainThread = false;
        OnLoadingDone();
    }
    const uint64_t updateStart = DiagnosticsNowUs();
    UpdateFrame();
    NoteUpdateTime(updateStart);
    return true;
}

void AppBase::UpdateFrame() {
    ++updateCount;
    if (!minimized) widgetManager->UpdateFrame();
    if (musicInterface) musicInterface->Update();
    RenderAudioByHand();
    ProcessDeferredDeletes();
}

// A device-less (headless) mixer is played out on game time, one update's
// worth of frames at a time, so that sounds end and free their voices exactly
// as they would with a real device, and runs stay deterministic.
void AppBase::RenderAudioByHand() {
    if (!audioMixer || !audioMixer->NeedsManualRender()) return;
    constexpr int kFramesPerUpdate = AudioMixer::kSampleRate / 100;
    int16_t frames[kFramesPerUpdate * AudioMixer::kChannels];
    audioMixer->Render(frames, kFramesPerUpdate);
}

// Refresh-paced updating is never switched on in this program, so a
// fractional update has nothing to do.
void AppBase::UpdateFrameSmooth(float /*fraction*/) {}

bool AppBase::DrawFrame() {
    Clock& clock = GetClock();
    uint64_t start = clock.NowMs();
    bool drawn = false;
    const uint64_t drawStart = DiagnosticsNowUs();
    if (!minimized && platform && platform->GetScreenImage()) drawn = widgetManager->DrawScreen();
    NoteDrawTime(drawStart);
    // A frame drawn while presenting was held back still has to be shown.
    framePending = framePending || drawn;

    const bool longUnshown = start - lastDrawTick > MaxPresentGapMs;
    if ((framePending || longUnshown || cursorDirty) && start >= nextDrawTick) {
        // Once a second the whole picture goes out again, changed or not:
        // a window whose contents were lost without a word is mended soon.
        presentWhole = presentWhole || longUnshown;
        ++drawCount;
        uint64_t drawn_at = clock.NowMs();
        drawTimeMs += drawn_at - start;
        if (waitForVSync && isWindowed && platform) {
            uint64_t due = lastDrawTick + uint64_t(platform->GetRefreshIntervalMs());
            if (due > drawn_at) clock.SleepMs(int(due - drawn_at));
        }
        uint64_t presentStart = clock.NowMs();
        RepaintNow(nullptr);
        uint64_t now = clock.NowMs();
        presentTimeMs += now - presentStart;
        updateTimeAcc = std::min<double>(updateTimeAcc + double(now - lastUpdateTick), kMaxUpdateBacklogMs);
        lastUpdateTick = now;
        lastDrawTick = now;
        if (loadingThreadStarted && !loadingThreadCompleted) {
            nextDrawTick += std::max<uint64_t>(now - start, 15) + 35;
            if (nextDrawTick < now) nextDrawTick = now;
        } else {
            nextDrawTick = now;
        }
        framePending = false;
        hasPendingDraw = false;
        lastDrawWasEmpty = false;
        return true;
    }
    hasPendingDraw = false;
    lastDrawWasEmpty = true;
    return false;
}

void AppBase::RepaintNow(const Rect* /*area*/) {
    if (!initialized || !platform || closing) return;
    MemoryImage* screen = platform->GetScreenImage();
    if (!screen) return;
    cursorDirty = false;
    const bool diagnostics = DiagnosticsShown();
    if (!cursorShownAsImage && !diagnostics) {
        PresentChanges(*screen);
        return;
    }
    // The cursor and the diagnostics go onto a copy: the screen image keeps only what the
    // widgets drew, since they redraw nothing that is not dirty.
    if (!cursorFrame) cursorFrame = std::make_unique<MemoryImage>();
    cursorFrame->SetBits(screen->GetBits(), screen->width, screen->height, false);
    if (cursorShownAsImage) DrawCursorOnto(*cursorFrame);
    if (diagnostics) DrawDiagnosticsOnto(*cursorFrame);
    PresentChanges(*cursorFrame);
}

void AppBase::PresentChanges(MemoryImage& frame) {
    const std::vector<Rect>& changed = presentedChanges.Note(frame);
    if (presentWhole) {
        presentWhole = false;
        platform->Present(frame, nullptr);
    } else if (!changed.empty()) {
        platform->Present(frame, &changed);
    }
}

// --- Deferred deletion -------------------------------------------------------

void AppBase::DeleteWidgetLater(Widget* w) {
    if (!w) return;
    // Queuing a widget twice must not delete it twice.
    for (const auto& entry : deferredDeletes)
        if (entry.second == w) return;
    deferredDeletes.emplace_back(nestDepth, w);
}

void AppBase::ProcessDeferredDeletes() {
    std::vector<Widget*> due;
    auto keep = std::stable_partition(deferredDeletes.begin(), deferredDeletes.end(),
                                      [this](const auto& entry) { return entry.first < nestDepth; });
    for (auto it = keep; it != deferredDeletes.end(); ++it) due.push_back(it->second);
    deferredDeletes.erase(keep, deferredDeletes.end());
    // A destructor may queue further widgets; they wait for the next pass.
    for (Widget* w : due) delete w;
}

}  // namespace Qorlu

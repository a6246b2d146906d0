// SPDX-License-Identifier: GPL-3.0-or-later
// The main loop: queued window messages and due demo events one per step,
// fixed-rate updates with bounded catch-up (paced by the FramePacer),
// drawing only when something changed.

#include <algorithm>

#include "framework/app/app_base.h"
#include "framework/app/clock.h"
#include "framework/app/crash_report.h"
#include "framework/app/key_codes.h"
#include "framework/graphics/memory_image.h"
#include "framework/sound/audio_mixer.h"
#include "framework/sound/music_interface.h"
#include "framework/widgets/widget.h"
#include "framework/widgets/widget_manager.h"

namespace Qorlu {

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

bool AppBase::RunFrameStep(bool allowSleep) {
    if (shutdownFromOtherThread && !shutdown) Shutdown();
    Clock& clock = GetClock();
    // A paused game still takes input and draws; it waits a frame time per
    // cycle instead of spinning, and owes no updates for the pause.
    bool paused = updateMultiplier <= 0;
    double interval = paused ? frameTime : frameTime / updateMultiplier;

    uint64_t passStart = clock.NowMs();
    pacer.Accrue(passStart, paused);

    int slept = 0;
    bool drawOrSleep = false;
    if (updateState == 1) {
        const bool loadingUnfinished = loading.Started() && !loading.Finished();
        if (pacer.UpdateDue(interval, updateMultiplier, loadingUnfinished) && !paused) {
            if (TryUpdateFrame()) updateState = 2;
            hasPendingDraw = true;
        } else {
            drawOrSleep = true;
        }
    } else if (updateState == 2) {
        updateState = 3;
        ProcessDeferredDeletes();
        pacer.UpdateRan(interval);
    }

    if (drawOrSleep) {
        updateState = 3;
        pacer.BatchEnded();
        // A frame drawn while presenting was held back goes out at once.
        int presentWaitMs = hasPendingDraw && !framePending ? pacer.MsUntilPresentAllowed(clock.NowMs()) : 0;
        if (hasPendingDraw && presentWaitMs == 0) {
            DrawFrame();
        } else {
            // A frame held back for the display's pace is drawn after the
            // wait, with whatever the updates meanwhile changed.
            int sleepMs = pacer.SleepMs(interval, presentWaitMs);
            if (sleepMs >= 1) {
                if (!allowSleep) return false;
                clock.SleepMs(sleepMs);
                slept = sleepMs;
                pacer.NoteSleep();
            }
            // Without updates nothing else would ask for the next frame.
            if (paused) hasPendingDraw = true;
        }
    }

    // While loading, give the loading thread about twice our working time.
    if (loading.Running()) {
        int worked = int(clock.NowMs() - passStart) - slept;
        int yieldMs = FramePacer::LoadingYieldMs(worked, slept);
        if (yieldMs > 0) {
            if (!allowSleep) return false;
            clock.SleepMs(yieldMs);
        }
    }
    ProcessDeferredDeletes();
    return true;
}

bool AppBase::RunDemoStep() {
    CrashReport::SetUpdate(uint32_t(updateCount));
    DemoEvent event;
    if (!demo.TakeDueEvent(uint32_t(updateCount), GetClock().NowMs(), &event)) return false;
    switch (event.kind) {
        case DemoEventKind::Message: HandleDeferredMessage(event.message, demo.KeepsGameSpace()); break;
        case DemoEventKind::MouseInside: ChangeMouseInWindow(event.inside); break;
        case DemoEventKind::Clipboard: break;  // a read this run did not repeat
        case DemoEventKind::End: EndDemo(); return false;
        case DemoEventKind::LoadingDone: break;
    }
    return demo.EventDue(uint32_t(updateCount));
}

void AppBase::HandleQueuedMessage(const AppMessage& message) {
    if (demo.IsPlaying()) {
        // The machine's own input does not reach a run that plays back.
        const std::string update = std::to_string(updateCount);
        if (message.kind == AppMessageKind::KeyDown && message.key == KEYCODE_ESCAPE)
            StopPlayback({"Playback stopped by Escape at update " + update, false});
        else if (message.kind == AppMessageKind::Close)
            StopPlayback({"Playback closed at update " + update, false});
        return;
    }
    demo.RecordInput(message, uint32_t(updateCount), widgetManager->MapMouse(message.x, message.y));
    HandleDeferredMessage(message);
}

bool AppBase::LoadingFinishesNow() {
    switch (demo.LoadingFinishes(uint32_t(updateCount), loading)) {
        case AppDemo::Loading::Finished: return true;
        case AppDemo::Loading::Unfinished: return false;
        case AppDemo::Loading::Stuck: break;
    }
    StopPlayback({"Playback stopped at update " + std::to_string(updateCount) +
                      ": loading did not finish where the recording saw it finish",
                  true});
    return false;
}

bool AppBase::TryUpdateFrame() {
    if (!loading.Finished() && LoadingFinishesNow()) {
        loading.Finish();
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

    const bool longUnshown = pacer.PresentOverdue(start);
    if ((framePending || longUnshown || cursors.Changed()) && !pacer.PresentHeldForLoading(start)) {
        // Once a second the whole picture goes out again, changed or not:
        // a window whose contents were lost without a word is mended soon.
        presentWhole = presentWhole || longUnshown;
        ++drawCount;
        uint64_t drawn_at = clock.NowMs();
        drawTimeMs += drawn_at - start;
        if (waitForVSync && isWindowed && platform) {
            uint64_t due = pacer.LastPresentMs() + uint64_t(platform->GetRefreshIntervalMs());
            if (due > drawn_at) clock.SleepMs(int(due - drawn_at));
        }
        uint64_t presentStart = clock.NowMs();
        RepaintNow(nullptr);
        uint64_t now = clock.NowMs();
        presentTimeMs += now - presentStart;
        pacer.Presented(start, now, loading.Running());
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
    cursors.Presented();
    const bool diagnostics = DiagnosticsShown();
    if (!cursors.Composited() && !diagnostics) {
        PresentChanges(*screen);
        return;
    }
    // The cursor and the diagnostics go onto a copy: the screen image keeps only what the
    // widgets drew, since they redraw nothing that is not dirty.
    if (!cursorFrame) cursorFrame = std::make_unique<MemoryImage>();
    cursorFrame->SetBits(screen->GetBits(), screen->width, screen->height, false);
    cursors.DrawOnto(*cursorFrame, input.GameMouse());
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

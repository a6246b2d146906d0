// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's demo: what the command line asked for, the recording or
// the playback of one run, and the private home a playback runs in. A run is
// fully decided by its seed, its data, the player files it starts from and
// the input it handles after each logical update; the recording keeps
// exactly those, playback hands them back at the same updates. The
// application decides what a handed-back event does.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/app/demo_file.h"
#include "framework/app/loading_thread.h"
#include "framework/graphics/geometry.h"

namespace Qorlu {

class DemoHost;
class DemoPlayer;
class DemoRecorder;

// The command line's demo options.
struct DemoOptions {
    bool play = false;
    int playNumber = -1;  // plays demo_N of the data folder
    bool record = false;
    int recordCount = 0;  // records into the next of demo_1 .. demo_N
    std::string file;     // the demo file itself, whatever the numbers say
};

// Why playback ended; a damaged demo is worth telling the viewer about.
struct PlaybackStop {
    std::string why;
    bool damaged = false;
};

class AppDemo {
public:
    enum class Loading { Unfinished, Finished, Stuck };

    AppDemo();
    ~AppDemo();
    AppDemo(const AppDemo&) = delete;
    AppDemo& operator=(const AppDemo&) = delete;

    DemoOptions options;

    // The program's side of a recording; set before Init, not owned.
    void SetHost(DemoHost* demoHost) { host = demoHost; }
    bool IsPlaying() const { return player != nullptr; }
    bool IsRecording() const { return recorder != nullptr; }
    // The seed the run starts from: the demo's while one plays, else the
    // generator's last seed.
    uint32_t Seed() const;
    // Whether recorded mouse positions are in game coordinates already.
    bool KeepsGameSpace() const;
    // Why the last playback stopped (its end, Escape, damage); empty before.
    const std::string& StopReason() const { return stopReason; }
    // A playback's copy of the recorded settings; empty without one.
    const std::string& PlaybackSettingsFile() const { return settingsFile; }

    // --- Before the run -------------------------------------------------------
    // Gathers what a recording starts from: the settings file and the
    // player files of `dataFolder`.
    void PrepareRecording(const std::string& programVersion, const std::string& settingsPath,
                          const std::string& dataFolder);
    // Opens the demo and copies its player files and settings into a home
    // of its own, so that nothing the run saves reaches the player's own
    // files; returns the home's data folder, or nothing with `whyNot` when
    // the demo cannot be played.
    std::optional<std::string> PreparePlayback(const std::string& programVersion, const std::string& dataFolder,
                                               std::string* whyNot);
    // The recording's file opens once the run's seed is drawn; false with
    // `error` when none can be recorded (the run goes on unrecorded).
    bool BeginRecording(uint32_t seed, const std::string& dataFolder, std::string* error);

    // --- During the run ---------------------------------------------------------
    // Recording: the events go to the system when due (real time `nowMs`).
    // Playback: the recorded event due at `update`, taken off the demo; at
    // the end of the recorded input (or at damage) an End event. False
    // when nothing is due.
    bool TakeDueEvent(uint32_t update, uint64_t nowMs, DemoEvent* event);
    // Playback: whether a further recorded event is due at `update`.
    bool EventDue(uint32_t update);
    // Recording: input handled at `update`; mouse positions in game
    // coordinates `gameMouse`. Every input is noted for a crash report.
    void RecordInput(const AppMessage& message, uint32_t update, Point gameMouse);
    void RecordMouseInside(bool inside, uint32_t update);
    void RecordClipboardRead(const std::string& text, uint32_t update);
    // Playback: the clipboard text the recorded run read at this point.
    std::string TakeClipboard();
    // Whether loading counts as finished before `update`: when the loading
    // thread is done, or where the recording saw it finish (waiting for the
    // thread for a while; Stuck when it does not finish in time).
    Loading LoadingFinishes(uint32_t update, const LoadingThread& loading);

    // --- The end ----------------------------------------------------------------
    // Closes a recording at `update`; for a playback, says how it ended.
    std::optional<PlaybackStop> End(uint32_t update);
    // Ends a playback for `why`.
    void StopPlaying(const std::string& why);

private:
    std::string FilePath(bool recording, const std::string& dataFolder) const;

    DemoHost* host = nullptr;
    std::unique_ptr<DemoRecorder> recorder;
    std::unique_ptr<DemoPlayer> player;
    std::string privateHome;
    std::string settingsFile;
    std::string stopReason;
};

}  // namespace Qorlu

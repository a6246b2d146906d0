// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/app_demo.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "framework/app/crash_report.h"
#include "framework/app/demo_host.h"
#include "framework/app/demo_session.h"
#include "framework/util/atomic_file.h"
#include "framework/util/random.h"

namespace Qorlu {

namespace {

// The messages whose position the window gives and the widgets need mapped.
bool IsMouseMessage(AppMessageKind kind) {
    return kind == AppMessageKind::MouseMove || kind == AppMessageKind::MouseDown || kind == AppMessageKind::MouseUp;
}

// The framework's own settings travel in the demo under this name.
constexpr const char* kSettingsSnapshotName = "settings.ini";
// Every demo path built here, numbered or plain, ends in this extension; a file named through
// options.file is used exactly as given.
constexpr const char* kDemoExtension = ".qdemo";
// How long playback waits for loading to finish where the recording saw it
// finish, before it gives up on a demo that does not fit this program.
constexpr auto kLoadingWait = std::chrono::seconds(120);

// Anything that is not a regular file, or whose type cannot be checked, yields nothing, so a
// missing settings or player file is simply left out of the header; the read is capped at the
// header's per-file byte limit.
std::optional<std::string> ReadSmallFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    return ReadDemoFileBytes(path, DemoHeader::kMaxFileBytes);
}

// The folder is joined without a separator, so it must already end in one: folder "data/" and
// number 3 give "data/demo_3.qdemo".
std::string NumberedDemoPath(const std::string& folder, int number) {
    return folder + "demo_" + std::to_string(number) + kDemoExtension;
}

// The first free number of 1..count, or the oldest file when all are taken.
std::string NextNumberedDemoPath(const std::string& folder, int count) {
    std::string oldest;
    // Starting from the largest time makes the first existing file the oldest so far.
    std::filesystem::file_time_type oldestTime = std::filesystem::file_time_type::max();
    for (int n = 1; n <= count; ++n) {
        const std::string path = NumberedDemoPath(folder, n);
        std::error_code ec;
        auto time = std::filesystem::last_write_time(path, ec);
        // A slot whose time cannot be read counts as free: with count 3 and only demo_1 and demo_3
        // present, demo_2 is returned at once and demo_3 is never looked at.
        if (ec) return path;
        if (time < oldestTime) {
            oldestTime = time;
            oldest = path;
        }
    }
    // Reached only when all slots 1..count exist; with count 0 the loop never runs and the path is
    // empty.
    return oldest;
}

// Builds a short readable line for the crash report; an empty result tells RecordInput to note
// nothing. The 80-byte buffer is filled with snprintf, which cuts longer text short.
std::string DescribeInput(const AppMessage& m) {
    char text[80];
    // Any button other than left or right is called middle; only the two button cases use the
    // name.
    const char* button = m.button == MouseButton::Left ? "left" : m.button == MouseButton::Right ? "right" : "middle";
    switch (m.kind) {
        case AppMessageKind::KeyDown: std::snprintf(text, sizeof text, "key down %d", m.key); break;
        case AppMessageKind::KeyUp: std::snprintf(text, sizeof text, "key up %d", m.key); break;
        case AppMessageKind::Char: std::snprintf(text, sizeof text, "character %d", m.key); break;
        case AppMessageKind::MouseDown:
            std::snprintf(text, sizeof text, "%s button down at %d,%d", button, m.x, m.y);
            break;
        case AppMessageKind::MouseUp:
            std::snprintf(text, sizeof text, "%s button up at %d,%d", button, m.x, m.y);
            break;
        case AppMessageKind::MouseWheel: std::snprintf(text, sizeof text, "wheel %d", m.wheelDelta); break;
        case AppMessageKind::Activate:
            std::snprintf(text, sizeof text, "%s", m.active ? "window activated" : "window deactivated");
            break;
        case AppMessageKind::Size: std::snprintf(text, sizeof text, "window size request %d", int(m.size)); break;
        case AppMessageKind::Close: std::snprintf(text, sizeof text, "close request"); break;
        default: return {};  // moves and ticks would crowd out everything else
    }
    return text;
}

}  // namespace

AppDemo::AppDemo() = default;

// Removes the private home that PreparePlayback made, together with the copied settings and player
// files and whatever the played run saved there; errors are ignored.
AppDemo::~AppDemo() {
    if (privateHome.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(privateHome, ec);
}

// While playing, the header's seed is returned, so the replay starts from the recorded seed.
uint32_t AppDemo::Seed() const { return player ? player->Header().seed : LastRandSeed(); }

// No player means false, and so does a demo whose format version is older than the header's first
// game-space version.
bool AppDemo::KeepsGameSpace() const {
    return player && player->Header().formatVersion >= DemoHeader::kFirstGameSpaceVersion;
}

// Precedence: an explicit file, then a numbered recording slot, then a numbered playback, then the
// data folder's plain demo file. For example, recordCount 5 with no file picks the first missing
// file of demo_1 to demo_5.
std::string AppDemo::FilePath(bool recording, const std::string& dataFolder) const {
    if (!options.file.empty()) return options.file;
    if (recording && options.recordCount > 0) return NextNumberedDemoPath(dataFolder, options.recordCount);
    if (!recording && options.playNumber >= 0) return NumberedDemoPath(dataFolder, options.playNumber);
    return dataFolder + "demo" + kDemoExtension;
}

void AppDemo::PrepareRecording(const std::string& programVersion, const std::string& settingsPath,
                               const std::string& dataFolder) {
    // Seed and start board stay unset here; BeginRecording fills them in once the seed is drawn.
    // No file is opened yet.
    DemoHeader header;
    header.programVersion = programVersion;
    if (host) header.dataPackId = host->DemoDataPackId();
    // The settings are stored under the fixed snapshot name, whatever their real path, so playback
    // can recognise them.
    if (auto bytes = ReadSmallFile(settingsPath)) header.files.emplace_back(kSettingsSnapshotName, std::move(*bytes));
    // Host player files are kept only if they can be read and pass IsPlainDemoFileName; the others
    // are skipped without notice.
    if (host)
        for (const std::string& name : host->DemoPlayerFiles())
            if (auto bytes = ReadSmallFile(dataFolder + name); bytes && IsPlainDemoFileName(name))
                header.files.emplace_back(name, std::move(*bytes));
    // From here on IsRecording is true, even though the file is not opened until BeginRecording.
    recorder = std::make_unique<DemoRecorder>(std::move(header));
}

std::optional<std::string> AppDemo::PreparePlayback(const std::string& programVersion, const std::string& dataFolder,
                                                    std::string* whyNot) {
    // Each failure below writes through whyNot without a null check, so callers must pass a real
    // string.
    std::unique_ptr<DemoPlayer> opened = DemoPlayer::Open(FilePath(false, dataFolder), whyNot);
    if (!opened) return std::nullopt;
    const DemoHeader& header = opened->Header();
    // Without a host, the data pack and the start board go unchecked.
    if (host) {
        const std::string ours = host->DemoDataPackId();
        if (header.dataPackId != ours) {
            *whyNot = "it was recorded with another data pack (" + header.dataPackId + ", this game has " + ours + ")";
            return std::nullopt;
        }
        if (header.startBoard != host->DemoStartBoard()) {
            *whyNot = "it starts on " + header.startBoard + ", which this program does not start on";
            return std::nullopt;
        }
    }
    // A different program version only warns; playback goes on.
    if (header.programVersion != programVersion)
        std::fprintf(stderr, "The demo was recorded by version %s of the game, this is %s; it may play differently.\n",
                     header.programVersion.c_str(), programVersion.c_str());

    // The home goes under TMPDIR when it is set and non-empty, else under /tmp. mkdtemp fills in
    // the XXXXXX in place, so pattern then names the folder it made.
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qorlu-demo-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        *whyNot = "no private folder could be made for it in " + pattern;
        return std::nullopt;
    }
    // This is set before any file is written, so the destructor removes the folder even when a
    // later step fails.
    privateHome = pattern;
    const std::string homeData = privateHome + "/data/";
    std::error_code ec;
    // The error from creating the data folder is ignored here.
    std::filesystem::create_directories(homeData, ec);
    settingsFile = privateHome + "/" + kSettingsSnapshotName;
    for (const auto& [name, contents] : header.files) {
        // The settings snapshot goes to the home's root, and every other file goes into its data
        // folder.
        const std::string target = name == kSettingsSnapshotName ? settingsFile : homeData + name;
        if (!WriteFileAtomically(target, contents)) {
            *whyNot = "its player files could not be written to " + target;
            return std::nullopt;
        }
    }
    // The player is kept only after every step succeeded, so IsPlaying stays false after any
    // failure above.
    player = std::move(opened);
    return homeData;
}

bool AppDemo::BeginRecording(uint32_t seed, const std::string& dataFolder, std::string* error) {
    // The crash report gets the seed whether or not a recording was prepared; with no recorder
    // there is nothing to open and the call succeeds.
    CrashReport::SetSeed(seed);
    if (!recorder) return true;
    DemoHeader& header = recorder->Header();
    header.seed = seed;
    if (host) header.startBoard = host->DemoStartBoard();
    // The path is chosen here, not in PrepareRecording, so a numbered slot is picked just before
    // its file opens.
    const std::string path = FilePath(true, dataFolder);
    if (!recorder->Open(path, error)) {
        // Dropping the recorder makes IsRecording false, so the run goes on unrecorded.
        recorder.reset();
        return false;
    }
    // The crash report keeps this raw pointer until End clears it, and End does that before the
    // recorder is destroyed.
    CrashReport::SetRecorder(recorder.get());
    std::fprintf(stderr, "Recording a demo into %s\n", path.c_str());
    return true;
}

bool AppDemo::TakeDueEvent(uint32_t update, uint64_t nowMs, DemoEvent* event) {
    // While recording, only the flush timer runs and nothing is ever handed back. With neither a
    // recorder nor a player the result is false.
    if (recorder) {
        recorder->FlushIfDue(nowMs);
        return false;
    }
    if (!player) return false;
    const DemoEvent* next = player->Peek();
    if (!next) {
        // Damage or a file cut short: the run ends where its input ends.
        *event = DemoEvent();
        event->kind = DemoEventKind::End;
        return true;
    }
    // Events wait until their update is reached. LoadingDone is never handed out here but left for
    // LoadingFinishes, so a LoadingDone at the front also holds back every later event.
    if (next->update > update || next->kind == DemoEventKind::LoadingDone) return false;
    *event = *next;
    player->Pop();
    return true;
}

// Makes the same test as TakeDueEvent but takes nothing. Unlike it, an exhausted or damaged demo
// gives false rather than an End.
bool AppDemo::EventDue(uint32_t update) {
    const DemoEvent* next = player ? player->Peek() : nullptr;
    return next && next->update <= update && next->kind != DemoEventKind::LoadingDone;
}

void AppDemo::RecordInput(const AppMessage& message, uint32_t update, Point gameMouse) {
    // The crash note is taken for every message, during playback too, before the recorder is
    // checked.
    if (const std::string input = DescribeInput(message); !input.empty()) CrashReport::NoteInput(update, input);
    // Timer messages are never recorded.
    if (!recorder || message.kind == AppMessageKind::Timer) return;
    DemoEvent event;
    event.kind = DemoEventKind::Message;
    event.update = update;
    event.message = message;
    // Only button and move messages get their position replaced by gameMouse; wheel and other
    // messages keep the coordinates they came with.
    if (IsMouseMessage(message.kind)) {
        event.message.x = gameMouse.x;
        event.message.y = gameMouse.y;
    }
    recorder->Record(event);
}

void AppDemo::RecordMouseInside(bool inside, uint32_t update) {
    if (!recorder) return;
    DemoEvent event;
    event.kind = DemoEventKind::MouseInside;
    event.update = update;
    event.inside = inside;
    recorder->Record(event);
}

// The text the run read is kept so that playback can return it through TakeClipboard.
void AppDemo::RecordClipboardRead(const std::string& text, uint32_t update) {
    if (!recorder) return;
    DemoEvent event;
    event.kind = DemoEventKind::Clipboard;
    event.update = update;
    event.text = text;
    recorder->Record(event);
}

std::string AppDemo::TakeClipboard() {
    const DemoEvent* event = player ? player->Peek() : nullptr;
    // The text is taken only when a Clipboard event is next in the demo, whatever its update.
    // Otherwise the result is empty and the demo is left as it is.
    if (!event || event->kind != DemoEventKind::Clipboard) return {};
    std::string text = event->text;
    player->Pop();
    return text;
}

AppDemo::Loading AppDemo::LoadingFinishes(uint32_t update, const LoadingThread& loading) {
    if (player) {
        const DemoEvent* event = player->Peek();
        // During playback the thread's own state is ignored until the recorded LoadingDone is next
        // and belongs to exactly this update. Then the call blocks, polling every millisecond for
        // up to kLoadingWait.
        if (!event || event->kind != DemoEventKind::LoadingDone || event->update != update) return Loading::Unfinished;
        const auto giveUp = std::chrono::steady_clock::now() + kLoadingWait;
        while (!loading.Completed() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // On timeout the LoadingDone stays in the demo and Stuck is returned.
        if (!loading.Completed()) return Loading::Stuck;
        player->Pop();
        return Loading::Finished;
    }
    // Without a player, loading finishes when the thread does. When recording, the first update
    // that sees it finished is stored as the LoadingDone that playback will wait on.
    if (!loading.Completed()) return Loading::Unfinished;
    if (recorder) {
        DemoEvent event;
        event.kind = DemoEventKind::LoadingDone;
        event.update = update;
        recorder->Record(event);
    }
    return Loading::Finished;
}

std::optional<PlaybackStop> AppDemo::End(uint32_t update) {
    if (recorder) {
        // The crash report lets go of the recorder before the recorder is closed and destroyed.
        CrashReport::SetRecorder(nullptr);
        if (recorder->Close(update))
            std::fprintf(stderr, "Demo recorded into %s (%u updates)\n", recorder->Path().c_str(), update);
        else
            std::fprintf(stderr, "The demo %s could not be finished\n", recorder->Path().c_str());
        recorder.reset();
    }
    // There is nothing to return without a player. The player itself is kept, and its Damage text
    // decides whether the stop counts as damaged.
    if (!player) return std::nullopt;
    const std::string damage = player->Damage();
    if (damage.empty()) return PlaybackStop{"Playback finished at update " + std::to_string(update), false};
    return PlaybackStop{"Playback stopped at update " + std::to_string(update) + ": " + damage, true};
}

void AppDemo::StopPlaying(const std::string& why) {
    // Dropping the player makes IsPlaying false, so a later End returns nothing. The reason stays
    // available through StopReason.
    player.reset();
    stopReason = why;
    std::fprintf(stderr, "%s\n", why.c_str());
}

}  // namespace Qorlu

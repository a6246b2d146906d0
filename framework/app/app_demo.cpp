// SPDX-License-Identifier: GPL-3.0-or-later
// Recording a run into a demo file and playing one back. A run is fully
// decided by its seed, its data, the player files it starts from and the
// input it handles after each logical update; the recorder keeps exactly
// those, the player feeds them back at the same updates and keeps the
// machine's own input away from the game.

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>

#include "framework/app/app_base.h"
#include "framework/app/clock.h"
#include "framework/app/crash_report.h"
#include "framework/app/demo_host.h"
#include "framework/app/demo_session.h"
#include "framework/app/key_codes.h"
#include "framework/util/atomic_file.h"
#include "framework/util/random.h"
#include "framework/widgets/widget_manager.h"

namespace Qorlu {

namespace {

// The messages whose position the window gives and the widgets need mapped.
bool IsMouseMessage(AppMessageKind kind) {
    return kind == AppMessageKind::MouseMove || kind == AppMessageKind::MouseDown || kind == AppMessageKind::MouseUp;
}

// The framework's own settings travel in the demo under this name.
constexpr const char* kSettingsSnapshotName = "settings.ini";
constexpr const char* kDemoExtension = ".qdemo";
// How long playback waits for loading to finish where the recording saw it
// finish, before it gives up on a demo that does not fit this program.
constexpr auto kLoadingWait = std::chrono::seconds(120);

std::optional<std::string> ReadSmallFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    return ReadDemoFileBytes(path, DemoHeader::kMaxFileBytes);
}

std::string NumberedDemoPath(const std::string& folder, int number) {
    return folder + "demo_" + std::to_string(number) + kDemoExtension;
}

// The first free number of 1..count, or the oldest file when all are taken.
std::string NextNumberedDemoPath(const std::string& folder, int count) {
    std::string oldest;
    std::filesystem::file_time_type oldestTime = std::filesystem::file_time_type::max();
    for (int n = 1; n <= count; ++n) {
        const std::string path = NumberedDemoPath(folder, n);
        std::error_code ec;
        auto time = std::filesystem::last_write_time(path, ec);
        if (ec) return path;
        if (time < oldestTime) {
            oldestTime = time;
            oldest = path;
        }
    }
    return oldest;
}

std::string DescribeInput(const AppMessage& m) {
    char text[80];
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

std::string AppBase::CrashReportPath() const {
    std::time_t now = std::time(nullptr);
    std::tm local = {};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    return appDataFolder + "crash_report_" + stamp + "_" + std::to_string(getpid()) + ".txt";
}

std::string AppBase::TakeOverCrashReport(const std::string& path) {
    std::string previous;
    RegistryReadString("CrashReport", &previous);
    std::error_code ec;
    const bool crashed = !lastShutdownWasClean && !previous.empty() && std::filesystem::exists(previous, ec);
    RegistryWriteString("CrashReport", path);
    CrashReport::Install(path, productVersion);
    return crashed ? previous : std::string();
}

bool AppBase::IsPlayingDemo() const { return demoPlayer != nullptr; }

bool AppBase::IsRecordingDemo() const { return demoRecorder != nullptr; }

uint32_t AppBase::DemoSeed() const { return demoPlayer ? demoPlayer->Header().seed : LastRandSeed(); }

std::string AppBase::DemoFilePath(bool recording) const {
    if (!demoFile.empty()) return demoFile;
    if (recording && demoRecordCount > 0) return NextNumberedDemoPath(appDataFolder, demoRecordCount);
    if (!recording && demoPlayNumber >= 0) return NumberedDemoPath(appDataFolder, demoPlayNumber);
    return appDataFolder + "demo" + kDemoExtension;
}

void AppBase::SetUpDemo() {
    if (demoPlay)
        SetUpPlayback();
    else if (demoRecord)
        SetUpRecording();
}

void AppBase::SetUpRecording() {
    DemoHeader header;
    header.programVersion = productVersion;
    if (demoHost) header.dataPackId = demoHost->DemoDataPackId();
    if (auto bytes = ReadSmallFile(GetSettingsPath()))
        header.files.emplace_back(kSettingsSnapshotName, std::move(*bytes));
    if (demoHost)
        for (const std::string& name : demoHost->DemoPlayerFiles())
            if (auto bytes = ReadSmallFile(appDataFolder + name); bytes && IsPlainDemoFileName(name))
                header.files.emplace_back(name, std::move(*bytes));
    demoRecorder = std::make_unique<DemoRecorder>(std::move(header));
}

void AppBase::RefuseDemo(const std::string& why) {
    ShowFatalError("This demo cannot be played: " + why);
    ExitProcess(1);
}

void AppBase::SetUpPlayback() {
    std::string error;
    std::unique_ptr<DemoPlayer> player = DemoPlayer::Open(DemoFilePath(false), &error);
    if (!player) return RefuseDemo(error);
    const DemoHeader& header = player->Header();
    if (demoHost) {
        const std::string ours = demoHost->DemoDataPackId();
        if (header.dataPackId != ours)
            return RefuseDemo("it was recorded with another data pack (" + header.dataPackId + ", this game has " +
                              ours + ")");
        const std::string start = demoHost->DemoStartBoard();
        if (header.startBoard != start)
            return RefuseDemo("it starts on " + header.startBoard + ", which this program does not start on");
    }
    if (header.programVersion != productVersion)
        std::fprintf(stderr, "The demo was recorded by version %s of the game, this is %s; it may play differently.\n",
                     header.programVersion.c_str(), productVersion.c_str());

    // A home of its own: the player files and settings of the recording,
    // so that nothing the run saves reaches the player's own files.
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qorlu-demo-XXXXXX";
    if (!mkdtemp(pattern.data())) return RefuseDemo("no private folder could be made for it in " + pattern);
    demoPrivateHome = pattern;
    const std::string dataFolder = demoPrivateHome + "/data/";
    std::error_code ec;
    std::filesystem::create_directories(dataFolder, ec);
    settingsFileOverride = demoPrivateHome + "/" + kSettingsSnapshotName;
    for (const auto& [name, contents] : header.files) {
        const std::string target = name == kSettingsSnapshotName ? settingsFileOverride : dataFolder + name;
        if (!WriteFileAtomically(target, contents))
            return RefuseDemo("its player files could not be written to " + target);
    }
    appDataFolder = dataFolder;
    // The screen mode is the viewer's, not the recorder's.
    const bool viewerWindowed = isWindowed;
    LoadSettings();
    isWindowed = viewerWindowed;
    lastShutdownWasClean = true;  // the recorder's last session is not ours
    onlyOneInstance = false;      // it touches nothing the running game uses
    demoPlayer = std::move(player);
}

void AppBase::BeginDemo() {
    CrashReport::SetSeed(LastRandSeed());
    if (!demoRecorder) return;
    DemoHeader& header = demoRecorder->Header();
    header.seed = LastRandSeed();
    if (demoHost) header.startBoard = demoHost->DemoStartBoard();
    std::string error;
    const std::string path = DemoFilePath(true);
    if (!demoRecorder->Open(path, &error)) {
        demoRecorder.reset();
        ShowMessageBox("No demo is recorded: " + error, "Demo", MB_OK | MB_ICONWARNING);
        return;
    }
    CrashReport::SetRecorder(demoRecorder.get());
    std::fprintf(stderr, "Recording a demo into %s\n", path.c_str());
}

void AppBase::EndDemo() {
    if (demoRecorder) {
        CrashReport::SetRecorder(nullptr);
        if (demoRecorder->Close(uint32_t(updateCount)))
            std::fprintf(stderr, "Demo recorded into %s (%d updates)\n", demoRecorder->Path().c_str(), updateCount);
        else
            std::fprintf(stderr, "The demo %s could not be finished\n", demoRecorder->Path().c_str());
        demoRecorder.reset();
    }
    if (demoPlayer) {
        const std::string damage = demoPlayer->Damage();
        if (damage.empty())
            StopPlayback("Playback finished at update " + std::to_string(updateCount), false);
        else
            StopPlayback("Playback stopped at update " + std::to_string(updateCount) + ": " + damage, true);
    }
}

void AppBase::RemoveDemoHome() {
    if (demoPrivateHome.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(demoPrivateHome, ec);
    demoPrivateHome.clear();
}

void AppBase::StopPlayback(const std::string& why, bool damaged) {
    demoPlayer.reset();
    playbackStopReason = why;
    std::fprintf(stderr, "%s\n", why.c_str());
    if (damaged && platform && !platform->IsHeadless()) ShowMessageBox(why, "Demo", MB_OK | MB_ICONWARNING);
    Shutdown();
}

bool AppBase::RunDemoStep() {
    CrashReport::SetUpdate(uint32_t(updateCount));
    if (demoRecorder) {
        demoRecorder->FlushIfDue(GetClock().NowMs());
        return false;
    }
    if (!demoPlayer) return false;
    const DemoEvent* event = demoPlayer->Peek();
    if (!event) {
        // Damage or a file cut short: the run ends where its input ends.
        EndDemo();
        return false;
    }
    if (event->update > uint32_t(updateCount) || event->kind == DemoEventKind::LoadingDone) return false;
    const DemoEvent due = *event;
    demoPlayer->Pop();
    switch (due.kind) {
        case DemoEventKind::Message:
            HandleDeferredMessage(due.message,
                                  demoPlayer->Header().formatVersion >= DemoHeader::kFirstGameSpaceVersion);
            break;
        case DemoEventKind::MouseInside: ChangeMouseInWindow(due.inside); break;
        case DemoEventKind::Clipboard: break;  // a read this run did not repeat
        case DemoEventKind::End: EndDemo(); return false;
        case DemoEventKind::LoadingDone: break;
    }
    if (!demoPlayer) return false;
    const DemoEvent* next = demoPlayer->Peek();
    return next && next->update <= uint32_t(updateCount) && next->kind != DemoEventKind::LoadingDone;
}

void AppBase::HandleQueuedMessage(const AppMessage& message) {
    if (demoPlayer) {
        // The machine's own input does not reach a run that plays back.
        if (message.kind == AppMessageKind::KeyDown && message.key == KEYCODE_ESCAPE)
            StopPlayback("Playback stopped by Escape at update " + std::to_string(updateCount), false);
        else if (message.kind == AppMessageKind::Close)
            StopPlayback("Playback closed at update " + std::to_string(updateCount), false);
        return;
    }
    if (const std::string input = DescribeInput(message); !input.empty())
        CrashReport::NoteInput(uint32_t(updateCount), input);
    if (demoRecorder && message.kind != AppMessageKind::Timer) {
        DemoEvent event;
        event.kind = DemoEventKind::Message;
        event.update = uint32_t(updateCount);
        event.message = message;
        if (IsMouseMessage(message.kind)) {
            const Point p = widgetManager->MapMouse(message.x, message.y);
            event.message.x = p.x;
            event.message.y = p.y;
        }
        demoRecorder->Record(event);
    }
    HandleDeferredMessage(message);
}

void AppBase::ChangeMouseInWindow(bool inside) {
    if (demoRecorder) {
        DemoEvent event;
        event.kind = DemoEventKind::MouseInside;
        event.update = uint32_t(updateCount);
        event.inside = inside;
        demoRecorder->Record(event);
    }
    mouseInWindow = inside;
    if (!inside) widgetManager->OnMouseExit();
    ApplyCursor();
}

bool AppBase::LoadingFinishesNow() {
    if (demoPlayer) {
        const DemoEvent* event = demoPlayer->Peek();
        if (!event || event->kind != DemoEventKind::LoadingDone || event->update != uint32_t(updateCount)) return false;
        const auto giveUp = std::chrono::steady_clock::now() + kLoadingWait;
        while (!loadingThreadCompleted && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!loadingThreadCompleted) {
            StopPlayback("Playback stopped at update " + std::to_string(updateCount) +
                             ": loading did not finish where the recording saw it finish",
                         true);
            return false;
        }
        demoPlayer->Pop();
        return true;
    }
    if (!loadingThreadCompleted) return false;
    if (demoRecorder) {
        DemoEvent event;
        event.kind = DemoEventKind::LoadingDone;
        event.update = uint32_t(updateCount);
        demoRecorder->Record(event);
    }
    return true;
}

void AppBase::RecordClipboardRead(const std::string& text) {
    if (!demoRecorder) return;
    DemoEvent event;
    event.kind = DemoEventKind::Clipboard;
    event.update = uint32_t(updateCount);
    event.text = text;
    demoRecorder->Record(event);
}

std::string AppBase::ClipboardFromDemo() {
    const DemoEvent* event = demoPlayer->Peek();
    if (!event || event->kind != DemoEventKind::Clipboard) return {};
    std::string text = event->text;
    demoPlayer->Pop();
    return text;
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
// Construction, life cycle, the demo's and the crash report's part in it,
// settings, command line and the string table.

#include "framework/app/app_base.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "framework/app/app_paths.h"
#include "framework/app/clock.h"
#include "framework/app/command_line.h"
#include "framework/app/crash_report.h"
#include "framework/graphics/font.h"
#include "framework/graphics/memory_image.h"
#include "framework/imageio/image_loader.h"
#include "framework/pak/pak.h"
#include "framework/sound/audio_mixer.h"
#include "framework/sound/audio_output.h"
#include "framework/sound/mixer_sound_manager.h"
#include "framework/sound/music_interface.h"
#include "framework/sound/sound_loader.h"
#include "framework/sound/vorbis_music_interface.h"
#include "framework/util/codepage.h"
#include "framework/util/random.h"
#include "framework/widgets/dialog.h"
#include "framework/widgets/widget_manager.h"

namespace Qorlu {

namespace {

// Written only by the constructor and destructor of the one application.
AppBase* gApp = nullptr;

// A report of its own for each session: named after the start and the process.
std::string NewCrashReportPath(const std::string& folder) {
    // The stamp has one-second resolution, so the process id keeps two starts in the same second
    // apart; the folder is joined without a separator and must already end with one.
    std::time_t now = std::time(nullptr);
    std::tm local = {};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    return folder + "crash_report_" + stamp + "_" + std::to_string(getpid()) + ".txt";
}

}  // namespace

// The cursor and volume callbacks check for null because the platform, sound manager and music
// player do not exist yet during construction; input takes the widget manager, so widgetManager
// must stay declared before input.
AppBase::AppBase()
    : widgetManager(std::make_unique<WidgetManager>(this)),
      sharedImages([](const std::string& fileName) { return Qorlu::LoadImageFile(fileName); }),
      input(*widgetManager),
      cursors([this](int kind) {
          if (platform) platform->SetSystemCursor(kind);
      }),
      volumes(
          [this](double volume) {
              // Volume changes made before Init are not lost: Init calls volumes.Resend once the
              // sound manager and music player exist.
              if (soundManager) soundManager->SetVolume(volume);
          },
          [this](double volume) {
              if (musicInterface) musicInterface->SetVolume(volume);
          }) {
    // Get returns this pointer from here until the destructor clears it.
    gApp = this;
    // This is only a default: the derived constructor or -changedir may replace it before Init
    // changes into it.
    workingDir = ProgramFolder();
    // Defaults only: SetString replaces an existing entry, so a derived constructor can override
    // any of these texts.
    SetString("DIALOG_BUTTON_OK", L"OK");
    SetString("DIALOG_BUTTON_CANCEL", L"CANCEL");
    SetString("UPDATE_CHECK_TITLE", L"Update Check");
    SetString("UPDATE_CHECK_BODY", L"Checking if there are any updates available for this product ...");
    SetString("UP_TO_DATE_TITLE", L"Up to Date");
    SetString("UP_TO_DATE_BODY", L"There are no updates available for this product at this time.");
    SetString("NEW_VERSION_TITLE", L"New Version");
    SetString("NEW_VERSION_BODY",
              L"There is an update available for this product.  Would you like to visit the web site to download "
              L"it?");
}

// Shutdown returns at once if it already ran. The loading thread is joined before anything it
// might use is freed, and the music player and sound manager go before the mixer they share.
AppBase::~AppBase() {
    Shutdown();
    loading.Join();
    // Dialogs still registered are the application's to free.
    while (!dialogMap.empty()) CloseDialog(dialogMap.begin()->first, true, true);
    nestDepth = 0;
    ProcessDeferredDeletes();
    musicInterface.reset();
    soundManager.reset();
    audioMixer.reset();
    // The crash handler is uninstalled last, so a crash during the teardown above still writes the
    // report.
    CrashReport::Uninstall();
    // The pointer is cleared only if it still points at this object.
    if (gApp == this) gApp = nullptr;
}

AppBase* AppBase::Get() { return gApp; }

void AppBase::SetPlatform(std::unique_ptr<PlatformBackend> backend) { platform = std::move(backend); }

// Without a platform every caller shares one static SteadyClock; the cast gives both branches of
// the conditional the same type.
Clock& AppBase::GetClock() const {
    static SteadyClock fallback;
    return platform ? platform->GetClock() : static_cast<Clock&>(fallback);
}

// Before Init sets mainThreadId it holds the default id, so every thread counts as the main one; a
// Shutdown from any thread then runs in full.
bool AppBase::IsMainThread() const {
    return mainThreadId == std::thread::id() || std::this_thread::get_id() == mainThreadId;
}

// std::exit does not unwind the stack, so the AppBase destructor does not run on this path.
void AppBase::ExitProcess(int code) { std::exit(code); }

// --- Life cycle --------------------------------------------------------------

void AppBase::Init() {
    // Set before the shutdown check, so IsMainThread answers for this thread even when Init
    // returns early.
    mainThreadId = std::this_thread::get_id();
    if (shutdown) return;
    if (!platform) {
        ShowFatalError(std::string("No platform backend was set before Init."));
        ExitProcess(1);
    }
    constructionTick = GetClock().NowMs();

    // The hook runs before LoadSettings, so it can still set registryKey, which chooses the
    // settings file.
    OnBeforeSettingsLoad();
    // LoadSettings also reads InProgress into lastShutdownWasClean, before it is set to 1 again
    // below.
    LoadSettings();

    // A folder given through SetAppDataFolder is kept. A failure of create_directories is only
    // recorded in ec and does not stop the start.
    if (appDataFolder.empty()) appDataFolder = AppDataFolderPath(companyName, productName);
    std::error_code ec;
    std::filesystem::create_directories(appDataFolder, ec);
    RemoveOldSoundCache(appDataFolder);

    // A command line already parsed from text, for example by the derived class, is not parsed
    // again from the process's arguments.
    if (!commandLineParsed) ParseCommandLine();
    if (screensaverMode) onlyOneInstance = false;

    // A true from ChooseWorkingDir means the hook handled the folder. A failed chdir is only
    // reported, and the start goes on in the current folder.
    if (!ChooseWorkingDir(workingDir) && !workingDir.empty() && chdir(workingDir.c_str()) != 0)
        std::fprintf(stderr, "Cannot change to the folder %s\n", workingDir.c_str());

    AddPakFile("main.pak");  // a missing archive only means loose files
    // Reports stay with the player's files, also when a demo plays.
    const std::string crashReportPath = NewCrashReportPath(appDataFolder);
    SetUpDemo();

    // The lock is taken even when onlyOneInstance is off; ExitIfAlreadyRunning then returns at
    // once and both instances run.
    instanceLock = std::make_unique<SingleInstance>(productName);
    if (instanceLock->Acquire() == SingleInstance::Result::AlreadyRunning) ExitIfAlreadyRunning();
    // Only a start that goes on marks the session open: a refused second
    // start must not leave the running one's settings looking crashed.
    if (!screensaverMode) settings.WriteInt("InProgress", 1);
    // This must follow LoadSettings, which decides lastShutdownWasClean from the last session's
    // InProgress value.
    const std::string previousCrashReport = TakeOverCrashReport(crashReportPath);

    // A playback reuses the recorded seed so the run repeats; otherwise the seed is the clock's
    // low 32 bits, which Start records through LastRandSeed.
    SeedRand(demo.IsPlaying() ? demo.Seed() : uint32_t(GetClock().NowMs()));

    OnBeforeWindow();
    widgetManager->SetMouseMapping(Rect(0, 0, width, height), Rect(0, 0, width, height));
    Rect desktop = platform->GetDesktopWorkArea();
    // A window that would not fit the desktop work area becomes fullscreen. Example: an 800 x 600
    // game on a 1024 x 600 work area gives 600 >= 600, so it starts fullscreen and windowedRefused
    // is set.
    if (isWindowed && (width >= desktop.width || height >= desktop.height)) {
        isWindowed = false;
        windowedRefused = true;
    }
    CreateMainWindow();

    // Without sound the mixer gets no device at all, so that sounds finish at
    // once instead of holding voices that nothing ever plays out.
    std::unique_ptr<AudioOutput> output = noSound ? nullptr : platform->CreateAudioOutput();
    audioMixer = std::make_shared<AudioMixer>(std::move(output));
    soundManager = std::make_unique<MixerSoundManager>(audioMixer, AppCacheFolderPath(companyName, productName));
    musicInterface.reset(CreateMusicPlayer());
    // Pushes the volumes LoadSettings read to the now existing sound manager and music player; the
    // callbacks ignored them before.
    volumes.Resend();

    if (screensaverMode) SetCursorKind(CursorSet::kHidden);
    // The warning waits until the window exists, so the box can show over it.
    if (!previousCrashReport.empty())
        ShowMessageBox(productName + " closed unexpectedly last time.\nA crash report was written to\n" +
                           previousCrashReport +
                           "\nPlease attach it (and the demo, if one was being recorded) to a bug report.",
                       productName, MB_OK | MB_ICONWARNING);
    OnInitDone();
    initialized = true;
}

void AppBase::Start() {
    if (shutdown) return;
    // The loading thread starts before the window is shown, so resources load while the first
    // frames are drawn.
    if (autoStartLoadingThread) loading.Start([this] { LoadResources(); });
    platform->ShowWindow(true);
    // The pacer restarts here so the time spent in Init does not count as updates to catch up on.
    pacer.Restart(GetClock().NowMs());
    // A failed recording only warns; the game runs without one.
    if (std::string error; !demo.BeginRecording(LastRandSeed(), appDataFolder, &error))
        ShowMessageBox("No demo is recorded: " + error, "Demo", MB_OK | MB_ICONWARNING);
    RunMainLoop();
    // After the loop ends, deferred deletes run and the loading thread is joined before
    // OnMainLoopDone. SaveSettings then writes InProgress 0, marking a clean end.
    ProcessDeferredDeletes();
    loading.Join();
    OnMainLoopDone();
    SaveSettings();
}

void AppBase::Shutdown() {
    if (!IsMainThread()) {
        shutdownFromOtherThread = true;
        return;
    }
    // The exchange makes only the first call proceed. EndDemo can reach StopPlayback, which calls
    // Shutdown again, and that inner call returns here.
    if (shutdown.exchange(true)) return;
    exitToTop = true;
    if (instanceLock) instanceLock->StopListening();
    OnShutdown();
    EndDemo();
    if (musicInterface) musicInterface->StopAllMusic();
    if (platform) platform->HideWindow();
    if (settings.IsOn()) SaveSettings();
}

std::string AppBase::TakeOverCrashReport(const std::string& path) {
    std::string previous;
    settings.ReadString("CrashReport", &previous);
    std::error_code ec;
    // A report counts only when InProgress stayed set, the key still names a file and that file
    // exists. SaveSettings erases the key on a clean end.
    const bool crashed = !lastShutdownWasClean && !previous.empty() && std::filesystem::exists(previous, ec);
    // The new path is written at once, since each single write is saved, so a crash before any
    // SaveSettings still leaves it on record.
    settings.WriteString("CrashReport", path);
    CrashReport::Install(path, productVersion);
    return crashed ? previous : std::string();
}

// --- The demo ------------------------------------------------------------------

void AppBase::SetUpDemo() {
    // When both -play and -record are given, playback wins and nothing is recorded.
    if (demo.options.record && !demo.options.play) {
        demo.PrepareRecording(productVersion, GetSettingsPath(), appDataFolder);
        return;
    }
    if (!demo.options.play) return;
    std::string whyNot;
    const std::optional<std::string> home = demo.PreparePlayback(productVersion, appDataFolder, &whyNot);
    if (!home) {
        ShowFatalError("This demo cannot be played: " + whyNot);
        ExitProcess(1);
    }
    // From here on, settings and files come from the recording's copies; GetSettingsPath prefers
    // the playback settings file.
    appDataFolder = *home;
    // The screen mode is the viewer's, not the recorder's.
    const bool viewerWindowed = isWindowed;
    LoadSettings();
    isWindowed = viewerWindowed;
    lastShutdownWasClean = true;  // the recorder's last session is not ours
    onlyOneInstance = false;      // it touches nothing the running game uses
}

void AppBase::EndDemo() {
    // demo.End gets the update count and returns a stop only when a playback ends; StopPlayback
    // then calls Shutdown, which returns at once when the call came from Shutdown itself.
    if (const std::optional<PlaybackStop> stop = demo.End(uint32_t(updateCount))) StopPlayback(*stop);
}

void AppBase::StopPlayback(const PlaybackStop& stop) {
    demo.StopPlaying(stop.why);
    // Only a damaged playback is reported, and never without a visible window.
    if (stop.damaged && platform && !platform->IsHeadless()) ShowMessageBox(stop.why, "Demo", MB_OK | MB_ICONWARNING);
    Shutdown();
}

// --- Settings ----------------------------------------------------------------

std::string AppBase::GetSettingsPath() const {
    // An empty registryKey turns settings off, and every setting then keeps its default.
    if (!demo.PlaybackSettingsFile().empty()) return demo.PlaybackSettingsFile();
    return registryKey.empty() ? std::string() : SettingsFilePath(registryKey);
}

void AppBase::LoadSettings() {
    // A "RegistryKey" entry in the string table overrides the field; without one the field's own
    // value is kept.
    registryKey = WideToUtf8(GetString("RegistryKey", Utf8ToWide(registryKey)));
    const std::string path = GetSettingsPath();
    if (path.empty()) return;
    settings.Open(path);
    volumes.ReadFrom(settings.Values());
    int value = 0;
    // 0 means windowed, matching the 0/1 that SaveSettings writes.
    if (settings.ReadInt("ScreenMode", &value)) isWindowed = value == 0;
    if (settings.ReadInt("PreferredX", &value)) preferredX = value;
    if (settings.ReadInt("PreferredY", &value)) preferredY = value;
    if (settings.ReadInt("CustomCursors", &value)) cursors.EnablePictures(value != 0);
    bool flag = false;
    if (settings.ReadBool("WaitForVSync", &flag)) waitForVSync = flag;
    // A nonzero InProgress means the last session never reached SaveSettings.
    if (settings.ReadInt("InProgress", &value)) lastShutdownWasClean = value == 0;
}

void AppBase::SaveSettings() {
    // With settings off nothing is written, so InProgress is never set and never cleared.
    if (!settings.IsOn()) return;
    SettingsStore& values = settings.Values();
    volumes.WriteTo(values);
    values.WriteInt("ScreenMode", isWindowed ? 0 : 1);
    values.WriteInt("PreferredX", preferredX);
    values.WriteInt("PreferredY", preferredY);
    values.WriteInt("CustomCursors", cursors.PicturesEnabled() ? 1 : 0);
    values.WriteInt("InProgress", 0);
    values.WriteBool("WaitForVSync", waitForVSync);
    // The session ends without a crash: its report was never written, and
    // one of an earlier session was shown at this one's start.
    values.Erase("CrashReport");
    settings.Save();
}

// --- Command line and single instance ----------------------------------------

void AppBase::ParseCommandLine() {
    // Setting the flag stops Init from parsing the process's arguments a second time.
    commandLineParsed = true;
    for (const CommandLineParam& param : ParamsFromArguments(ProcessArguments()))
        HandleCommandLineParam(param.name, param.value);
}

void AppBase::ParseCommandLine(const std::string& text) {
    commandLineParsed = true;
    for (const CommandLineParam& param : SplitCommandLine(text)) HandleCommandLineParam(param.name, param.value);
}

// A name not listed here ends the process with code 2, so a misspelt option stops the start.
void AppBase::HandleCommandLineParam(const std::string& name, const std::string& value) {
    DemoOptions& demoOptions = demo.options;
    if (name == "-play") {
        demoOptions.play = true;
    } else if (name == "-playnum") {
        demoOptions.play = true;
        // atoi gives 0 for text that is not a number.
        demoOptions.playNumber = std::atoi(value.c_str());
    } else if (name == "-record") {
        demoOptions.record = true;
    } else if (name == "-recnum") {
        demoOptions.record = true;
        // An empty value means 5 recordings; a value that is not a number gives 0.
        demoOptions.recordCount = value.empty() ? 5 : std::atoi(value.c_str());
    } else if (name == "-demofile") {
        // A name without a leading '/' is joined to appDataFolder as it stands when parsed. For
        // example, -demofile run.dmo becomes appDataFolder + "run.dmo".
        demoOptions.file = !value.empty() && value[0] != '/' ? appDataFolder + value : value;
    } else if (name == "-crash") {
        // reserved for the crash reporter
    } else if (name == "-screensaver") {
        screensaverMode = true;
    } else if (name == "-changedir") {
        workingDir = value;
    } else {
        ShowFatalError(GetString("INVALID_COMMANDLINE_PARAM", L"Invalid command line parameter: ") + Utf8ToWide(name));
        ExitProcess(2);  // a usage error, as the shell and scripts understand it
    }
}

void AppBase::ExitIfAlreadyRunning() {
    if (!onlyOneInstance) return;
    // The holder either answers (it runs, and comes forward) or is closing
    // down and frees the lock soon: then this start goes on in its place.
    const uint64_t deadline = GetClock().NowMs() + HandOverWaitMs;
    bool toldWaiting = false;
    for (;;) {
        // Code 0 is the one OnInstanceNotify in the running game turns into restore and raise.
        if (instanceLock->Notify(0, 0)) {
            const std::string told = productName + " is already running: brought the running game to the front.";
            std::fprintf(stderr, "%s\n", told.c_str());
            // Started from a desktop menu there is no terminal to read.
            ShowMessageBox(told, productName, MB_OK | MB_ICONINFORMATION);
            ExitProcess(0);
            return;
        }
        // Any result other than AlreadyRunning means the old holder freed the lock, and this start
        // carries on.
        if (instanceLock->Acquire() != SingleInstance::Result::AlreadyRunning) return;
        if (GetClock().NowMs() >= deadline) break;
        if (!toldWaiting) {
            std::fprintf(stderr, "%s: waiting for the previous game to finish closing...\n", productName.c_str());
            toldWaiting = true;
        }
        GetClock().SleepMs(100);
    }
    ShowFatalError(productName + " is already running but does not answer. Close it, then start the game again.");
    ExitProcess(1);
}

void AppBase::OnInstanceNotify(int code, int /*data*/) {
    // Codes other than 0 are ignored.
    if (code == 0 && platform) platform->RestoreAndRaise();
}

// --- String table, message boxes and fatal errors ----------------------------

std::wstring AppBase::GetString(const std::string& id, const std::wstring& defaultText) const {
    auto it = stringTable.find(id);
    // A missing id returns the default without storing it, so later calls still see no entry.
    return it == stringTable.end() ? defaultText : it->second;
}

void AppBase::SetString(const std::string& id, const std::wstring& text) { stringTable[id] = text; }

void AppBase::BeginSystemPopup() { ++systemPopupDepth; }

void AppBase::EndSystemPopup() {
    // A surplus End leaves the depth at zero rather than going negative.
    if (systemPopupDepth > 0) --systemPopupDepth;
}

int AppBase::ShowMessageBox(const std::wstring& text, const std::wstring& caption, int flags) {
    return ShowMessageBox(WideToUtf8(text), WideToUtf8(caption), flags);
}

int AppBase::ShowMessageBox(const std::string& text, const std::string& caption, int flags) {
    BeginSystemPopup();
    int result = IDOK;
    // Without a platform the text goes to stderr and the call answers IDOK, as if the box had been
    // confirmed.
    if (platform) {
        result = platform->ShowMessageBox(text, caption, flags);
    } else {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    }
    EndSystemPopup();
    return result;
}

void AppBase::ShowFatalError(const std::wstring& text) {
    // Once shutdown has begun, fatal errors are no longer shown.
    if (shutdown) return;
    ShowMessageBox(text, GetString("FATAL_ERROR", L"FATAL ERROR"), MB_OK | MB_ICONERROR);
}

void AppBase::ShowFatalError(const std::string& text) { ShowFatalError(Utf8ToWide(text)); }

}  // namespace Qorlu

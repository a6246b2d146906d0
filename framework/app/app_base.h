// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of the game's application object. It owns the window (through a
// platform backend), the widget manager, the sound manager and the music
// player, and runs the main loop: window messages are queued and handed to
// the widget tree one per loop step, logical updates run at a fixed rate with
// bounded catch-up, and a frame is drawn only when something changed (and at
// least once a second).
//
// Exactly one instance exists at a time; AppBase::Get() reaches it. Only the
// main thread (the one that called Init) may touch the widget tree; the
// loading thread runs LoadResources and nothing else.
//
// Parts it owns: the demo being recorded or played (AppDemo), the loop's
// pace (FramePacer), the input's way to the widgets (WindowInput), the
// mouse cursor (CursorSet), the volumes with their muting (VolumeControl),
// the loading thread (LoadingThread), a link being opened (UrlOpening) and
// the settings file (SavedSettings).
//
// Life cycle: construct the derived object, SetPlatform(), Init(), Start()
// (returns when the loop ends), destroy. Shutdown() may be called at any time
// and from any thread.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/app_demo.h"
#include "framework/app/app_message.h"
#include "framework/app/cursor_set.h"
#include "framework/app/frame_change_tracker.h"
#include "framework/app/frame_pacer.h"
#include "framework/app/frame_stats.h"
#include "framework/app/loading_thread.h"
#include "framework/app/platform_backend.h"
#include "framework/app/saved_settings.h"
#include "framework/app/shared_image_cache.h"
#include "framework/app/single_instance.h"
#include "framework/app/url_opening.h"
#include "framework/app/volume_control.h"
#include "framework/app/window_input.h"
#include "framework/graphics/geometry.h"
#include "framework/widgets/listeners.h"
#include "framework/widgets/widget_host.h"

namespace Qorlu {

class AudioMixer;
class Clock;
class Dialog;
class Font;
class Image;
class MemoryImage;
class MusicInterface;
class SoundManager;
class Widget;
class WidgetManager;

class AppBase : public ButtonListener, public DialogListener, public WidgetHost, protected WindowEventSink {
public:
    // How long a second start waits for a closing instance to free the lock.
    static constexpr int HandOverWaitMs = 20000;
    // Dialog answers reach OnButtonPress/OnButtonRelease as these plus the dialog id.
    static constexpr int kDialogYesOffset = 2000;
    static constexpr int kDialogNoOffset = 3000;

    AppBase();
    ~AppBase() override;
    AppBase(const AppBase&) = delete;
    AppBase& operator=(const AppBase&) = delete;

    // The process-wide application object; null when none exists.
    static AppBase* Get();

    // Must be called before Init. The backend also supplies the clock.
    void SetPlatform(std::unique_ptr<PlatformBackend> backend);
    PlatformBackend* GetPlatform() const { return platform.get(); }
    Clock& GetClock() const;

    // --- Life cycle -------------------------------------------------------
    virtual void Init();
    virtual void Start();
    // Idempotent. From another thread it only asks the main thread to do it.
    virtual void Shutdown();
    // Ends the process after a fatal condition; overridden by tests. Must not return.
    [[noreturn]] virtual void ExitProcess(int code);

    // --- Main loop --------------------------------------------------------
    virtual void RunMainLoop();
    virtual bool UpdateApp();
    bool UpdateAppStep(bool* updated) override;
    virtual bool RunFrameStep(bool allowSleep);
    virtual bool TryUpdateFrame();
    virtual void UpdateFrame();
    void RenderAudioByHand();
    virtual void UpdateFrameSmooth(float fraction);
    virtual bool DrawFrame();
    virtual void RepaintNow(const Rect* area);
    // Window events enter the loop here, exactly as the backend's pump
    // delivers them; tests and the simulator inject input the same way.
    void OnWindowMessage(const AppMessage& message) override;

    // --- Hooks for the derived class ---------------------------------------
    virtual void OnBeforeSettingsLoad() {}
    virtual void OnBeforeWindow() {}
    virtual void OnBeforeDisplayInit() {}
    virtual void OnAfterDisplayInit() {}
    virtual void OnInitDone() {}
    // Runs on the loading thread: must not touch the widget tree.
    virtual void LoadResources() {}
    // Main thread, once, after LoadResources has finished.
    virtual void OnLoadingDone() {}
    virtual void OnMainLoopDone() {}
    virtual void OnShutdown() {}
    virtual void OnModalOpened() {}
    virtual void OnModalClosed() {}
    virtual void OnAppFocusGained() {}
    virtual void OnAppFocusLost() {}
    // Code 0 restores a minimised window and brings it to the front.
    virtual void OnInstanceNotify(int code, int data);
    // True swallows the key before it is queued.
    virtual bool OnRawKeyDown(int /*key*/, bool /*ctrl*/, bool /*alt*/) { return false; }
    virtual bool OnDebugKey(int /*key*/) { return false; }
    virtual bool ConfirmClose() { return true; }
    // False lets the framework make `dir` the current directory itself.
    virtual bool ChooseWorkingDir(const std::string& /*dir*/) { return false; }
    virtual bool CanRestore() { return true; }
    // Alt combinations kept from the widget tree: Enter and R.
    virtual bool IsAltKeyReserved(int ch);
    // How a link handed to the browser went (see UrlOpening).
    virtual void OnOpenUrlFailed(const std::string& /*url*/) {}
    virtual void OnOpenUrlDone(const std::string& /*url*/) {}

    // --- Settings -----------------------------------------------------------
    virtual void LoadSettings();
    virtual void SaveSettings();
    // The settings file for the current registryKey; empty when settings are off.
    std::string GetSettingsPath() const;
    // The settings file LoadSettings opened; each single write is saved at once.
    SavedSettings& Settings() { return settings; }

    // --- Command line and single instance -----------------------------------
    // The process's own arguments.
    virtual void ParseCommandLine();
    virtual void ParseCommandLine(const std::string& text);
    virtual void HandleCommandLineParam(const std::string& name, const std::string& value);
    virtual void ExitIfAlreadyRunning();

    // --- Dialogs ----------------------------------------------------------
    virtual Dialog* CreateDialog(int id, bool modal, const std::wstring& header, const std::wstring& lines,
                                 const std::wstring& footer, int buttonMode);
    virtual Dialog* ShowDialog(int id, bool modal, const std::wstring& header, const std::wstring& lines,
                               const std::wstring& footer, int buttonMode);
    virtual void AddDialog(int id, Dialog* dialog);
    virtual void AddDialog(Dialog* dialog);
    virtual Dialog* FindDialog(int id);
    virtual bool CloseDialog(int id, bool removeWidget, bool deleteWidget);
    bool CloseDialog(int id) override;
    virtual bool CloseDialog(Dialog* dialog);
    virtual int GetDialogCount();
    void OnDialogButtonPress(int dialogId, int buttonId) override;
    void OnDialogButtonRelease(int dialogId, int buttonId) override;
    DialogListener* GetDialogListener() override { return this; }

    // --- Messages and errors -------------------------------------------------
    virtual void BeginSystemPopup();
    virtual void EndSystemPopup();
    virtual int ShowMessageBox(const std::wstring& text, const std::wstring& caption, int flags);
    virtual int ShowMessageBox(const std::string& text, const std::string& caption, int flags);
    virtual void ShowFatalError(const std::wstring& text);
    virtual void ShowFatalError(const std::string& text);

    // --- String table -----------------------------------------------------
    std::wstring GetString(const std::string& id, const std::wstring& defaultText) const;
    void SetString(const std::string& id, const std::wstring& text);

    // --- Sound and music ----------------------------------------------------
    virtual MusicInterface* CreateMusicPlayer();
    void PlaySound(int id) override;
    virtual void PlaySound(int id, int pan);
    // The player's volumes, muted while the window is away.
    VolumeControl& Volumes() { return volumes; }
    const VolumeControl& Volumes() const { return volumes; }
    SoundManager* GetSoundManager() const { return soundManager.get(); }
    MusicInterface* GetMusicInterface() const { return musicInterface.get(); }

    // --- Loading thread -----------------------------------------------------
    // Runs LoadResources; Start starts it unless autoStartLoadingThread is off.
    LoadingThread& Loading() { return loading; }
    const LoadingThread& Loading() const { return loading; }

    // --- Cursors, window, screen ---------------------------------------------
    // The widgets' way to the cursor: the kind of Cursors().
    void SetCursorKind(int kind) override;
    CursorSet& Cursors() { return cursors; }
    const CursorSet& Cursors() const { return cursors; }
    virtual void CreateMainWindow();
    virtual void SwitchScreenMode(bool windowed, bool accelerated, bool force);
    virtual void SwitchScreenMode(bool windowed);
    virtual void SwitchScreenMode();
    virtual void HideAndClose();
    // Hands `url` to the desktop's browser; `shutdownAfter`: the program
    // ends once the browser came up. False when it could not be handed over.
    virtual bool OpenUrl(const std::string& url, bool shutdownAfter);
    // The main loop's pace of updates and presents.
    FramePacer& Pacer() { return pacer; }
    // The game image as last drawn (800 x 600 for the game); null before the window exists.
    MemoryImage* GetScreenImage() const;

    // --- Clipboard, widgets -------------------------------------------------
    void CopyToClipboard(const std::string& text) override;
    std::string GetClipboard() override;
    void DeleteWidgetLater(Widget* w) override;
    WidgetManager* GetWidgetManager() const { return widgetManager.get(); }

    // --- Images -------------------------------------------------------------
    // Loads a picture file (with its alpha image) named after the path.
    virtual std::unique_ptr<MemoryImage> LoadImageFile(const std::string& path, bool keepBits);
    virtual SharedImageRef GetSharedImage(const std::string& fileName, const std::string& variant = {},
                                          bool* isNew = nullptr);
    std::unique_ptr<MemoryImage> CopyImage(Image* image);
    std::unique_ptr<MemoryImage> CopyImage(Image* image, const Rect& area);
    void MirrorImage(MemoryImage* image);
    SharedImageCache& GetSharedImageCache() { return sharedImages; }

    const std::string& GetAppDataFolder() const { return appDataFolder; }
    // Overrides the data folder that Init would compute (tests, simulator).
    void SetAppDataFolder(const std::string& folder) { appDataFolder = folder; }

    // --- Configuration, set by the derived constructor before Init ----------
    std::string companyName;
    std::string fullCompanyName;
    std::string productName = "Product";
    std::wstring title = L"App";
    std::string registryKey;
    std::string productVersion;
    std::string workingDir;
    int width = 640;
    int height = 480;
    int fullscreenBits = 16;
    bool isWindowed = true;
    int preferredX = -1;
    int preferredY = -1;
    int frameTime = 10;
    double updateMultiplier = 1.0;
    bool waitForVSync = false;
    bool allowMaximize = false;
    bool onlyOneInstance = true;
    bool autoStartLoadingThread = true;
    bool noSound = false;
    bool lastShutdownWasClean = true;
    // -screensaver, kept for compatibility: one more instance, no cursor.
    bool screensaverMode = false;

    // --- Demo recording and playback ---------------------------------------------
    // Its options come from the command line; its host is set before Init.
    AppDemo& Demo() { return demo; }
    const AppDemo& Demo() const { return demo; }

    // --- Diagnostics keys (app_diagnostics.cpp) --------------------------------
    // F12: the screen as the game drew it, as a PNG in the pictures folder
    // (or the data folder); returns the file, empty when it failed.
    std::string TakeScreenshot();
    bool IsFrameOverlayShown() const { return frameOverlayShown; }
    // A line the program adds to the frame-time overlay (F11).
    virtual std::string DiagnosticsExtraLine() { return {}; }

    // --- Run-time state -----------------------------------------------------
    int updateCount = 0;
    int drawCount = 0;
    int updateState = 0;
    bool hasPendingDraw = true;
    bool lastDrawWasEmpty = false;
    int nestDepth = 0;
    bool hasFocus = true;
    bool active = true;
    bool minimized = false;
    bool mouseInWindow = false;
    std::atomic<bool> shutdown{false};
    bool exitToTop = false;
    std::atomic<bool> shutdownFromOtherThread{false};
    bool windowedRefused = false;
    bool fullscreenRefused = false;
    bool initialized = false;
    bool userClosedWindow = false;
    bool debugKeysEnabled = false;
    bool closing = false;  // HideAndClose: no more cursor or painting
    uint64_t drawTimeMs = 0;
    uint64_t presentTimeMs = 0;

protected:
    void OnRepaintRequest() override;
    void OnViewportChanged() override;

    // Window messages are taken from the backend and the instance socket;
    // one deferred message is handled per call.
    void PumpSystemMessages();
    // `inGameSpace`: the mouse position is in game coordinates already (as a
    // demo keeps it), not in the window's.
    void HandleDeferredMessage(const AppMessage& message, bool inGameSpace = false);
    void ProcessDeferredDeletes();
    void UpdateFocus();
    void ApplyMouseMapping();
    bool IsMainThread() const;
    // Hands the platform what differs from the frame shown before; a frame
    // like the last one is not presented at all.
    void PresentChanges(MemoryImage& frame);
    void ChangeMouseInWindow(bool inside);
    // Tells the hooks what became of the link being opened.
    void TellUrlVerdict(const UrlOpening::Verdict& verdict);

    // Diagnostics keys (app_diagnostics.cpp): F11 and F12 are taken here.
    bool HandleDiagnosticKey(const AppMessage& message);
    std::string ScreenshotFolder() const;
    void ShowNote(const std::string& text);
    // Whether anything is drawn over the presented frame.
    bool DiagnosticsShown();
    void DrawDiagnosticsOnto(MemoryImage& frame);
    // Real time for the overlay's timings; 0 and unused while it is off.
    uint64_t DiagnosticsNowUs() const;
    void NoteUpdateTime(uint64_t startUs);
    void NoteDrawTime(uint64_t startUs);

    // Installs the crash handler for this session and returns the report of
    // the last one when it crashed (empty otherwise).
    std::string TakeOverCrashReport(const std::string& path);

    // The demo's part in the run: set up before the window (a playback
    // runs on its own copies of the recorded files), ended with the run.
    void SetUpDemo();
    void EndDemo();
    void StopPlayback(const PlaybackStop& stop);
    // Playback: handles one recorded event due now; true while more are due.
    bool RunDemoStep();
    // A message off the queue: recorded, or kept from a run that plays back.
    void HandleQueuedMessage(const AppMessage& message);
    // Whether loading counts as finished before this update.
    bool LoadingFinishesNow();

    std::unique_ptr<PlatformBackend> platform;
    std::unique_ptr<WidgetManager> widgetManager;
    std::shared_ptr<AudioMixer> audioMixer;
    std::unique_ptr<SoundManager> soundManager;
    std::unique_ptr<MusicInterface> musicInterface;
    std::unique_ptr<SingleInstance> instanceLock;
    std::unique_ptr<MemoryImage> cursorFrame;  // the screen with the cursor drawn in

    DeferredMessageQueue messageQueue;
    std::vector<std::pair<int, Widget*>> deferredDeletes;
    std::map<int, Dialog*> dialogMap;
    std::vector<Dialog*> dialogList;
    std::map<std::string, std::wstring> stringTable;
    SavedSettings settings;
    SharedImageCache sharedImages;
    std::string appDataFolder;
    AppDemo demo;
    FramePacer pacer;
    WindowInput input;
    CursorSet cursors;
    VolumeControl volumes;
    LoadingThread loading;
    bool frameOverlayShown = false;
    FrameStats frameStats;
    std::string noteText;
    uint64_t noteUntilMs = 0;
    std::unique_ptr<Font> diagnosticsFont;

    std::thread::id mainThreadId;
    uint64_t constructionTick = 0;
    uint64_t lastTimerTick = 0;
    bool commandLineParsed = false;
    int systemPopupDepth = 0;
    bool framePending = false;  // drawn but not yet presented
    bool presentWhole = true;   // the next present shows the whole frame, changed or not
    FrameChangeTracker presentedChanges;
    UrlOpening urlOpening;
};

}  // namespace Qorlu

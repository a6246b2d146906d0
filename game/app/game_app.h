// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's application object. On top of the framework's window, loop,
// sound and widget manager it keeps what every screen shares: fonts, texts,
// profiles, numbered sounds, the two music channels, the picture caches,
// the effect frame lists and cursors, and the one current board.
//
// gApp points to the one instance while it exists; game code reaches the
// shared services through it. Main thread only, except the picture caches
// (also filled by the loading thread). Cached pictures are MemoryImages, so
// the header makes them and the fonts complete: they convert to Image* and
// Font* wherever used.

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "framework/app/app_base.h"
#include "framework/fonts/image_font.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/widget.h"
#include "game/app/base_board.h"
#include "game/app/board_kind.h"
#include "game/app/game_demo_host.h"
#include "game/app/game_ids.h"
#include "game/app/image_cache.h"
#include "game/app/loading_pacer.h"
#include "game/app/music_channels.h"
#include "game/app/slow_motion_fade.h"
#include "game/gamedata/banners.h"
#include "game/gamedata/book.h"
#include "game/gamedata/language_pack.h"
#include "game/particles/frame_list.h"

namespace Qorlu {

class GameTexts;
class ImageFont;
class MemoryImage;
class ProfileManager;
class SoundInstance;

enum GameFont : int {
    kFontSimple = 0,
    kFontSimpleGreen,
    kFontSimpleSmall,
    kFontSimpleBig,
    kFontSimpleMed,
    kFontDialogs,
    kFontTips,
    kFontScores,
    kFontSnow,
    kFontFog,
    kFontHeadline,
    kFontCount,
};
// "fonts/simplefont.txt" ... in GameFont order.
const char* GameFontPath(GameFont font);

// Levels with a boss, found by the loading thread. Read it only after
// loading has completed.
struct BossLevelTable {
    std::map<int, int> bossNumber;  // level -> boss number
    std::set<int> levels;
    bool IsBossLevel(int level) const { return levels.count(level) != 0; }
};
inline constexpr int kCampaignLevelCount = 35;

// The software cursor: drawn above the screen fade at the last mouse position.
class CMouseWidget : public Widget {
public:
    static constexpr int kOverlayPriority = 8;

    CMouseWidget();
    void Update() override;
    void Draw(Graphics* g) override;
    void DrawOverlay(Graphics* g) override;
};

// Which screen the hall of fame was reached from: it greets a player who
// has just finished the game differently.
enum class LastScreen { Menu, Game };

// Builds the board class of a screen kind. The screens and the level board
// sit above the application, so the one who assembles the game hands it in.
using BoardFactory = std::function<std::unique_ptr<CBaseBoard>(BoardKind kind, const std::string& path)>;

class CGameApp : public AppBase {
public:
    explicit CGameApp(BoardFactory boardFactory);
    ~CGameApp() override;

    void Init() override;
    void UpdateFrame() override;
    void TrimImageCache();
    void LoadResources() override;
    void OnLoadingDone() override;
    void SetCursorKind(int kind) override;
    void OnBeforeWindow() override;
    void OnShutdown() override;
    bool ConfirmClose() override;

    // Makes loading reproducible (the simulator): the loading thread then
    // preloads `imagesPerUpdate` pictures per logical update while the main
    // thread waits for them. Call before Start.
    void SetLoadingLockstep(int imagesPerUpdate);
    // Leaves the pictures to be loaded when first asked for (the simulator,
    // for runs that draw nothing): loading then reads the boss levels only.
    // Call before Start.
    void SkipPicturePreload() { preloadPictures = false; }

    // --- Screens -------------------------------------------------------------
    // Replaces the current board by one of the path's kind (the old one is
    // deleted later) and returns it. With checkStartStory, a player who has
    // not passed level 1 gets the start story instead of the map.
    CBaseBoard* LoadBoard(const std::string& path, bool checkStartStory);
    CBaseBoard* CurrentBoard() const { return currentBoard; }
    // Focused and not minimised: boards do their per-update work only then.
    bool IsActive() const { return active && !minimized; }
    // Whether a dialog with this id is registered (open).
    bool IsDialogOpen(int id) { return FindDialog(id) != nullptr; }

    // --- Language ----------------------------------------------------------------
    // The language in use ("en", "de", ...): fixed by SetLanguageOverride
    // (-lang=xx, the simulator's --language), else the one chosen in the
    // options, else the desktop's. Decided before the window opens.
    const std::string& Language() const { return languagePack.Code(); }
    // Call before Init; an unknown code is refused (false) and changes nothing.
    bool SetLanguageOverride(const std::string& code);
    // The language a start takes: the override, else the settings' choice,
    // else the desktop's; a demo being played speaks the one it was
    // recorded in.
    std::string ResolveLanguage();
    // The player's choice in the options: kept in the settings and in use at
    // once for every text read from now on (screens made afterwards).
    void ChooseLanguage(const std::string& code);
    // The language's own copy of a data file, when it has one, else the
    // path itself.
    std::string Localized(const std::string& path) const { return languagePack.File(path); }

    // --- Shared data -----------------------------------------------------------
    GameTexts& Texts() { return *texts; }
    std::wstring GetText(int id) const;
    ProfileManager& Profiles() { return *profiles; }
    const Book& GetBook() const { return book; }
    const Banners& GetBanners() const { return banners; }
    const BossLevelTable& BossLevels() const { return bossLevels; }
    // Never null: a font whose file failed to load is an empty font.
    ImageFont* GetFont(GameFont font) const { return fonts[font].get(); }
    const EffectFrames& Frames() const { return frames; }
    // The blank picture the size of the statistics panel, for the win dialog.
    MemoryImage* SharedOffscreenImage() const { return offscreen.get(); }

    // --- Pictures (any thread) -------------------------------------------------
    MemoryImage* GetCachedImage(const std::string& path);
    MemoryImage* GetGrayImage(const std::string& path);
    size_t CachedImageCount() const { return imageCache.Count(); }

    // --- Sounds --------------------------------------------------------------
    using AppBase::PlaySound;
    // Plays a sound by path once; loaded on first use.
    void PlaySoundByName(const std::string& path);
    void PlayIceHit();
    void PlayIceDamage();
    void StartPenSound();
    void StopPenSound();
    void StartSaluteSound();
    void StopSaluteSound();
    // which: 0 or 1, two independent score-counting loops.
    void StartScoreSound(int which);
    void StopScoreSound(int which);
    // A new looping bee sound instance; the caller owns (releases) it.
    SoundInstance* FlyBeesSound();
    // Boards call this every update while slow motion runs.
    void KeepSlowMotionSound() { slowMotion.Keep(); }
    float SlowMotionLevel() const { return slowMotion.Level(); }

    // --- Music ---------------------------------------------------------------
    void PlayMusic(const std::string& path) { music->Play(path); }
    void PlayMusic2(const std::string& path) { music->Play2(path); }
    void StopMusic2() { music->Stop2(); }
    const MusicChannels& Music() const { return *music; }

    // --- Diagnostics ---------------------------------------------------------
    // Every resource (picture, sound, font) that was asked for and not found.
    std::vector<std::string> MissingResources() const;
    // The whole game state for the simulator: a JSON object.
    void WriteState(JsonWriter& json);
    // The frame-time overlay's own line: the live particles of the screen.
    bool DrawFrame() override;
    std::string DiagnosticsExtraLine() override;

    // The screen shown before the hall of fame; set as boards are loaded.
    LastScreen LastScreenShown() const { return lastScreen; }

protected:
    LastScreen lastScreen = LastScreen::Menu;

    // The loading thread's boss-level scan, separately callable for tests.
    void ScanBossLevels();

private:
    void LoadFonts();
    void UseLanguage(const std::string& code);
    void HandleCommandLineParam(const std::string& name, const std::string& value) override;
    void LoadNumberedSounds();
    void LoadCursors();
    void NoteMissing(const std::string& what);
    void StartLoop(SoundInstance*& instance, int soundId);
    void StopLoop(SoundInstance*& instance);
    void UpdateSlowMotionSound();
    void UpdateHammerCursor();
    void PaceLoading();
    // One picture of the preloading, paced when a pacer is set; false once
    // loading should stop.
    bool PreloadOne(const std::string& path);

    BoardFactory boardFactory;
    std::unique_ptr<ImageFont> fonts[kFontCount];
    ImageCache imageCache;
    CBaseBoard* currentBoard = nullptr;
    std::unique_ptr<GameTexts> texts;
    LanguagePack languagePack;
    std::string languageOverride;
    std::unique_ptr<ProfileManager> profiles;
    Book book;
    Banners banners;
    BossLevelTable bossLevels;
    int iceHitSound = kSoundIceHitFirst;
    std::unique_ptr<MusicChannels> music;
    SoundInstance* scoreSounds[2] = {};
    SoundInstance* saluteSound = nullptr;
    SoundInstance* penSound = nullptr;
    SoundInstance* slowMotionSound = nullptr;
    SlowMotionFade slowMotion;
    EffectFrames frames;
    HammerCursorAnimation hammerCursor;
    std::unique_ptr<CMouseWidget> mouseWidget;
    std::unique_ptr<MemoryImage> offscreen;

    GameDemoHost demoHostOfGame;
    std::unique_ptr<LoadingPacer> pacer;
    int pacedImagesPerUpdate = 0;
    bool preloadPictures = true;
    std::atomic<bool> stopLoading{false};

    mutable std::mutex missingMutex;
    std::set<std::string> missing;
};

extern CGameApp* gApp;

}  // namespace Qorlu

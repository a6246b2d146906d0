// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/game_app.h"

#include <clocale>
#include <cstdio>

#include "framework/fonts/font_data.h"
#include "framework/fonts/image_font.h"
#include "framework/graphics/memory_image.h"
#include "framework/sound/music_interface.h"
#include "framework/sound/sound_manager.h"
#include "framework/widgets/dialog.h"
#include "framework/widgets/widget_manager.h"
#include "game/app/dialog_actions.h"
#include "game/app/json_writer.h"
#include "game/gamedata/game_settings.h"
#include "game/gamedata/game_texts.h"
#include "game/particles/particle_draw_tally.h"
#include "game/particles/particle_images.h"
#include "game/profiles/profile_manager.h"

namespace Qorlu {

CGameApp* gApp = nullptr;

const char* GameFontPath(GameFont font) {
    static constexpr const char* kPaths[kFontCount] = {
        "fonts/simplefont.txt",     "fonts/simpleFont_green.txt", "fonts/simplefont_small.txt",
        "fonts/simplefont_big.txt", "fonts/simplefont_med.txt",   "fonts/dialogsFont.txt",
        "fonts/tipsFont.txt",       "fonts/scoresFont.txt",       "fonts/snowFont.txt",
        "fonts/fogFont.txt",        "fonts/headlinefont.txt",
    };
    return font >= 0 && font < kFontCount ? kPaths[font] : "";
}

CGameApp::CGameApp(BoardFactory boardFactory)
    : boardFactory(std::move(boardFactory)),
      imageCache([this](const std::string& path) {
          std::unique_ptr<MemoryImage> image = LoadImageFile(path, true);
          if (!image) NoteMissing(path);
          return image;
      }),
      texts(std::make_unique<GameTexts>()),
      music(std::make_unique<MusicChannels>(nullptr)) {
    gApp = this;
    productName = "Qorlu";
    registryKey = "Qorlu";
    productVersion = "1.0";
    title = L"Qorlu";
    width = 800;
    height = 600;
    fullscreenBits = 32;
    isWindowed = false;
    // The mouse widget draws the cursor's pictures inside the widget tree,
    // above the screen fade; composited as well, they would show twice.
    Cursors().SetDrawing(CursorSet::Drawing::ByProgram);
    Cursors().EnablePictures(true);
    Demo().SetHost(&demoHostOfGame);
    // Numbers in data files use the decimal point whatever the desktop's language.
    std::setlocale(LC_ALL, "C");
}

CGameApp::~CGameApp() {
    // The loading thread works on this object's caches: it must be gone
    // before they are, and it need not finish its preloading for that.
    stopLoading = true;
    if (pacer) pacer->Abandon();
    Loading().Join();
    SetParticleImageSource({});

    // Dialogs and boards still waiting for deletion may reach the
    // application while they go, so they go while all of it is here.
    while (!dialogMap.empty()) CloseDialog(dialogMap.begin()->first, true, true);
    if (currentBoard) {
        widgetManager->RemoveChild(currentBoard);
        delete currentBoard;
        currentBoard = nullptr;
    }
    if (mouseWidget) widgetManager->RemoveChild(mouseWidget.get());
    nestDepth = 0;
    ProcessDeferredDeletes();
    mouseWidget.reset();
    Cursors().ForgetPictures();

    StopLoop(penSound);
    StopLoop(saluteSound);
    StopLoop(scoreSounds[0]);
    StopLoop(scoreSounds[1]);
    StopLoop(slowMotionSound);

    offscreen.reset();
    frames = EffectFrames();
    imageCache.Clear();
    DestroyScreenFade();
    for (auto& font : fonts) font.reset();
    texts.reset();
    music.reset();
    profiles.reset();
    if (gApp == this) gApp = nullptr;
}

// The window is made between these steps; its title is game text 1, so the
// texts are read first.
void CGameApp::OnBeforeWindow() {
    UseLanguage(ResolveLanguage());
    std::wstring name = GetText(1);
    if (!name.empty()) title = name;
}

void CGameApp::Init() {
    AppBase::Init();
    if (shutdown) return;
    music = std::make_unique<MusicChannels>(GetMusicInterface());
    SetParticleImageSource([this](const std::string& path) -> Image* { return GetCachedImage(path); });

    if (!LoadGameSettings()) NoteMissing(kGameSettingsPath);
    LoadFonts();
    profiles = std::make_unique<ProfileManager>(GetAppDataFolder());
    profiles->Load();
    book = LoadBook(*texts);
    banners = LoadBanners(Localized(kWinImagesPath), Localized(kStartImagesPath));
    LoadNumberedSounds();
    LoadEffectFrames(frames);
    LoadCursors();

    MemoryImage* statistic = GetCachedImage("images/mainmenu/statistic_menuparts/statistic_menu");
    offscreen = std::make_unique<MemoryImage>();
    if (statistic) offscreen->Create(statistic->GetWidth(), statistic->GetHeight());

    LoadBoard(kLoadScreenPath, false);
}

// The fonts' pictures live in the image cache: fonts that share a picture
// share its pixels, and the pixels of a font not shown for a while go.
void CGameApp::LoadFonts() {
    for (int i = 0; i < kFontCount; ++i) {
        const char* path = GameFontPath(GameFont(i));
        auto data =
            std::make_shared<FontData>([this](const std::string& picture) { return imageCache.Share(picture); });
        data->Load(path);
        fonts[i] = std::make_unique<ImageFont>(std::move(data));
        // The game goes on without the font: texts in it stay invisible.
        if (!fonts[i]->GetErrorReport().empty()) {
            std::fprintf(stderr, "Font %s did not load; its texts will not show\n", path);
            NoteMissing(path);
        }
    }
}

void CGameApp::LoadCursors() {
    static constexpr struct {
        int number;
        const char* path;
    } kCursors[] = {
        {kCursorPointer, "images/hud/cursors/pointer_cursor"},
        {kCursorPickup, "images/hud/cursors/pickup_cursor"},
        {kCursorQuestion, "images/hud/cursors/question_cursor"},
        {kCursorKey, "images/hud/cursors/key_cursor"},
        {kCursorHammer, "images/hud/cursors/hammer_cursor"},
        {kCursorHammerDown, "images/hud/cursors/hammer_down_cursor"},
        {kCursorHitClose, "images/hud/cursors/hit_close_cursor"},
        {kCursorHitOpen, "images/hud/cursors/hit_open_cursor"},
    };
    for (const auto& cursor : kCursors) Cursors().SetPicture(cursor.number, GetCachedImage(cursor.path));
    if (!frames.hammerSpellCursor.empty()) Cursors().SetPicture(kCursorHammerSpell, frames.hammerSpellCursor.front());
    SetCursorKind(kCursorPointer);
}

void CGameApp::SetCursorKind(int kind) { AppBase::SetCursorKind(Cursors().PicturesEnabled() ? kind : kCursorPointer); }

std::wstring CGameApp::GetText(int id) const { return texts ? texts->Get(id) : std::wstring(); }

MemoryImage* CGameApp::GetCachedImage(const std::string& path) { return imageCache.Get(languagePack.Picture(path)); }

MemoryImage* CGameApp::GetGrayImage(const std::string& path) { return imageCache.GetGray(languagePack.Picture(path)); }

void CGameApp::NoteMissing(const std::string& what) {
    std::lock_guard<std::mutex> lock(missingMutex);
    missing.insert(what);
}

std::vector<std::string> CGameApp::MissingResources() const {
    std::lock_guard<std::mutex> lock(missingMutex);
    return std::vector<std::string>(missing.begin(), missing.end());
}

void CGameApp::UpdateFrame() {
    if (pacer && !Loading().Finished()) PaceLoading();
    AppBase::UpdateFrame();
    TrimImageCache();
    if (!IsActive()) return;
    UpdateHammerCursor();
    UpdateSlowMotionSound();
    // A closed dialog leaves the keyboard to nobody; the keys (Escape first
    // of all) belong to the screen again.
    if (currentBoard && widgetManager && !widgetManager->focusWidget) widgetManager->SetFocusWidget(currentBoard);
}

// Once a second of game time (never the wall clock: a run must repeat).
void CGameApp::TrimImageCache() {
    constexpr int kUpdatesPerTrim = 100;
    if (updateCount % kUpdatesPerTrim == 0) imageCache.Trim(uint64_t(updateCount) * uint64_t(frameTime));
}

void CGameApp::UpdateHammerCursor() {
    const int shown = hammerCursor.Update(Cursors().Kind() == kCursorHammerSpell, int(frames.hammerSpellCursor.size()));
    if (shown >= 0) Cursors().SetPicture(kCursorHammerSpell, frames.hammerSpellCursor[shown]);
}

bool CGameApp::ConfirmClose() { return !currentBoard || currentBoard->ConfirmQuit(); }

void CGameApp::OnShutdown() {
    stopLoading = true;
    if (pacer) pacer->Abandon();
}

void CGameApp::WriteState(JsonWriter& json) {
    json.Field("time_ms", int64_t(updateCount) * frameTime);
    json.Field("updates", updateCount);
    json.Key("board").BeginObject();
    if (currentBoard) currentBoard->WriteState(json);
    json.EndObject();

    json.Key("dialogs").BeginArray();
    for (const auto& [id, dialog] : dialogMap) json.Int(id);
    json.EndArray();

    // Result and replay dialogs report their own figures (shown score,
    // revealed awards...), keyed by dialog id.
    json.Key("dialog_states").BeginObject();
    for (const auto& [id, dialog] : dialogMap) {
        if (const auto* source = dynamic_cast<const DialogStateSource*>(dialog)) {
            json.Key(std::to_string(id)).BeginObject();
            source->WriteState(json);
            json.EndObject();
        }
    }
    json.EndObject();

    json.Key("profile").BeginObject();
    json.Field("active", profiles ? profiles->ActiveUserName() : std::wstring());
    json.Field("count", profiles ? profiles->ProfileCount() : 0);
    json.Field("current_level_file", profiles ? profiles->CurrentLevelFile() : std::string());
    json.EndObject();

    json.Key("music").BeginObject();
    json.Field("main", music->CurrentPath());
    json.Field("main_id", music->Current());
    json.Field("second", music->CurrentPath2());
    json.Field("second_id", music->Current2());
    json.EndObject();

    json.Key("loading").BeginObject();
    json.Field("completed", Loading().Finished());
    json.Field("cached_images", int64_t(imageCache.Count()));
    json.Field("gray_images", int64_t(imageCache.GrayCount()));
    json.Key("boss_levels").BeginObject();
    if (Loading().Finished())
        for (const auto& [level, boss] : bossLevels.bossNumber) json.Field(std::to_string(level), boss);
    json.EndObject();
    json.EndObject();

    json.Field("language", Language());
    json.Field("cursor", Cursors().Kind());
    json.Field("custom_cursors", Cursors().PicturesEnabled());
    json.Field("windowed", isWindowed);
    json.Field("music_volume", Volumes().Music());
    json.Field("sound_volume", Volumes().Sound());
    json.Field("slow_motion_level", double(slowMotion.Level()));
}

bool CGameApp::DrawFrame() {
    ResetParticleDrawTally();
    return AppBase::DrawFrame();
}

std::string CGameApp::DiagnosticsExtraLine() {
    const ParticleDrawTally drawn = CurrentParticleDrawTally();
    return "particles " + std::to_string(drawn.particles) + " in " + std::to_string(drawn.systems) + " systems";
}

}  // namespace Qorlu

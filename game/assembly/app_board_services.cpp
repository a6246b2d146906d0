// SPDX-License-Identifier: GPL-3.0-or-later
// The level board's view of the running application: every service
// forwards to gApp, the dialogs are the screens' own.

#include "game/assembly/app_board_services.h"

#include "framework/fonts/image_font.h"
#include "framework/graphics/memory_image.h"
#include "framework/util/codepage.h"
#include "framework/widgets/widget.h"
#include "framework/widgets/widget_manager.h"
#include "game/app/board_kind.h"
#include "game/app/game_app.h"
#include "game/app/game_ids.h"
#include "game/profiles/profile_manager.h"
#include "game/screens/book_dialog.h"
#include "game/screens/boss_lose_dialog.h"
#include "game/screens/boss_win_dialog.h"
#include "game/screens/confirm_dialog.h"
#include "game/screens/lose_dialog.h"
#include "game/screens/map_board.h"
#include "game/screens/menu_board.h"
#include "game/screens/options_dialog.h"
#include "game/screens/survival_stats_dialog.h"
#include "game/screens/win_dialog.h"

namespace Qorlu {

namespace {

constexpr int kQuitLevelText = 1302;  // and the line below it, 1303

// Every service checks gApp before using it. Without an application each one answers with a
// default: nullptr, an empty string, false, -1, or one of the empty members below.
class AppBoardServices : public BoardServices {
public:
    // With no application the board counts as active; otherwise it follows the application.
    bool IsActive() override { return !gApp || gApp->IsActive(); }

    void PlaySound(int id) override {
        if (gApp) gApp->PlaySound(id);
    }
    void PlaySoundByName(const std::string& path) override {
        if (gApp) gApp->PlaySoundByName(path);
    }
    void PlayMusic(const std::string& path) override {
        if (gApp) gApp->PlayMusic(path);
    }
    void PlayMusic2(const std::string& path) override {
        if (gApp) gApp->PlayMusic2(path);
    }
    void StopMusic2() override {
        if (gApp) gApp->StopMusic2();
    }
    void KeepSlowMotionSound() override {
        if (gApp) gApp->KeepSlowMotionSound();
    }
    void StartSaluteSound() override {
        if (gApp) gApp->StartSaluteSound();
    }
    void StopSaluteSound() override {
        if (gApp) gApp->StopSaluteSound();
    }
    // One switch of the board's is split into the application's pen sound start and stop.
    void SetTypingSound(bool on) override {
        if (!gApp) return;
        if (on)
            gApp->StartPenSound();
        else
            gApp->StopPenSound();
    }

    Image* GetImage(const std::string& path) override { return gApp ? gApp->GetCachedImage(path) : nullptr; }
    Image* GetGrayImage(const std::string& path) override { return gApp ? gApp->GetGrayImage(path) : nullptr; }
    // Unlike the other services this one does not check gApp, because it loads the frames through
    // LoadFrameList directly.
    FrameList GetFrames(const std::string& pattern, int first, int last) override {
        return LoadFrameList(pattern, first, last);
    }
    // The empty member answers when no application runs. Its reference stays valid because the
    // instance is the static one made in ApplicationBoardServices.
    const EffectFrames& Frames() override { return gApp ? gApp->Frames() : noFrames; }
    // Each board font is mapped to the application's font id; a value outside the listed cases
    // falls through to nullptr.
    Font* GetFont(BoardFont font) override {
        if (!gApp) return nullptr;
        switch (font) {
            case BoardFont::Simple: return gApp->GetFont(kFontSimple);
            case BoardFont::SimpleSmall: return gApp->GetFont(kFontSimpleSmall);
            case BoardFont::SimpleBig: return gApp->GetFont(kFontSimpleBig);
            case BoardFont::SimpleMed: return gApp->GetFont(kFontSimpleMed);
            case BoardFont::Snow: return gApp->GetFont(kFontSnow);
            case BoardFont::Fog: return gApp->GetFont(kFontFog);
            case BoardFont::Dialog: return gApp->GetFont(kFontDialogs);
            case BoardFont::Tips: return gApp->GetFont(kFontTips);
        }
        return nullptr;
    }
    const Banners& GetBanners() override { return gApp ? gApp->GetBanners() : noBanners; }
    const Book* GetBook() override { return gApp ? &gApp->GetBook() : nullptr; }
    std::wstring GetText(int id) override { return gApp ? gApp->GetText(id) : std::wstring(); }

    bool IsDialogOpen(int id) override { return gApp && gApp->IsDialogOpen(id); }
    SoundInstance* NewFlyBeesSound() override { return gApp ? gApp->FlyBeesSound() : nullptr; }
    void SetCursor(int cursor) override {
        if (gApp) gApp->SetCursorKind(cursor);
    }
    // This is the last position the widget manager saw, or -1 when there is no application or no
    // manager.
    int MouseX() override {
        WidgetManager* m = gApp ? gApp->GetWidgetManager() : nullptr;
        return m ? m->lastMouseX : -1;
    }
    int MouseY() override {
        WidgetManager* m = gApp ? gApp->GetWidgetManager() : nullptr;
        return m ? m->lastMouseY : -1;
    }

    // Without an application or an active profile, difficulty 1 is assumed.
    int Difficulty() override {
        const Profile* p = gApp ? gApp->Profiles().ActiveProfile() : nullptr;
        return p ? p->difficulty : 1;
    }
    // The setting is stored as UTF-8 and widened here. With no application the empty name is
    // converted.
    std::wstring DeveloperName() override {
        std::string name;
        if (gApp) gApp->Settings().ReadString("DeveloperName", &name);
        return Utf8ToWide(name);
    }
    std::wstring PlayerName() override { return gApp ? gApp->Profiles().ActiveUserName() : std::wstring(); }
    // Campaign levels get no title from these services; a player's level gets its own from
    // PlayerLevelServices.
    std::wstring LevelTitle() override { return {}; }
    bool IsLevelDone(int level) override { return gApp && gApp->Profiles().IsLevelDone(level); }
    // These answer true only when an application runs and the dialog's Open gives a non-null
    // dialog.
    bool OpenWinDialog(int level, int score, const PlayCounters& counters, ResultDialogActions* actions) override {
        return gApp && CWinDialog::Open(level, score, counters, actions);
    }
    bool OpenLoseDialog(ResultDialogActions* actions) override { return gApp && CLoseDialog::Open(actions); }
    bool OpenBossLoseDialog(ResultDialogActions* actions) override { return gApp && CLoseBossDialog::Open(actions); }
    bool OpenBossWinDialog(int level, int bossNumber, ResultDialogActions* actions) override {
        return gApp && CWinBossDialog::Open(level, bossNumber, actions);
    }
    bool OpenSurvivalStats(const std::string& boardSize, int score, int seconds,
                           ResultDialogActions* actions) override {
        return gApp && CSurviveStatsDialog::Open(boardSize, score, seconds, actions);
    }
    void RecordGameFinished() override {
        if (gApp) gApp->Profiles().AddHallOfFameEntry();
    }

    void LoadBoard(const std::string& path) override {
        if (gApp) gApp->LoadBoard(path, false);
    }
    void ShowLevelWon(int level, bool firstWin) override {
        if (!gApp) return;
        // LoadBoard hands back the board it made. The cast checks that it is the map before
        // telling it about the win; any other board is told nothing.
        if (auto* map = dynamic_cast<CMapBoard*>(gApp->LoadBoard(kMapPath, false))) map->ShowLevelWon(level, firstWin);
    }
    void ShowSurvivalResult(int score, int seconds) override {
        if (!gApp) return;
        // The survival result goes to the main menu board, with the active user's name, only if
        // the loaded board really is a menu.
        if (auto* menu = dynamic_cast<CMenuBoard*>(gApp->LoadBoard(kMainMenuPath, false)))
            menu->ShowSurvivalResult(gApp->Profiles().ActiveUserName(), score, seconds);
    }
    bool OpenOptionsDialog(OptionsDialogActions* actions, bool survival) override {
        if (!gApp) return false;
        COptionsDialog* dialog = COptionsDialog::Open(true, false, actions);
        // The survival form is set only on a dialog that actually opened.
        if (dialog && survival) dialog->SetSurvivalForm();
        return dialog != nullptr;
    }
    void AskBeforeQuit() override {
        // The application is checked inside the callback, at the moment the player confirms,
        // rather than when the question is asked.
        CConfirmDialog::Ask({kQuitLevelText, kQuitLevelText + 1}, [] {
            if (gApp) gApp->Shutdown();
        });
    }
    void DiscardWidget(Widget* widget) override {
        // Without an application the widget is deleted at once; with one, its deletion is handed
        // to the application to do later.
        if (gApp)
            gApp->DeleteWidgetLater(widget);
        else
            delete widget;
    }
    void OpenSpellBook(std::function<void()> onClosed) override {
        // With no application, onClosed is dropped and never called.
        if (gApp) CBookDialog::Open(std::move(onClosed));
    }

private:
    // The answers while no application runs.
    EffectFrames noFrames;
    Banners noBanners;
};

}  // namespace

BoardServices& ApplicationBoardServices() {
    // There is a single function-local instance, made on the first call and shared by every board
    // that receives it.
    static AppBoardServices services;
    return services;
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The services of a board that plays a player's own level: the
// application's, except that the level is played on the difficulty the
// player chose for it, nothing of the campaign is recorded (progress,
// medals, awards, scores, the hall of fame), a win is kept in the
// workshop's results instead, and every way out of the level leads back to
// where the player came from, but for the in-level menu's main menu button,
// which leads where it says. Restarting plays the same level again.

#include <functional>
#include <optional>

#include "game/field/board_services.h"
#include "game/levels/level_sheet.h"
#include "game/screens/player_win_dialog.h"
#include "game/workshop/workshop_session.h"

namespace Qorlu {

// What the services need of the board and the screens beyond the
// application's services. The dialogs answer false when none could open.
struct PlayerLevelHooks {
    // How long the level has been played, asked at a win.
    std::function<float()> playSeconds;
    std::function<bool(const PlayerWin& win, ResultDialogActions* actions)> openWinDialog;
    // boss: the boss level's own dialog. Its way out is labelled "Back".
    std::function<bool(bool boss, ResultDialogActions* actions)> openLoseDialog;
    // The in-level menu, whose way back names `returnPath`, the screen the
    // level was started from.
    std::function<bool(OptionsDialogActions* actions, bool survival, const std::string& returnPath)> openMenu;
};

class PlayerLevelServices : public BoardServices {
public:
    PlayerLevelServices(BoardServices& app, WorkshopSession& session, PlayerLevelPlay play, PlayerLevelHooks hooks);

    const PlayerLevelPlay& Play() const { return play; }

    bool IsActive() override { return app.IsActive(); }
    void PlaySound(int id) override { app.PlaySound(id); }
    void PlaySoundByName(const std::string& path) override { app.PlaySoundByName(path); }
    void PlayMusic(const std::string& path) override { app.PlayMusic(path); }
    void PlayMusic2(const std::string& path) override { app.PlayMusic2(path); }
    void StopMusic2() override { app.StopMusic2(); }
    void KeepSlowMotionSound() override { app.KeepSlowMotionSound(); }
    void StartSaluteSound() override { app.StartSaluteSound(); }
    void StopSaluteSound() override { app.StopSaluteSound(); }
    SoundInstance* NewFlyBeesSound() override { return app.NewFlyBeesSound(); }
    void SetTypingSound(bool on) override { app.SetTypingSound(on); }

    Image* GetImage(const std::string& path) override { return app.GetImage(path); }
    Image* GetGrayImage(const std::string& path) override { return app.GetGrayImage(path); }
    FrameList GetFrames(const std::string& pattern, int first, int last) override {
        return app.GetFrames(pattern, first, last);
    }
    const EffectFrames& Frames() override { return app.Frames(); }
    Font* GetFont(BoardFont font) override { return app.GetFont(font); }
    std::wstring GetText(int id) override { return app.GetText(id); }
    const Banners& GetBanners() override { return app.GetBanners(); }
    const Book* GetBook() override { return app.GetBook(); }

    bool IsDialogOpen(int id) override { return app.IsDialogOpen(id); }
    void SetCursor(int cursor) override { app.SetCursor(cursor); }
    int MouseX() override { return app.MouseX(); }
    int MouseY() override { return app.MouseY(); }
    std::wstring DeveloperName() override { return app.DeveloperName(); }
    std::wstring PlayerName() override { return app.PlayerName(); }
    bool OpenOptionsDialog(OptionsDialogActions* actions, bool survival) override {
        return hooks.openMenu && hooks.openMenu(actions, survival, play.returnPath);
    }
    void OpenSpellBook(std::function<void()> onClosed) override { app.OpenSpellBook(std::move(onClosed)); }
    void AskBeforeQuit() override { app.AskBeforeQuit(); }
    void DiscardWidget(Widget* widget) override { app.DiscardWidget(widget); }

    // What the player chose, not the profile's.
    int Difficulty() override { return play.difficulty; }
    // The campaign's levels are none of this level's business.
    bool IsLevelDone(int level) override;
    // The level's name in the library; the workshop's level before it is
    // saved has none and says so.
    std::wstring LevelTitle() override;
    static constexpr int kUnsavedLevelText = 1812;

    // A win is kept in the workshop's results and shown in the player's
    // win dialog; the campaign's records are left alone.
    bool OpenWinDialog(int level, int score, const PlayCounters& counters, ResultDialogActions* actions) override;
    bool OpenBossWinDialog(int level, int bossNumber, ResultDialogActions* actions) override;
    bool OpenLoseDialog(ResultDialogActions* actions) override;
    bool OpenBossLoseDialog(ResultDialogActions* actions) override;
    // A survival table and the hall of fame are the campaign's.
    bool OpenSurvivalStats(const std::string& boardSize, int score, int seconds, ResultDialogActions* actions) override;
    void RecordGameFinished() override {}

    // The level's own path plays it again, the main menu's leads there; any
    // other board is the way back.
    void LoadBoard(const std::string& path) override;
    void ShowLevelWon(int level, bool firstWin) override;
    void ShowSurvivalResult(int score, int seconds) override;

private:
    // Records the win; true when it is the level's best on its difficulty.
    bool RecordWin(int score, float seconds);
    bool OpenWin(int score, ResultDialogActions* actions);
    // Ends this level's play and loads `path`.
    void Leave(const std::string& path);

    BoardServices& app;
    WorkshopSession& session;
    const PlayerLevelPlay play;
    PlayerLevelHooks hooks;
    // The level as it was when play began: its results are for this one.
    std::optional<LevelDesign> design;
};

}  // namespace Qorlu

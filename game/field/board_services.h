// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a level board needs from the application: sounds and music, pictures
// and fonts, texts, open dialogs, the player's profile and screen changes.
// The base class is the board without an application (tests, tools): it is
// silent, draws nothing and keeps no progress. The application's version
// forwards to the running application.

#include <functional>
#include <string>

#include "game/gamedata/banners.h"
#include "game/particles/frame_list.h"

namespace Qorlu {

class Font;
class Image;
class OptionsDialogActions;
class ResultDialogActions;
class SoundInstance;
struct Book;
struct PlayCounters;
class Widget;

// The fonts a board draws with, independent of the application's table.
enum class BoardFont { Simple, SimpleSmall, SimpleBig, SimpleMed, Snow, Fog, Dialog, Tips };

class BoardServices {
public:
    virtual ~BoardServices() = default;

    // Boards do their per-update work only while the application is active.
    virtual bool IsActive() { return true; }

    virtual void PlaySound(int id) { (void)id; }
    virtual void PlaySoundByName(const std::string& path) { (void)path; }
    virtual void PlayMusic(const std::string& path) { (void)path; }
    virtual void PlayMusic2(const std::string& path) { (void)path; }
    virtual void StopMusic2() {}
    virtual void KeepSlowMotionSound() {}
    virtual void StartSaluteSound() {}
    virtual void StopSaluteSound() {}
    // A new looping bee sound for the caller to own; null when silent.
    virtual SoundInstance* NewFlyBeesSound() { return nullptr; }
    // The pen that scratches while a dialog's text is being written.
    virtual void SetTypingSound(bool on) { (void)on; }

    virtual Image* GetImage(const std::string& path) {
        (void)path;
        return nullptr;
    }
    virtual Image* GetGrayImage(const std::string& path) {
        (void)path;
        return nullptr;
    }
    // pattern % first .. pattern % last; missing pictures are left out.
    virtual FrameList GetFrames(const std::string& pattern, int first, int last);
    // The application's shared effect, bomb and health frame lists.
    virtual const EffectFrames& Frames();
    virtual Font* GetFont(BoardFont font) {
        (void)font;
        return nullptr;
    }
    virtual std::wstring GetText(int id) {
        (void)id;
        return {};
    }
    // The letter strips of the start and win banners.
    virtual const Banners& GetBanners();
    // The spell book's pages; none without an application.
    virtual const Book* GetBook() { return nullptr; }

    virtual bool IsDialogOpen(int id) {
        (void)id;
        return false;
    }
    virtual void SetCursor(int cursor) { (void)cursor; }
    virtual int MouseX() { return -1; }
    virtual int MouseY() { return -1; }

    // The profile name whose F1 and F2 win a level at once and outline the
    // physics shapes; empty (the default) turns those keys off, so that no
    // player can cheat by choosing a name.
    virtual std::wstring DeveloperName() { return {}; }

    // The current player's difficulty (0 easy, 1 normal, 2 hard) and name.
    virtual int Difficulty() { return 1; }
    virtual std::wstring PlayerName() { return {}; }
    virtual bool IsLevelDone(int level) {
        (void)level;
        return false;
    }
    // The result dialogs. Each records the result in the player's profile
    // and hands control back through the actions when it closes; false
    // when none could open (the board then carries on by itself).
    virtual bool OpenWinDialog(int level, int score, const PlayCounters& counters, ResultDialogActions* actions) {
        (void)level;
        (void)score;
        (void)counters;
        (void)actions;
        return false;
    }
    virtual bool OpenLoseDialog(ResultDialogActions* actions) {
        (void)actions;
        return false;
    }
    virtual bool OpenBossLoseDialog(ResultDialogActions* actions) {
        (void)actions;
        return false;
    }
    // bossNumber: which boss was beaten (its defeat picture).
    virtual bool OpenBossWinDialog(int level, int bossNumber, ResultDialogActions* actions) {
        (void)level;
        (void)bossNumber;
        (void)actions;
        return false;
    }
    // boardSize: "small", "medium" or "big".
    virtual bool OpenSurvivalStats(const std::string& boardSize, int score, int seconds, ResultDialogActions* actions) {
        (void)boardSize;
        (void)score;
        (void)seconds;
        (void)actions;
        return false;
    }
    // After the last level: the player enters the hall of fame.
    virtual void RecordGameFinished() {}

    // Replaces the current board; the calling board is deleted later.
    virtual void LoadBoard(const std::string& path) { (void)path; }
    // Loads the world map after a won level; firstWin: the level had not
    // been completed before.
    virtual void ShowLevelWon(int level, bool firstWin) {
        (void)level;
        (void)firstWin;
    }
    // Loads the main menu and shows a finished survival game in its table.
    virtual void ShowSurvivalResult(int score, int seconds) {
        (void)score;
        (void)seconds;
    }

    // The in-level options dialog (id 3); false when none could open.
    virtual bool OpenOptionsDialog(OptionsDialogActions* actions, bool survival) {
        (void)actions;
        (void)survival;
        return false;
    }
    // The spell book; onClosed runs once it has gone.
    virtual void OpenSpellBook(std::function<void()> onClosed) { (void)onClosed; }
    // Asks whether to quit the game with the level unfinished; yes quits.
    virtual void AskBeforeQuit() {}
    // Takes a widget the board no longer uses; the application deletes it
    // once no event handler can still be running on it.
    virtual void DiscardWidget(Widget* widget);
};

}  // namespace Qorlu

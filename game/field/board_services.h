// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a level board needs from the application: sounds and music, pictures
// and fonts, texts, open dialogs, the player's profile and screen changes.
// Every service is the implementer's to answer, so that a new one cannot be
// forgotten: the application's version forwards to the running application,
// tests answer with a null version that is silent, draws nothing and keeps
// no progress.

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
    virtual bool IsActive() = 0;

    virtual void PlaySound(int id) = 0;
    virtual void PlaySoundByName(const std::string& path) = 0;
    virtual void PlayMusic(const std::string& path) = 0;
    virtual void PlayMusic2(const std::string& path) = 0;
    virtual void StopMusic2() = 0;
    virtual void KeepSlowMotionSound() = 0;
    virtual void StartSaluteSound() = 0;
    virtual void StopSaluteSound() = 0;
    // A new looping bee sound for the caller to own; null when silent.
    virtual SoundInstance* NewFlyBeesSound() = 0;
    // The pen that scratches while a dialog's text is being written.
    virtual void SetTypingSound(bool on) = 0;

    virtual Image* GetImage(const std::string& path) = 0;
    virtual Image* GetGrayImage(const std::string& path) = 0;
    // pattern % first .. pattern % last; missing pictures are left out.
    virtual FrameList GetFrames(const std::string& pattern, int first, int last) = 0;
    // The application's shared effect, bomb and health frame lists.
    virtual const EffectFrames& Frames() = 0;
    virtual Font* GetFont(BoardFont font) = 0;
    virtual std::wstring GetText(int id) = 0;
    // The letter strips of the start and win banners.
    virtual const Banners& GetBanners() = 0;
    // The spell book's pages; none without an application.
    virtual const Book* GetBook() = 0;

    virtual bool IsDialogOpen(int id) = 0;
    virtual void SetCursor(int cursor) = 0;
    virtual int MouseX() = 0;
    virtual int MouseY() = 0;

    // The profile name whose F1 and F2 win a level at once and outline the
    // physics shapes; empty (unless the developer's settings name one)
    // turns those keys off, so that no player can cheat by choosing a name.
    virtual std::wstring DeveloperName() = 0;

    // The current player's difficulty (0 easy, 1 normal, 2 hard) and name.
    virtual int Difficulty() = 0;
    virtual std::wstring PlayerName() = 0;
    virtual bool IsLevelDone(int level) = 0;
    // The name a player's own level shows on its side panel where a
    // campaign level shows "level" and its number; empty for the campaign's
    // levels.
    virtual std::wstring LevelTitle() = 0;
    // The result dialogs. Each records the result in the player's profile
    // and hands control back through the actions when it closes; false
    // when none could open (the board then carries on by itself).
    virtual bool OpenWinDialog(int level, int score, const PlayCounters& counters, ResultDialogActions* actions) = 0;
    virtual bool OpenLoseDialog(ResultDialogActions* actions) = 0;
    virtual bool OpenBossLoseDialog(ResultDialogActions* actions) = 0;
    // bossNumber: which boss was beaten (its defeat picture).
    virtual bool OpenBossWinDialog(int level, int bossNumber, ResultDialogActions* actions) = 0;
    // boardSize: "small", "medium" or "big".
    virtual bool OpenSurvivalStats(const std::string& boardSize, int score, int seconds,
                                   ResultDialogActions* actions) = 0;
    // After the last level: the player enters the hall of fame.
    virtual void RecordGameFinished() = 0;

    // Replaces the current board; the calling board is deleted later.
    virtual void LoadBoard(const std::string& path) = 0;
    // Loads the world map after a won level; firstWin: the level had not
    // been completed before.
    virtual void ShowLevelWon(int level, bool firstWin) = 0;
    // Loads the main menu and shows a finished survival game in its table.
    virtual void ShowSurvivalResult(int score, int seconds) = 0;

    // The in-level options dialog (id 3); false when none could open.
    virtual bool OpenOptionsDialog(OptionsDialogActions* actions, bool survival) = 0;
    // The spell book; onClosed runs once it has gone.
    virtual void OpenSpellBook(std::function<void()> onClosed) = 0;
    // Asks whether to quit the game with the level unfinished; yes quits.
    virtual void AskBeforeQuit() = 0;
    // Takes a widget the board no longer uses; the application deletes it
    // once no event handler can still be running on it.
    virtual void DiscardWidget(Widget* widget) = 0;
};

}  // namespace Qorlu

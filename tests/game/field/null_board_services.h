// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A level's services with no application behind them, every answer written
// out once: silent, no pictures, fonts, texts or book, no dialog ever opens
// (the board carries on by itself), no progress is kept, the mouse is
// nowhere; frame lists are read straight from their files. Test fakes that
// record what a board asks for derive from this one and override only what
// they watch.

#include <functional>
#include <string>

#include "framework/widgets/widget.h"
#include "game/field/board_services.h"

namespace Qorlu {

class NullBoardServices : public BoardServices {
public:
    bool IsActive() override { return true; }

    void PlaySound(int) override {}
    void PlaySoundByName(const std::string&) override {}
    void PlayMusic(const std::string&) override {}
    void PlayMusic2(const std::string&) override {}
    void StopMusic2() override {}
    void KeepSlowMotionSound() override {}
    void StartSaluteSound() override {}
    void StopSaluteSound() override {}
    SoundInstance* NewFlyBeesSound() override { return nullptr; }
    void SetTypingSound(bool) override {}

    Image* GetImage(const std::string&) override { return nullptr; }
    Image* GetGrayImage(const std::string&) override { return nullptr; }
    FrameList GetFrames(const std::string& pattern, int first, int last) override {
        return LoadFrameList(pattern, first, last);
    }
    const EffectFrames& Frames() override { return noFrames; }
    Font* GetFont(BoardFont) override { return nullptr; }
    std::wstring GetText(int) override { return {}; }
    const Banners& GetBanners() override { return noBanners; }
    const Book* GetBook() override { return nullptr; }

    bool IsDialogOpen(int) override { return false; }
    void SetCursor(int) override {}
    int MouseX() override { return -1; }
    int MouseY() override { return -1; }

    std::wstring DeveloperName() override { return {}; }
    int Difficulty() override { return 1; }
    std::wstring PlayerName() override { return {}; }
    std::wstring LevelTitle() override { return {}; }
    bool IsLevelDone(int) override { return false; }
    bool OpenWinDialog(int, int, const PlayCounters&, ResultDialogActions*) override { return false; }
    bool OpenLoseDialog(ResultDialogActions*) override { return false; }
    bool OpenBossLoseDialog(ResultDialogActions*) override { return false; }
    bool OpenBossWinDialog(int, int, ResultDialogActions*) override { return false; }
    bool OpenSurvivalStats(const std::string&, int, int, ResultDialogActions*) override { return false; }
    void RecordGameFinished() override {}

    void LoadBoard(const std::string&) override {}
    void ShowLevelWon(int, bool) override {}
    void ShowSurvivalResult(int, int) override {}
    bool OpenOptionsDialog(OptionsDialogActions*, bool) override { return false; }
    void OpenSpellBook(std::function<void()>) override {}
    void AskBeforeQuit() override {}
    // Nothing can still run on the widget: no application's event handler
    // is on the stack.
    void DiscardWidget(Widget* widget) override { delete widget; }

private:
    EffectFrames noFrames;
    Banners noBanners;
};

}  // namespace Qorlu

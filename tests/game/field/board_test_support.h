// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A level board without an application: its services record what the board
// asked for, and a few helpers drive it update by update.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/memory_image.h"
#include "framework/util/random.h"
#include "game/app/screen_fade.h"
#include "game/board/game_board.h"
#include "tests/game/field/null_board_services.h"

namespace Qorlu::test {

class RecordingServices : public NullBoardServices {
public:
    void PlaySound(int id) override { sounds.push_back(id); }
    void PlaySoundByName(const std::string& path) override { namedSounds.push_back(path); }
    void PlayMusic(const std::string& path) override { music.push_back(path); }
    const Banners& GetBanners() override { return banners; }
    std::wstring GetText(int id) override { return L"text " + std::to_wstring(id); }
    bool IsDialogOpen(int id) override { return openDialogs.count(id) != 0; }
    std::wstring PlayerName() override { return playerName; }
    // The result dialogs: the win and survival ones "close" at once, the
    // lose one stays open until the test answers it through the board.
    bool OpenWinDialog(int level, int score, const PlayCounters& counters, ResultDialogActions*) override {
        wonLevel = level;
        wonScore = score;
        wonCounters = counters;
        return false;
    }
    bool OpenBossWinDialog(int level, int bossNumber, ResultDialogActions*) override {
        wonBossLevel = level;
        wonBossNumber = bossNumber;
        return false;
    }
    bool OpenLoseDialog(ResultDialogActions*) override {
        openDialogs.insert({kDialogLose, true});
        return true;
    }
    bool OpenSurvivalStats(const std::string& size, int score, int, ResultDialogActions*) override {
        statsBoardSize = size;
        statsScore = score;
        return false;
    }
    void LoadBoard(const std::string& path) override { loadedBoards.push_back(path); }
    void ShowLevelWon(int level, bool firstWin) override {
        mapLevel = level;
        mapFirstWin = firstWin;
    }
    void ShowSurvivalResult(int score, int seconds) override {
        survivalScore = score;
        survivalSeconds = seconds;
    }
    bool OpenOptionsDialog(OptionsDialogActions*, bool survival) override {
        openDialogs.insert({kDialogOptions, true});
        optionsSurvivalForm = survival;
        return true;
    }

    bool Played(int id) const {
        for (int s : sounds)
            if (s == id) return true;
        return false;
    }
    bool Played(const std::string& path) const {
        for (const std::string& s : namedSounds)
            if (s == path) return true;
        return false;
    }

    Banners banners;
    std::vector<int> sounds;
    std::vector<std::string> namedSounds;
    std::vector<std::string> music;
    std::map<int, bool> openDialogs;
    std::wstring playerName;
    std::vector<std::string> loadedBoards;
    int wonLevel = -1, wonScore = -1;
    int wonBossLevel = -1, wonBossNumber = -1;
    PlayCounters wonCounters;
    std::string statsBoardSize;
    int statsScore = -1;
    int mapLevel = -1;
    bool mapFirstWin = false;
    int survivalScore = -1, survivalSeconds = -1;
    bool optionsSurvivalForm = false;
};

// Every picture a plain white square; every frame list three of them.
class PictureServices : public RecordingServices {
public:
    PictureServices() {
        const std::vector<uint32_t> white(24 * 24, 0xFFFFFFFFu);
        square.SetBits(white.data(), 24, 24);
    }
    Image* GetImage(const std::string&) override { return &square; }
    FrameList GetFrames(const std::string&, int, int) override { return {&square, &square, &square}; }

    MemoryImage square;
};

inline uint32_t PixelAt(MemoryImage& image, int x, int y) { return image.GetBits()[y * image.GetWidth() + x]; }

inline std::string LevelFile(const std::string& name) { return std::string(QORLU_TEST_DATA_DIR) + "/levels/" + name; }

// A fresh board on a fixture level with a fixed random sequence.
struct BoardFixture {
    // withBanners: three-letter start and win words instead of none.
    explicit BoardFixture(const std::string& name, uint32_t seed = 1, bool withBanners = false) {
        SeedRand(seed);
        if (withBanners) {
            const std::vector<BannerLetter> word(3, BannerLetter{"images/letter", 40.0f});
            services.banners.start = word;
            services.banners.win = word;
        }
        board = std::make_unique<CGameBoard>(LevelFile(name), services);
        board->InitBoard();
    }
    ~BoardFixture() {
        board.reset();
        // The fade is shared by every board of the process.
        while (!GetScreenFade().IsIdle()) GetScreenFade().Update();
    }

    // Updates until pred holds; false when it did not within the limit.
    bool RunUntil(const std::function<bool()>& pred, int maxUpdates) {
        for (int i = 0; i < maxUpdates; ++i) {
            if (pred()) return true;
            board->Update();
        }
        return pred();
    }
    void Run(int updates) {
        for (int i = 0; i < updates; ++i) board->Update();
    }
    bool ReachPlay() {
        return RunUntil([&] { return board->State() == kStatePlay; }, 2000);
    }

    RecordingServices services;
    std::unique_ptr<CGameBoard> board;
};

}  // namespace Qorlu::test

// SPDX-License-Identifier: GPL-3.0-or-later
// A level asks for the pictures of its first frames while it is built: the
// application decodes what it is asked for then, so no first draw of a
// picture has to decode it in the middle of a frame.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "tests/game/field/board_test_support.h"

namespace Qorlu::test {
namespace {

class AskedPictures : public RecordingServices {
public:
    AskedPictures() {
        const std::vector<uint32_t> white(16 * 16, 0xFFFFFFFFu);
        square.SetBits(white.data(), 16, 16);
    }
    Image* GetImage(const std::string& path) override {
        asked.insert(path);
        return &square;
    }
    FrameList GetFrames(const std::string&, int, int) override { return {&square, &square}; }

    std::set<std::string> asked;
    MemoryImage square;
};

std::set<std::string> AskedOnlyWhileDrawing(const char* level, int updates) {
    SeedRand(1);
    AskedPictures services;
    CGameBoard board(LevelFile(level), services);
    board.InitBoard();
    const std::set<std::string> built = services.asked;
    MemoryImage screen;
    screen.Create(800, 600);
    Graphics g(&screen);
    services.asked.clear();
    // The sliding start, then the first seconds of play (balls come),
    // drawn as a slow machine would: every fifth update.
    for (int update = 0; update < updates; ++update) {
        board.Update();
        if (update % 5 != 0) continue;
        board.Draw(&g);
        board.DrawOverlay(&g);
    }
    std::set<std::string> late;
    for (const std::string& path : services.asked)
        if (!built.count(path)) late.insert(path);
    return late;
}

TEST(FirstFramePictures, AreAskedForWhenTheLevelIsBuilt) {
    for (const char* level : {"level_91.xml", "level_93.xml", "level_95.xml", "survival_big.xml"}) {
        const std::set<std::string> late = AskedOnlyWhileDrawing(level, 600);
        std::string names;
        for (const std::string& path : late) names += " " + path;
        EXPECT_TRUE(late.empty()) << level << " first asked for while drawing:" << names;
    }
}

}  // namespace
}  // namespace Qorlu::test

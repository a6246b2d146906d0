// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "framework/sound/sound_manager.h"
#include "tests/framework/platform/test_app.h"

namespace Qorlu {
namespace {

// A 16-bit mono PCM WAV of `frames` samples of a square wave.
void WriteBeepWav(const std::string& path, int frames) {
    auto u32 = [](std::vector<uint8_t>& b, uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [](std::vector<uint8_t>& b, uint16_t v) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    };
    std::vector<uint8_t> b;
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    u32(b, 36 + frames * 2);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(b, 16);
    u16(b, 1);
    u16(b, 1);
    u32(b, 44100);
    u32(b, 88200);
    u16(b, 2);
    u16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    u32(b, frames * 2);
    for (int i = 0; i < frames; ++i) u16(b, uint16_t((i / 50) % 2 ? 8000 : -8000));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// Auto-release voices must end on game time in a headless run; otherwise the
// pool fills after its 32 voices and every later sound is refused.
TEST(HeadlessAudio, VoicesFreedByGameTimeWithAndWithoutSound) {
    for (bool noSound : {false, true}) {
        SCOPED_TRACE(noSound ? "noSound" : "headless device");
        TestApp app;
        app.noSound = noSound;
        app.Init();
        std::string wav = app.dataFolder.string() + "/beep.wav";
        std::filesystem::create_directories(app.dataFolder);
        WriteBeepWav(wav, 4410);  // 0.1 s
        SoundManager* sounds = app.GetSoundManager();
        ASSERT_TRUE(sounds->LoadSound(1, app.dataFolder.string() + "/beep"));

        for (int i = 0; i < 40; ++i) app.PlaySound(1);
        app.RunFor(500);
        SoundInstance* again = sounds->GetSoundInstance(1);
        ASSERT_NE(again, nullptr);
        again->Release();
    }
}

}  // namespace
}  // namespace Qorlu

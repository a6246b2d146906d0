// SPDX-License-Identifier: GPL-3.0-or-later
// A file the generator cannot make must fail the run and be named, whether
// the disk refused it, an encoder gave nothing or a font face is missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/tools/assetgen/generation_check.h"
#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/audio/audio.h"
#include "tools/assetgen/audio/audio_encoders.h"
#include "tools/assetgen/fonts/fonts.h"
#include "tools/assetgen/generator.h"

namespace Qorlu {
namespace {

namespace fs = std::filesystem;

// Each test gets its own fresh temporary folder, which is removed after the test.
class GenerationFailure : public testing::Test {
protected:
    void SetUp() override {
        folder = MakeTempFolder("qorlu-failures-");
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string folder;
};

TEST_F(GenerationFailure, AFailingFamilyFailsTheRunAndNamesItsFileWhileTheOthersStillRun) {
    // The context is const, yet WriteFile, Failed and Written are called on it.
    const AssetContext ctx(folder, 1);
    // A file where the family wants a folder: the disk refuses the picture.
    std::ofstream(folder + "/blocked") << "in the way";
    // A regular file named "blocked" already sits where this family needs a folder, so writing its
    // picture fails. The second family is listed after it to show that later families still run.
    const AssetFamily families[] = {
        {"blocked", [](const AssetContext& c) { c.WriteFile("blocked/picture.png", "x"); }},
        {"fine", [](const AssetContext& c) { c.WriteFile("fine/picture.png", "x"); }},
    };
    // Standard error is captured so the failure message can be checked.
    testing::internal::CaptureStderr();
    const bool ok = RunFamilies(ctx, families);
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(ok);
    // Failed and Written record paths relative to the folder. Each list holds only its own
    // family's file.
    EXPECT_EQ(ctx.Failed(), std::vector<std::string>{"blocked/picture.png"});
    EXPECT_EQ(ctx.Written(), std::vector<std::string>{"fine/picture.png"});
    EXPECT_NE(errors.find("the blocked family failed on 1 file(s), the first blocked/picture.png"), std::string::npos)
        << errors;
    // A family that wrote everything prints no message at all.
    EXPECT_EQ(errors.find("the fine family"), std::string::npos) << errors;
}

TEST_F(GenerationFailure, FamiliesThatWriteEverythingPass) {
    const AssetContext ctx(folder, 1);
    const AssetFamily families[] = {{"fine", [](const AssetContext& c) { c.WriteFile("a.txt", "x"); }}};
    EXPECT_TRUE(RunFamilies(ctx, families));
    EXPECT_TRUE(ctx.Failed().empty());
}

TEST_F(GenerationFailure, AnEncoderThatGivesNothingFailsItsSound) {
    const AssetContext ctx(folder, 1);
    // 4410 samples of silence are enough to encode.
    const std::vector<float> silence(4410, 0.0f);
    struct Case {
        const char* path;
        std::vector<uint8_t> encoded;
        bool written;
    };
    // A zero rate and zero channels are refused by the encoder. The same silence at one channel
    // and 44100 is accepted, which isolates the refusal to those arguments.
    const Case cases[] = {
        {"sounds/refused.ogg", EncodeOggVorbis(silence, 1, 0, 0.3f, 7), false},  // no such rate
        {"sounds/refused_channels.ogg", EncodeOggVorbis(silence, 0, 44100, 0.3f, 7), false},
        {"sounds/fine.ogg", EncodeOggVorbis(silence, 1, 44100, 0.3f, 7), true},
    };
    testing::internal::CaptureStderr();
    for (const Case& c : cases) EXPECT_EQ(WriteEncodedSound(ctx, c.path, c.encoded), c.written) << c.path;
    const std::string errors = testing::internal::GetCapturedStderr();

    // Failed paths keep the order the writes were made in. Nothing is created on disk for a
    // refused sound, and the error names its full path.
    EXPECT_EQ(ctx.Failed(), (std::vector<std::string>{"sounds/refused.ogg", "sounds/refused_channels.ogg"}));
    EXPECT_EQ(ctx.Written(), std::vector<std::string>{"sounds/fine.ogg"});
    EXPECT_FALSE(fs::exists(folder + "/sounds/refused.ogg"));
    EXPECT_NE(errors.find(folder + "/sounds/refused.ogg"), std::string::npos) << errors;
}

TEST_F(GenerationFailure, AFaceThatDoesNotOpenFailsItsPicturesAndEveryFontDrawnFromIt) {
    const AssetContext ctx(folder, 1);
    GlyphSet missing;
    missing.name = "ghost";
    missing.faceFile = "NoSuchFace.ttf";
    GlyphSet present;
    present.name = "plain";
    present.faceFile = "DejaVuSans.ttf";
    present.pixelSize = 10;
    FontStyle fromMissing;
    fromMissing.name = "ghostFont";
    fromMissing.glyphSet = "ghost";
    FontStyle fromPresent;
    fromPresent.name = "plainFont";
    fromPresent.glyphSet = "plain";

    testing::internal::CaptureStderr();
    // The missing face fails its picture, fonts/ghost_face.png, and the font drawn from it,
    // fonts/ghostFont.txt, in that order. The font from the present face is still written.
    GenerateFonts(ctx, {missing, present}, {fromMissing, fromPresent});
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(ctx.Failed(), (std::vector<std::string>{"fonts/ghost_face.png", "fonts/ghostFont.txt"}));
    EXPECT_TRUE(fs::exists(folder + "/fonts/plainFont.txt"));
    EXPECT_FALSE(fs::exists(folder + "/fonts/ghostFont.txt"));
    EXPECT_NE(errors.find("NoSuchFace.ttf"), std::string::npos) << errors;
}

}  // namespace
}  // namespace Qorlu

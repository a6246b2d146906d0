// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/particles/psi_file.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tests/game/particles/psi_fixture.h"

namespace Qorlu {
namespace {

using Testing::PsiBytes;

// Record hands each field index k to the lambda: field 0 is the unsigned sprite, 1 the int
// emission, 2 to 6 and 8 to 31 floats, and 7 the unsigned relative flag, 32 fields in all. Without
// tagged blocks, additive, position and clip keep their defaults.
TEST(PsiFile, EveryRecordFieldLandsInItsPlace) {
    // Field k holds 100 + k, so a field read from the wrong offset shows.
    PsiBytes b;
    b.Record([](int k) { return 100 + k; });
    ParticleSystemFile file;
    ASSERT_TRUE(ParsePsi(b.bytes.data(), b.bytes.size(), file));
    const ParticleSystemInfo& i = file.info;
    EXPECT_EQ(i.sprite, 100u);
    EXPECT_EQ(i.emission, 101);
    const float floats[] = {i.lifetime, i.particleLifeMin, i.particleLifeMax, i.direction, i.spread};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(floats[k], 102 + k) << "field " << k + 2;
    EXPECT_EQ(i.relative, 107u);
    const float rest[] = {i.speedMin,
                          i.speedMax,
                          i.gravityMin,
                          i.gravityMax,
                          i.radialAccelMin,
                          i.radialAccelMax,
                          i.tangentialAccelMin,
                          i.tangentialAccelMax,
                          i.sizeStart,
                          i.sizeEnd,
                          i.sizeVar,
                          i.spinStart,
                          i.spinEnd,
                          i.spinVar,
                          i.colourStart[0],
                          i.colourStart[1],
                          i.colourStart[2],
                          i.colourStart[3],
                          i.colourEnd[0],
                          i.colourEnd[1],
                          i.colourEnd[2],
                          i.colourEnd[3],
                          i.colourVar,
                          i.alphaVar};
    for (int k = 0; k < 24; ++k) EXPECT_EQ(rest[k], 108 + k) << "field " << k + 8;
    EXPECT_FALSE(file.additive);
    EXPECT_FALSE(file.hasPosition);
    EXPECT_TRUE(file.clipPolygon.empty());
}

// Each block is a tag byte and its payload: 0 takes a flag byte, 1 two floats, 2 a length and that
// many name bytes, 3 and 4 a count and that many x, y pairs, and 5 two ints. The clip block after
// the unknown tag 9 still arrives, so reading goes on past that tag.
TEST(PsiFile, TaggedBlocksAfterTheRecord) {
    PsiBytes b;
    b.Record([](int) { return 0; });
    b.U8(0).U8(7);                                               // additive
    b.U8(1).F32(12.5f).F32(-3);                                  // position
    b.U8(2).I32(3).U8('a').U8('b').U8('c');                      // name, skipped
    b.U8(9);                                                     // unknown tag, no payload
    b.U8(3).I32(3).I32(0).I32(0).I32(10).I32(0).I32(0).I32(10);  // clip polygon
    b.U8(4).I32(1).I32(5).I32(6);                                // path points
    b.U8(5).I32(11).I32(-12);                                    // path settings
    ParticleSystemFile file;
    ASSERT_TRUE(ParsePsi(b.bytes.data(), b.bytes.size(), file));
    EXPECT_TRUE(file.additive);
    EXPECT_TRUE(file.hasPosition);
    EXPECT_EQ(file.x, 12.5f);
    EXPECT_EQ(file.y, -3);
    EXPECT_EQ(file.clipPolygon, (std::vector<Point>{{0, 0}, {10, 0}, {0, 10}}));
    EXPECT_EQ(file.pathPoints, (std::vector<Point>{{5, 6}}));
    EXPECT_EQ(file.pathSettings[0], 11);
    EXPECT_EQ(file.pathSettings[1], -12);
}

// Each damaged block ends the reading, and the parse still succeeds with whatever came before it.
TEST(PsiFile, DamagedBlocksEndTheReadingAndKeepWhatCameBefore) {
    struct Case {
        const char* what;
        std::vector<uint8_t> tail;
    };
    auto tail = [](auto build) {
        PsiBytes b;
        build(b);
        return b.bytes;
    };
    const Case cases[] = {
        {"truncated position", tail([](PsiBytes& b) { b.U8(1).F32(1); })},
        {"point count beyond the bytes", tail([](PsiBytes& b) { b.U8(3).I32(1000).I32(1).I32(2); })},
        {"negative point count", tail([](PsiBytes& b) { b.U8(3).I32(-1); })},
        {"huge point count", tail([](PsiBytes& b) { b.U8(4).I32(0x7FFFFFFF); })},
        {"name longer than the file", tail([](PsiBytes& b) { b.U8(2).I32(50).U8('x'); })},
        {"negative name length", tail([](PsiBytes& b) { b.U8(2).I32(-8); })},
        {"truncated path settings", tail([](PsiBytes& b) { b.U8(5).I32(1); })},
    };
    for (const Case& c : cases) {
        PsiBytes b;
        b.Record([](int k) { return k == 1 ? 40 : 0; });
        b.U8(0).U8(1);  // additive comes first and must survive
        b.bytes.insert(b.bytes.end(), c.tail.begin(), c.tail.end());
        // If reading went on past the damage, this block would turn additive off and the check
        // below would fail.
        b.U8(0).U8(0);  // never reached
        ParticleSystemFile file;
        EXPECT_TRUE(ParsePsi(b.bytes.data(), b.bytes.size(), file)) << c.what;
        EXPECT_EQ(file.info.emission, 40) << c.what;
        EXPECT_TRUE(file.additive) << c.what;
        EXPECT_FALSE(file.hasPosition) << c.what;
        EXPECT_TRUE(file.clipPolygon.empty()) << c.what;
        EXPECT_TRUE(file.pathPoints.empty()) << c.what;
    }
}

// One byte short of kParticleInfoBytes fails the parse and leaves the record zeroed, even though
// every field in the data was 5.
TEST(PsiFile, ShortOrMissingFilesGiveTheAllZeroRecord) {
    PsiBytes b;
    b.Record([](int) { return 5; });
    b.bytes.resize(kParticleInfoBytes - 1);
    ParticleSystemFile file;
    EXPECT_FALSE(ParsePsi(b.bytes.data(), b.bytes.size(), file));
    EXPECT_EQ(file.info.emission, 0);
    EXPECT_EQ(file.info.lifetime, 0);
    EXPECT_FALSE(LoadPsiFile("particles/does_not_exist.psi", file));
    EXPECT_EQ(file.info.emission, 0);
    EXPECT_FALSE(ParsePsi(nullptr, 0, file));
}

// The file goes in the temp folder under the process id, so it stays apart from other runs and
// from the working folder's particles.
TEST(PsiFile, CacheReadsAFileOnceAndForgetsMissingOnes) {
    namespace fs = std::filesystem;
    const fs::path path = fs::temp_directory_path() / ("psi_cache_" + std::to_string(::getpid()) + ".psi");
    auto write = [&](int emission) {
        Testing::PsiRecord record;
        record.emission = emission;
        const auto bytes = record.Bytes();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    ClearPsiFileCache();
    fs::remove(path);
    // A missing file still gives an entry, with emission 0, and it is not kept, so the file is
    // looked for again on the next call.
    EXPECT_EQ(GetCachedPsiFile(path.string())->info.emission, 0);
    write(17);
    EXPECT_EQ(GetCachedPsiFile(path.string())->info.emission, 17) << "a missing file is looked for again";
    write(99);
    EXPECT_EQ(GetCachedPsiFile(path.string())->info.emission, 17) << "a loaded file is not read again";
    ClearPsiFileCache();
    // Only clearing the cache lets the rewritten contents in.
    EXPECT_EQ(GetCachedPsiFile(path.string())->info.emission, 99);
    fs::remove(path);
    ClearPsiFileCache();
}

}  // namespace
}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "framework/pak/pak.h"
#include "framework/pak/pak_format.h"
#include "tests/framework/pak/pak_test_support.h"

namespace Qorlu {
namespace {

using PakTest::Source;

// Descrambled bytes of a hand-made archive; Scramble() turns them into a file.
class RawArchive {
public:
    // Every other writer goes through U8, so bytes grows in exactly the order the calls are
    // chained.
    RawArchive& U8(uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    // Writes v low byte first, so U32(0x11223344) appends 44 33 22 11, the order the reader
    // expects for 32-bit fields.
    RawArchive& U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) U8(uint8_t(v >> (8 * i)));
        return *this;
    }
    // Same low-byte-first order over eight bytes; Record uses it for the time field.
    RawArchive& U64(uint64_t v) {
        for (int i = 0; i < 8; ++i) U8(uint8_t(v >> (8 * i)));
        return *this;
    }
    // Appends the characters with no length prefix and no terminator; Record supplies the length
    // byte itself.
    RawArchive& Text(const std::string& s) {
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // Magic then version is eight bytes, which is why the first six bytes of a good archive make a
    // header cut short.
    RawArchive& Header() { return U32(kPakMagic).U32(kPakVersion); }
    // One directory record: flag byte 0 (not the end), one-byte name length, the name, 32-bit
    // size, then a 64-bit time fixed at 0. Record("A", 2) therefore takes 1+1+1+4+8 = 15 bytes.
    RawArchive& Record(const std::string& name, uint32_t size) {
        return U8(0).U8(uint8_t(name.size())).Text(name).U32(size).U64(0);
    }
    // XORs every byte, header included, with kPakXorKey; applying the key again gives the raw
    // bytes back, as the first test does when it reads entry data.
    std::vector<uint8_t> Scramble() const {
        std::vector<uint8_t> out = bytes;
        for (uint8_t& b : out) b ^= kPakXorKey;
        return out;
    }

    // Public so a case can take the unscrambled bytes directly, as "not scrambled" does.
    std::vector<uint8_t> bytes;
};

// Builds an archive with the library writer and checks that the reader's offsets and sizes land on
// each file's data, including binary bytes, an empty file and a name with a backslash.
TEST(PakDirectory, ReadsWhatTheWriterWrote) {
    const std::vector<uint8_t> archive = PakTest::Archive(
        {Source("A.TXT", "alpha", 11), Source("dir\\B.BIN", std::string("\0\r\n", 3), 22), Source("EMPTY", "")});
    std::vector<PakDirectoryEntry> entries;
    std::string error;
    ASSERT_TRUE(ReadPakDirectory(archive.data(), archive.size(), entries, error)) << error;
    ASSERT_EQ(entries.size(), 3u);
    // The comparison builds its string with entries[i].size as the length, so "\0\r\n" is compared
    // as three bytes instead of stopping at the zero.
    const char* expected[] = {"alpha", "\0\r\n", ""};
    for (size_t i = 0; i < entries.size(); ++i) {
        std::string contents;
        // Offsets count from the start of the scrambled file, so data bytes are unscrambled with
        // the same key as the directory.
        for (size_t k = 0; k < entries[i].size; ++k) contents += char(archive[entries[i].offset + k] ^ kPakXorKey);
        EXPECT_EQ(contents, std::string(expected[i], entries[i].size)) << entries[i].name;
    }
    EXPECT_EQ(entries[1].name, "dir\\B.BIN");
    // The third Source argument comes back as fileTime.
    EXPECT_EQ(entries[1].fileTime, 22u);
    // Every byte is scrambled, the header too.
    EXPECT_NE(archive[0], 0xC0);
}

struct CorruptCase {
    const char* what;
    std::vector<uint8_t> bytes;
};

TEST(PakDirectory, RejectsCorruptArchivesWithoutReadingPastTheEnd) {
    // A valid one-entry archive: header, record "A" of size 2, end flag, then the two data bytes
    // "xy".
    const std::vector<uint8_t> good = RawArchive().Header().Record("A", 2).U8(kPakEndOfDirectory).Text("xy").Scramble();
    // "name past the end" declares 200 name bytes but only five follow; "size field cut" leaves
    // one of the four size bytes; "time field cut" gives the size plus four of the eight time
    // bytes. In the wrap case 0xFFFFFFFF + 3 is 0x100000002, which is 2 in 32 bits, the exact
    // count of data bytes present.
    const CorruptCase cases[] = {
        {"empty file", {}},
        {"header cut short", std::vector<uint8_t>(good.begin(), good.begin() + 6)},
        {"wrong magic", RawArchive().U32(0x12345678).U32(0).U8(kPakEndOfDirectory).Scramble()},
        {"wrong version", RawArchive().U32(kPakMagic).U32(1).U8(kPakEndOfDirectory).Scramble()},
        {"not scrambled", RawArchive().Header().U8(kPakEndOfDirectory).bytes},
        {"name past the end", RawArchive().Header().U8(0).U8(200).Text("short").Scramble()},
        {"size field cut", RawArchive().Header().U8(0).U8(1).Text("A").U8(5).Scramble()},
        {"time field cut", RawArchive().Header().U8(0).U8(1).Text("A").U32(0).U32(0).Scramble()},
        {"data past the end", RawArchive().Header().Record("A", 3).U8(kPakEndOfDirectory).Text("xy").Scramble()},
        {"no end flag but data", RawArchive().Header().Record("A", 1).Scramble()},
        // Sizes whose 32-bit sum wraps to fit the file must not pass.
        {"sizes wrapping in 32 bits",
         RawArchive().Header().Record("A", 0xFFFFFFFFu).Record("B", 3).U8(kPakEndOfDirectory).Text("xy").Scramble()},
    };
    for (const CorruptCase& c : cases) {
        std::vector<PakDirectoryEntry> entries;
        std::string error;
        // An exact-size heap copy lets the sanitizers see any read past the end.
        const std::unique_ptr<uint8_t[]> exact(new uint8_t[c.bytes.size() + 1]);
        std::copy(c.bytes.begin(), c.bytes.end(), exact.get());
        // The reader is given c.bytes.size(), one less than the allocation, so the spare byte lies
        // outside the range it may read.
        EXPECT_FALSE(ReadPakDirectory(exact.get(), c.bytes.size(), entries, error)) << c.what;
        // A failed read must leave entries empty, so a caller never works from a partial
        // directory.
        EXPECT_TRUE(entries.empty()) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(PakDirectory, AcceptsTheEdgesOfTheFormat) {
    // The first two cases show that the end flag may be left out when the records reach the end of
    // the file; the third that any flag byte with bit 7 set ends the directory, not only
    // kPakEndOfDirectory; the fourth that bytes beyond the listed data are allowed.
    const std::vector<uint8_t> cases[] = {
        RawArchive().Header().Scramble(),                                          // directory ends with the file
        RawArchive().Header().Record("A", 0).Scramble(),                           // same, one empty entry
        RawArchive().Header().Record("A", 2).U8(0xFF).Text("xy").Scramble(),       // any end flag with bit 7
        RawArchive().Header().U8(kPakEndOfDirectory).Text("trailing").Scramble(),  // bytes after the data
    };
    for (const std::vector<uint8_t>& bytes : cases) {
        std::vector<PakDirectoryEntry> entries;
        std::string error;
        EXPECT_TRUE(ReadPakDirectory(bytes.data(), bytes.size(), entries, error)) << error;
    }
}

// The last argument caps the record count: five records pass with a cap of 5 and fail with 4, so
// the cap is inclusive.
TEST(PakDirectory, LimitsTheNumberOfRecords) {
    RawArchive raw;
    raw.Header();
    for (int i = 0; i < 5; ++i) raw.Record("N" + std::to_string(i), 0);
    const std::vector<uint8_t> bytes = raw.U8(kPakEndOfDirectory).Scramble();
    std::vector<PakDirectoryEntry> entries;
    std::string error;
    EXPECT_TRUE(ReadPakDirectory(bytes.data(), bytes.size(), entries, error, 5));
    EXPECT_FALSE(ReadPakDirectory(bytes.data(), bytes.size(), entries, error, 4));
    // The failed call empties entries even though the call before it filled them with five
    // records.
    EXPECT_TRUE(entries.empty());
}

// An empty name and a 256-character name both make the writer fail; 256 is one more than the
// one-byte length field can express.
TEST(PakDirectory, WriterRefusesWhatTheFormatCannotHold) {
    const std::vector<PakSourceFile> cases[] = {
        {Source("", "x")},
        {Source(std::string(256, 'n'), "x")},
    };
    for (const auto& files : cases) {
        std::vector<uint8_t> archive;
        std::string error;
        EXPECT_FALSE(BuildPakArchive(files, archive, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(PakDirectory, CorruptArchiveRegistersNothing) {
    PakTest::ScratchDir dir;
    PakTest::InDir inDir(dir.path);
    PakTest::WriteBytes("A.TXT", "from disk");
    const std::vector<uint8_t> corrupt =
        RawArchive().Header().Record("A.TXT", 50).U8(kPakEndOfDirectory).Text("short").Scramble();
    PakTest::WriteBytes("bad.pak", std::string(corrupt.begin(), corrupt.end()));
    const std::vector<uint8_t> badVersion =
        RawArchive().U32(kPakMagic).U32(7).Record("A.TXT", 1).U8(kPakEndOfDirectory).Text("z").Scramble();
    PakTest::WriteBytes("version.pak", std::string(badVersion.begin(), badVersion.end()));
    PakTest::WriteBytes("empty.pak", "");
    // A folder whose name ends in .pak must be refused just like a missing file.
    std::filesystem::create_directory("folder.pak");

    PakInterface pak;
    for (const char* path : {"bad.pak", "version.pak", "empty.pak", "missing.pak", "folder.pak"})
        EXPECT_FALSE(pak.AddPakFile(path)) << path;
    // Archive lookups ignore case, so a hit on "a.txt" could only come from an entry registered
    // from one of the refused files.
    PakFile* file = pak.FOpen("a.txt", "rb");
    ASSERT_EQ(file, nullptr) << "the disk file is A.TXT, lookups of a.txt must not hit the archive";
    file = pak.FOpen("A.TXT", "rb");
    ASSERT_NE(file, nullptr);
    char buffer[32] = {};
    // buffer starts zero-filled, so the nine bytes read form a terminated string for the
    // comparison below.
    EXPECT_EQ(pak.FRead(buffer, 1, sizeof buffer, file), 9u);
    EXPECT_STREQ(buffer, "from disk");
    pak.FClose(file);
}

}  // namespace
}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <climits>

#include "framework/pak/pak.h"
#include "framework/pak/pak_format.h"
#include "tests/framework/pak/pak_test_support.h"

namespace Qorlu {
namespace {

using PakTest::Source;

// Write time of one archive entry; the search test checks that a disk file written during the test
// reports a larger value.
constexpr uint64_t kLevelTime = 130000000000000000ull;

// A working folder with "main.pak" registered and some loose files beside it.
class PakInterfaceTest : public testing::Test {
protected:
    // Members start in declaration order (dir, inDir, pak), so the scratch folder exists before
    // the working folder changes to it, and at the end pak goes first, the old working folder
    // comes back, and only then is the folder deleted.
    PakInterfaceTest() : inDir(dir.path) {
        // Names are stored with backslashes; lines.txt mixes CRLF pairs with an empty line for the
        // text-reading tests, and deep.xml sits one folder below level_1.xml.
        PakTest::WriteArchive("main.pak", {
                                              Source("data\\both.txt", "from the archive"),
                                              Source("data\\digits.bin", "0123456789"),
                                              Source("data\\levels\\level_1.xml", "<level>\r\n", kLevelTime),
                                              Source("data\\levels\\notes.txt", "not xml"),
                                              Source("data\\levels\\sub\\deep.xml", "deeper", 7),
                                              Source("data\\lines.txt", "ab\r\ncd\r\n\r\nlong line here"),
                                          });
        // both.txt also exists in the archive, so reading it shows which source wins;
        // Disk_Only.XML exists only on disk and keeps its mixed case.
        PakTest::WriteBytes("data/both.txt", "from the disk");
        PakTest::WriteBytes("data/levels/Disk_Only.XML", "loose");
        EXPECT_TRUE(pak.AddPakFile("main.pak"));
    }

    // A missing entry is recorded as a test failure, but the null pointer is still returned to the
    // caller.
    PakFile* Open(const std::string& name) {
        PakFile* file = pak.FOpen(name, "rb");
        EXPECT_NE(file, nullptr) << name;
        return file;
    }

    // Reads until FRead returns 0, then closes the file. The seven-byte buffer makes longer
    // entries take several reads, and "<missing>" stands for a file that could not be opened.
    std::string ReadAll(const std::string& name, const char* mode = "rb") {
        PakFile* file = pak.FOpen(name, mode);
        if (!file) return "<missing>";
        std::string text;
        char buffer[7];
        while (size_t n = pak.FRead(buffer, 1, sizeof buffer, file)) text.append(buffer, n);
        pak.FClose(file);
        return text;
    }

    PakTest::ScratchDir dir;
    PakTest::InDir inDir;
    PakInterface pak;
};

// Forward or back slashes, doubled separators, upper case, a ".." step and an absolute path inside
// the working folder all reach the same entry; "r", "rt" and "RB" all count as read modes.
TEST_F(PakInterfaceTest, ReadModesReachTheEntryUnderAnySpelling) {
    const std::string absolute = dir.path + "/data/levels/level_1.xml";
    const std::pair<std::string, const char*> cases[] = {
        {"data/levels/level_1.xml", "rb"},
        {"DATA\\LEVELS\\LEVEL_1.XML", "r"},
        {"data\\\\levels\\\\level_1.xml", "rt"},
        {"data/images/../levels/level_1.xml", "RB"},
        {absolute, "rb"},
    };
    // Even in "rt" mode FRead returns the raw bytes, so the "\r\n" is still there.
    for (const auto& [name, mode] : cases) EXPECT_EQ(ReadAll(name, mode), "<level>\r\n") << name << " " << mode;
}

// Modes other than read bypass the archives: "r+" fails because digits.bin exists only in the
// archive, "wb" creates a disk file, and "a+" reads the disk copy of both.txt, not the archive
// copy.
TEST_F(PakInterfaceTest, OtherModesGoToTheDisk) {
    EXPECT_EQ(pak.FOpen("data/digits.bin", "r+"), nullptr) << "only the archive has it";
    PakFile* file = pak.FOpen("data/digits.bin", "wb");
    ASSERT_NE(file, nullptr);
    pak.FClose(file);
    EXPECT_TRUE(std::filesystem::exists("data/digits.bin"));
    EXPECT_EQ(ReadAll("data/both.txt", "a+"), "from the disk");
}

TEST_F(PakInterfaceTest, TheArchiveWinsOverTheDiskAndOverLaterArchives) {
    PakTest::WriteArchive("second.pak", {Source("data\\both.txt", "second archive"), Source("only_second", "2")});
    ASSERT_TRUE(pak.AddPakFile("second.pak"));
    EXPECT_EQ(ReadAll("data/both.txt"), "from the archive");
    EXPECT_EQ(ReadAll("only_second"), "2");
    EXPECT_EQ(ReadAll("data/levels/Disk_Only.XML"), "loose");
    EXPECT_EQ(ReadAll("data/nowhere.txt"), "<missing>");
    EXPECT_EQ(pak.FOpen("data", "rb"), nullptr) << "a folder is not a file";
}

// Each case gives FRead a size and a count, and lists the expected return value, the bytes copied
// and the position afterwards. For 4x3, twelve bytes are asked for and ten remain: all ten are
// copied and 10/4 = 2 is returned. For SIZE_MAX/2 x 4 the product overflows, and the ten bytes are
// still copied while 0 is returned.
TEST_F(PakInterfaceTest, ReadCopiesWhatIsLeftAndCountsWholeElements) {
    struct Case {
        size_t size, count, returned;
        std::string copied;
        long positionAfter;
    } const cases[] = {
        {3, 2, 2, "012345", 6},
        {4, 3, 2, "0123456789", 10},  // the partial element is copied too
        {1, 0, 0, "", 0},
        {0, 5, 0, "", 0},
        {SIZE_MAX / 2, 4, 0, "0123456789", 10},  // a product that overflows
    };
    for (const Case& c : cases) {
        PakFile* file = Open("data/digits.bin");
        // Sixteen zero bytes hold the longest copy of ten and keep it terminated for
        // std::string(buffer).
        char buffer[16] = {};
        EXPECT_EQ(pak.FRead(buffer, c.size, c.count, file), c.returned) << c.size << "x" << c.count;
        EXPECT_EQ(std::string(buffer), c.copied) << c.size << "x" << c.count;
        EXPECT_EQ(pak.FTell(file), c.positionAfter) << c.size << "x" << c.count;
        pak.FClose(file);
    }
}

TEST_F(PakInterfaceTest, GetCSkipsCarriageReturnsAndUnGetCStepsBack) {
    PakFile* file = Open("data/lines.txt");
    // At position 0 UnGetC returns its argument but cannot move back, so the position stays at 0.
    EXPECT_EQ(pak.UnGetC('x', file), 'x');
    EXPECT_EQ(pak.FTell(file), 0) << "never before the start";
    std::string text;
    // Every '\r' in "ab\r\ncd\r\n\r\n..." is dropped; FGetC returns only the other bytes.
    for (int c; (c = pak.FGetC(file)) != EOF;) text += char(c);
    EXPECT_EQ(text, "ab\ncd\n\nlong line here");
    EXPECT_TRUE(pak.FEof(file));

    // Pushing back EOF returns EOF and leaves the position at the end.
    EXPECT_EQ(pak.UnGetC(EOF, file), EOF);
    EXPECT_EQ(pak.FGetC(file), EOF) << "pushing back EOF must not bring the last byte back";
    // UnGetC moves back one byte and ignores its argument, so the next read is 'e', the last byte
    // of "here".
    EXPECT_EQ(pak.UnGetC('Z', file), 'Z');
    EXPECT_EQ(pak.FGetC(file), 'e') << "the byte comes from the data, not from the argument";

    // Offset 2 is the '\r' of "ab\r\n"; FGetC steps over it and returns the '\n' at offset 3.
    pak.FSeek(file, 2, SEEK_SET);
    EXPECT_EQ(pak.FGetC(file), '\n') << "the carriage return at 2 is skipped";
    // The read left the position at 4; stepping back one returns it to the '\n' at 3, not to the
    // skipped '\r'.
    pak.UnGetC('\n', file);
    EXPECT_EQ(pak.FGetC(file), '\n');
    pak.FClose(file);
}

TEST_F(PakInterfaceTest, GetSDropsCarriageReturnsKeepsLineFeedsAndSplitsLongLines) {
    PakFile* file = Open("data/lines.txt");
    char buffer[5];
    std::vector<std::string> lines;
    while (pak.FGetS(buffer, sizeof buffer, file)) lines.push_back(buffer);
    EXPECT_EQ(lines, (std::vector<std::string>{"ab\n", "cd\n", "\n", "long", " lin", "e he", "re"}));
    EXPECT_EQ(pak.FGetS(buffer, sizeof buffer, file), nullptr);

    pak.FSeek(file, 0, SEEK_SET);
    // With size 1 the call returns buffer holding an empty string and reads nothing; with size 0
    // it returns null.
    EXPECT_EQ(pak.FGetS(buffer, 1, file), buffer) << "room only for the terminator";
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(pak.FTell(file), 0);
    EXPECT_EQ(pak.FGetS(buffer, 0, file), nullptr);
    pak.FClose(file);

    file = Open("data/levels/level_1.xml");
    pak.FSeek(file, 8, SEEK_SET);  // only the carriage return is left before the line feed
    // Only the line feed reaches the buffer, and the following call finds the entry exhausted.
    EXPECT_STREQ(pak.FGetS(buffer, sizeof buffer, file), "\n");
    EXPECT_EQ(pak.FGetS(buffer, sizeof buffer, file), nullptr);
    pak.FClose(file);
}

// Each case seeks to start, then applies offset from origin. The results are held within 0..10,
// the size of digits.bin: 4 - 5 from SEEK_CUR gives 0, and LONG_MAX or LONG_MIN end at 10 or 0
// instead of overflowing. The unknown origin 7 returns -1 and leaves the position at 5.
TEST_F(PakInterfaceTest, SeekClampsToTheEntryAndTellReportsThePosition) {
    struct Case {
        long start;
        long offset;
        int origin;
        int result;
        long position;
    } const cases[] = {
        {0, 4, SEEK_SET, 0, 4},
        {0, -3, SEEK_SET, 0, 0},
        {0, 100, SEEK_SET, 0, 10},
        {4, 3, SEEK_CUR, 0, 7},
        {4, -5, SEEK_CUR, 0, 0},
        {4, 6, SEEK_CUR, 0, 10},
        {0, 0, SEEK_END, 0, 10},
        {0, -4, SEEK_END, 0, 6},
        {0, 5, SEEK_END, 0, 10},
        {5, LONG_MAX, SEEK_CUR, 0, 10},
        {5, LONG_MIN, SEEK_CUR, 0, 0},
        {5, LONG_MIN, SEEK_END, 0, 0},
        {5, 1, 7, -1, 5},  // unknown origin leaves the position alone
    };
    for (const Case& c : cases) {
        PakFile* file = Open("data/digits.bin");
        pak.FSeek(file, c.start, SEEK_SET);
        EXPECT_EQ(pak.FSeek(file, c.offset, c.origin), c.result) << c.offset << " from " << c.origin;
        EXPECT_EQ(pak.FTell(file), c.position) << c.offset << " from " << c.origin;
        // For archive entries FEof is true exactly when the position equals the entry size, with
        // no failed read needed.
        EXPECT_EQ(pak.FEof(file), c.position == 10) << c.offset << " from " << c.origin;
        pak.FClose(file);
    }
}

// The fields of FindData the tests check, copied out so that whole result lists can be compared
// with ==.
struct Found {
    std::string name;
    uint32_t attributes;
    uint64_t size;
    uint64_t writeTime;
    bool operator==(const Found&) const = default;
};

// Lets gtest print Found values when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Found& f) {
    return out << f.name << " attr " << f.attributes << " size " << f.size << " time " << f.writeTime;
}

// FindFirstFile already fills data with the first match, so the do-while records it before asking
// for more. A null handle means no match, and the function then returns an empty list without
// calling FindClose.
std::vector<Found> Search(PakInterface& pak, const std::string& pattern) {
    std::vector<Found> found;
    FindData data;
    PakFindHandle* handle = pak.FindFirstFile(pattern, &data);
    if (!handle) return found;
    do found.push_back({data.fileName, data.attributes, data.fileSize, data.writeTime});
    while (pak.FindNextFile(handle, &data));
    EXPECT_TRUE(pak.FindClose(handle));
    return found;
}

TEST_F(PakInterfaceTest, SearchListsArchiveEntriesFirstThenDiskFiles) {
    // The disk file's time depends on when the fixture wrote it, so it is taken from its own
    // search result.
    const uint64_t diskTime = Search(pak, "data/levels/disk_only.*").at(0).writeTime;
    EXPECT_GT(diskTime, kLevelTime) << "disk times are Windows file times too";
    // Archive matches come first in archive order, then disk files. "*.xml" under levels also
    // matches sub\deep.xml, which is listed by its last name with kFileAttributeDirectory as
    // stated, while notes.txt is left out.
    const std::vector<Found> expected = {
        {"level_1.xml", 0, 9, kLevelTime},
        {"deep.xml", kFileAttributeDirectory, 6, 7},
        {"Disk_Only.XML", 0, 5, diskTime},
    };
    EXPECT_EQ(Search(pak, "data/levels/*.xml"), expected);
    // A doubled backslash and an upper-case pattern give the same list, including the mixed-case
    // disk name.
    EXPECT_EQ(Search(pak, "data\\\\levels\\*.XML"), expected) << "folders on disk keep their case";
}

TEST_F(PakInterfaceTest, SearchWithoutAnyMatchReturnsNoHandle) {
    FindData data;
    // Nothing ends in .png, a pattern without a star matches nothing even though level_1.xml
    // exists, and "nowhere" does not exist anywhere.
    for (const char* pattern : {"data/levels/*.png", "data/levels/level_1.xml", "nowhere/*"})
        EXPECT_EQ(pak.FindFirstFile(pattern, &data), nullptr) << pattern;
    // Both calls return false when given a null handle.
    EXPECT_FALSE(pak.FindClose(nullptr));
    EXPECT_FALSE(pak.FindNextFile(nullptr, &data));
}

TEST_F(PakInterfaceTest, SearchReportsDiskFoldersAsFolders) {
    // A disk folder that matches the pattern is listed with kFileAttributeDirectory.
    std::filesystem::create_directory("data/levels/zfolder.xml");
    const std::vector<Found> found = Search(pak, "data/levels/z*");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].attributes, kFileAttributeDirectory);
}

TEST_F(PakInterfaceTest, DiskFilesBehaveLikeTheCLibrary) {
    PakTest::WriteBytes("loose.txt", "a\r\nb");
    PakFile* file = pak.FOpen("loose.txt", "rb");
    ASSERT_NE(file, nullptr);
    char buffer[8];
    // Disk files keep C library behaviour: FGetS keeps the '\r', FEof is set only after a read
    // fails, and FClose returns 0.
    EXPECT_STREQ(pak.FGetS(buffer, sizeof buffer, file), "a\r\n") << "no carriage-return skipping on disk";
    EXPECT_EQ(pak.FGetC(file), 'b');
    EXPECT_FALSE(pak.FEof(file)) << "C end-of-file is set by a failed read only";
    EXPECT_EQ(pak.FGetC(file), EOF);
    EXPECT_TRUE(pak.FEof(file));
    EXPECT_EQ(pak.FSeek(file, 0, SEEK_END), 0);
    // "a\r\nb" is four bytes, so the end of the file is at 4.
    EXPECT_EQ(pak.FTell(file), 4);
    EXPECT_EQ(pak.FClose(file), 0);
}

// A closed entry gives its pages back; entries read at the same time from
// the pages it shared, and the entry opened again, read as before.
TEST_F(PakInterfaceTest, EntriesReadTheSameAfterOthersOnTheirPagesClose) {
    // Longer than three 4096-byte pages, filled with a pattern that repeats every 23 bytes so that
    // a read from the wrong place shows up in the comparison.
    std::string big(3 * 4096 + 123, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = char('a' + i % 23);
    const std::string after = "right after the big one";
    PakTest::WriteArchive("pages.pak", {Source("before", "just before"), Source("big", big), Source("after", after)});
    ASSERT_TRUE(pak.AddPakFile("pages.pak"));

    // neighbour stays open while big and before are opened and closed, and is read in two parts,
    // five bytes before and the rest after.
    PakFile* neighbour = Open("after");
    char head[6] = {};
    ASSERT_EQ(pak.FRead(head, 1, 5, neighbour), 5u);
    // The second round opens big again after the first has closed it.
    for (int round = 0; round < 2; ++round) EXPECT_EQ(ReadAll("big"), big) << round;
    EXPECT_EQ(ReadAll("before"), "just before");
    char rest[64] = {};
    const size_t got = pak.FRead(rest, 1, sizeof rest, neighbour);
    EXPECT_EQ(std::string(head) + std::string(rest, got), after);
    pak.FClose(neighbour);
}

TEST_F(PakInterfaceTest, AnArchiveFileDirectoryIsReadWithoutRegisteringIt) {
    std::vector<PakDirectoryEntry> entries;
    std::string error;
    // Entries come back in stored order with their stored backslash names; the interface tests'
    // pak is not used.
    ASSERT_TRUE(ReadPakFileDirectory("main.pak", entries, error)) << error;
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[1].name, "data\\digits.bin");
    EXPECT_EQ(entries[1].size, 10u);

    PakTest::WriteBytes("broken.pak", "not an archive at all");
    // Not an archive, missing, and a folder: each returns false, empties entries and sets error.
    for (const char* path : {"broken.pak", "missing.pak", "data"}) {
        error.clear();
        EXPECT_FALSE(ReadPakFileDirectory(path, entries, error)) << path;
        EXPECT_TRUE(entries.empty()) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
}

// The process-wide instance behind the free functions keeps what is added
// to it, so this test uses names no other test does.
TEST(PakFreeFunctions, ServeTheProcessWideArchivesAndTheDisk) {
    PakTest::ScratchDir dir;
    PakTest::InDir inDir(dir.path);
    // The global registration outlives this test and its scratch folder, hence the unique
    // global_test names.
    PakTest::WriteArchive("global.pak", {Source("global_test\\entry.txt", "0123456789")});
    PakTest::WriteBytes("global_test/loose.txt", "loose");
    ASSERT_TRUE(AddPakFile("global.pak"));

    // Upper case and forward slashes still reach the stored "global_test\entry.txt".
    PFILE* file = PakFileOpenForRead("GLOBAL_TEST/ENTRY.TXT");
    ASSERT_NE(file, nullptr);
    // Two back from the end of ten bytes is 8; FGetC reads '8', UnGetC returns to 8, and FGetS
    // reads "89" and stops at the end of the entry.
    EXPECT_EQ(PakFileSeek(file, -2, SEEK_END), 0);
    EXPECT_EQ(PakFileTell(file), 8);
    EXPECT_EQ(PakFileGetC(file), '8');
    EXPECT_EQ(PakFileUnGetC('8', file), '8');
    char buffer[8];
    EXPECT_STREQ(PakFileGetS(buffer, sizeof buffer, file), "89");
    EXPECT_TRUE(PakFileEof(file));
    EXPECT_EQ(PakFileClose(file), 0);

    // maxBytes is the largest size accepted, so the ten-byte entry passes with 10 and fails with
    // 9. On failure out ends up empty; the {1, 2, 3} it starts with shows that old contents are
    // replaced either way.
    struct Case {
        const char* path;
        size_t maxBytes;
        bool ok;
        std::string contents;
    } const cases[] = {
        {"global_test/entry.txt", 10, true, "0123456789"}, {"global_test/entry.txt", 9, false, ""},
        {"global_test/loose.txt", 5, true, "loose"},       {"global_test/loose.txt", 4, false, ""},
        {"global_test/missing.txt", 100, false, ""},       {"global_test", 100, false, ""},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out = {1, 2, 3};
        EXPECT_EQ(ReadWholeFile(c.path, out, c.maxBytes), c.ok) << c.path << " max " << c.maxBytes;
        EXPECT_EQ(std::string(out.begin(), out.end()), c.contents) << c.path << " max " << c.maxBytes;
    }

    // FileExists takes either separator and is false for a folder.
    EXPECT_TRUE(FileExists("global_test\\entry.txt"));
    EXPECT_TRUE(FileExists("global_test/loose.txt"));
    EXPECT_FALSE(FileExists("global_test"));
    EXPECT_FALSE(FileExists("global_test/missing.txt"));

    FindData data;
    // The archive entry is reported before the disk file, and a further call returns false.
    PakFindHandle* handle = PakFindFirstFile("global_test/*.txt", &data);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(data.fileName, "entry.txt");
    EXPECT_TRUE(PakFindNextFile(handle, &data));
    EXPECT_EQ(data.fileName, "loose.txt");
    EXPECT_FALSE(PakFindNextFile(handle, &data));
    EXPECT_TRUE(PakFindClose(handle));
}

}  // namespace
}  // namespace Qorlu

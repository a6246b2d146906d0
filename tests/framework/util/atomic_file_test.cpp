// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/util/atomic_file.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Qorlu {
namespace {

// Each test gets a fresh folder of its own from mkdtemp, and TearDown deletes it whatever the test
// left behind.
class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the XXXXXX in place, which is why it gets the string's writable buffer,
        // and dir then takes the finished name.
        std::string pattern = ::testing::TempDir() + "atomic_file_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    // Single quotes keep a temp path that contains spaces as one argument to rm.
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

    std::string PathOf(const std::string& name) const { return dir + "/" + name; }

    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }

    // Counts every entry except "." and "..", so a temporary file left behind by a write shows up
    // as an extra entry.
    int EntriesInFolder() const {
        int count = 0;
        DIR* listing = opendir(dir.c_str());
        while (dirent* entry = readdir(listing)) {
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..") ++count;
        }
        closedir(listing);
        return count;
    }

    std::string dir;
};

// A shorter second write must leave no tail of the first, and a null pointer with size zero gives
// an empty file.
TEST_F(AtomicFileTest, CreatesAndReplacesWholeContents) {
    const std::string path = PathOf("profiles.xml");
    ASSERT_TRUE(WriteFileAtomically(path, std::string_view("a much longer first version")));
    ASSERT_TRUE(WriteFileAtomically(path, std::string_view("short")));
    EXPECT_EQ(ReadAll(path), "short");
    ASSERT_TRUE(WriteFileAtomically(path, nullptr, 0));
    EXPECT_EQ(ReadAll(path), "");
    EXPECT_EQ(EntriesInFolder(), 1) << "a temporary file was left behind";
}

// The replacement must carry over the 0640 mode of the file it replaces.
TEST_F(AtomicFileTest, ReplacedFileKeepsItsPermissions) {
    const std::string path = PathOf("settings.ini");
    ASSERT_TRUE(WriteFileAtomically(path, std::string_view("old")));
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomically(path, std::string_view("new")));
    struct stat info;
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(AtomicFileTest, FailedWriteKeepsTheOldFile) {
    const std::string path = PathOf("best_results.dat");
    ASSERT_TRUE(WriteFileAtomically(path, std::string_view("old contents")));

    // A file size limit makes the write itself fail, even for root, which a
    // read-only folder would not.
    rlimit saved;
    // The current limit is saved so it can be put back right after the one write.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // When a write crosses the size limit, SIGXFSZ ends the process by default; ignoring the
    // signal makes the write return an error instead.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // Four bytes is less than the new contents, so the write of the temporary file fails.
    tiny.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    bool written = WriteFileAtomically(path, std::string_view("new contents that do not fit"));
    // The limit and the handler are restored before any check, so the checks and the teardown run
    // without the limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadAll(path), "old contents");
    EXPECT_EQ(EntriesInFolder(), 1) << "the temporary file was not removed";
}

TEST_F(AtomicFileTest, MissingFolderOrBadArgumentsFail) {
    // A missing folder, an empty path and a null pointer with a nonzero size must all fail, and
    // none may leave a file in the folder.
    EXPECT_FALSE(WriteFileAtomically(PathOf("no_such_folder/file"), std::string_view("x")));
    EXPECT_FALSE(WriteFileAtomically("", std::string_view("x")));
    EXPECT_FALSE(WriteFileAtomically(PathOf("file"), nullptr, 3));
    EXPECT_EQ(EntriesInFolder(), 0);
}

// A group of files: profiles and the names file that names them by position.
class FileGroupTest : public AtomicFileTest {
protected:
    // Profiles come first and names second; the crash cases below rely on renames happening in
    // this order.
    std::vector<std::string> Paths() const { return {PathOf("profiles.xml"), PathOf("profiles.names")}; }
    std::string Marker() const { return PathOf("profiles.commit"); }
    // A full group write that succeeds also resets the folder to just the two old files.
    void WriteOld() {
        ASSERT_TRUE(WriteFileGroupAtomically(Marker(), {{Paths()[0], "old profiles"}, {Paths()[1], "old names"}}));
    }
    std::vector<std::string> Contents() const { return {ReadAll(Paths()[0]), ReadAll(Paths()[1])}; }
    // Writes raw bytes directly, to build the leftovers a crash would leave.
    static void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
};

TEST_F(FileGroupTest, ReplacesEveryFileAndLeavesNothingBehind) {
    WriteOld();
    ASSERT_TRUE(WriteFileGroupAtomically(Marker(), {{Paths()[0], "new profiles"}, {Paths()[1], "new names"}}));
    EXPECT_EQ(Contents(), (std::vector<std::string>{"new profiles", "new names"}));
    // Two entries means that only the target files remain.
    EXPECT_EQ(EntriesInFolder(), 2) << "a .next file or the marker was left behind";
}

// What a crash at each step of a group write leaves, and what recovery
// makes of it: all old before the marker, all new from it on.
TEST_F(FileGroupTest, RecoveryGivesAllOldOrAllNewWhereverTheWriteStopped) {
    // Each row says which leftovers exist: the .next files, the marker, and whether profiles has
    // already been renamed into place.
    const struct {
        const char* step;
        bool nextProfiles, nextNames, marker, profilesRenamed;
        const char* profiles;
        const char* names;
    } cases[] = {
        {"one new file written", true, false, false, false, "old profiles", "old names"},
        {"both new files written", true, true, false, false, "old profiles", "old names"},
        {"marker made", true, true, true, false, "new profiles", "new names"},
        {"first file renamed", false, true, true, true, "new profiles", "new names"},
        {"both renamed, marker left", false, false, true, true, "new profiles", "new names"},
    };
    // Every case starts again from WriteOld, and the check that two entries remain shows that
    // recovery removed all leftovers.
    for (const auto& c : cases) {
        WriteOld();
        if (c.nextProfiles) Put(Paths()[0] + ".next", "new profiles");
        if (c.nextNames) Put(Paths()[1] + ".next", "new names");
        // A renamed profiles file means its .next is gone and the target already holds the new
        // text.
        if (c.profilesRenamed) Put(Paths()[0], "new profiles");
        if (c.profilesRenamed && !c.nextNames) Put(Paths()[1], "new names");
        // An empty marker is enough; its existence alone decides whether recovery rolls forward or
        // discards the .next files.
        if (c.marker) Put(Marker(), "");
        RecoverFileGroup(Marker(), Paths());
        EXPECT_EQ(Contents(), (std::vector<std::string>{c.profiles, c.names})) << c.step;
        EXPECT_EQ(EntriesInFolder(), 2) << c.step;
    }
}

// A file that cannot be put in place (a folder in its way) holds back the
// ones after it until a later recovery can finish.
TEST_F(FileGroupTest, ABlockedRenameHoldsBackTheLaterFiles) {
    WriteOld();
    // A folder now stands where profiles should go, so renaming the new profiles file onto that
    // path fails.
    ASSERT_EQ(::unlink(Paths()[0].c_str()), 0);
    ASSERT_EQ(::mkdir(Paths()[0].c_str(), 0755), 0);
    EXPECT_FALSE(WriteFileGroupAtomically(Marker(), {{Paths()[0], "new profiles"}, {Paths()[1], "new names"}}));
    // The names file is renamed after profiles, so it must stay old while profiles is blocked.
    EXPECT_EQ(ReadAll(Paths()[1]), "old names");
    ASSERT_EQ(::rmdir(Paths()[0].c_str()), 0);
    // Once the folder is gone, recovery must finish the group, so the failed write must have kept
    // its .next files and marker.
    RecoverFileGroup(Marker(), Paths());
    EXPECT_EQ(Contents(), (std::vector<std::string>{"new profiles", "new names"}));
    EXPECT_EQ(EntriesInFolder(), 2);
}

TEST_F(FileGroupTest, AFailedWriteKeepsEveryOldFile) {
    WriteOld();
    // The second target lies in a missing folder, so the write fails before it commits and neither
    // file may change.
    EXPECT_FALSE(WriteFileGroupAtomically(
        Marker(), {{Paths()[0], "new profiles"}, {PathOf("no_such_folder/names"), "new names"}}));
    EXPECT_EQ(Contents(), (std::vector<std::string>{"old profiles", "old names"}));
    EXPECT_EQ(EntriesInFolder(), 2);
}

}  // namespace
}  // namespace Qorlu

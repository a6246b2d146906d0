// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>

#include "framework/pak/file_time.h"
#include "framework/pak/pak.h"
#include "tests/framework/pak/pak_test_support.h"

namespace Qorlu {
namespace {

namespace fs = std::filesystem;
using PakTest::Source;

// status is the tool's exit code, or -1 when popen failed or the tool did not exit normally.
struct ToolRun {
    int status;
    std::string output;  // standard output and error together
};

// The command goes through the shell with "2>&1", so output holds error messages as well as normal
// output. The arguments are pasted in unquoted.
ToolRun RunTool(const std::string& arguments) {
    const std::string command = std::string(QORLU_PAK_TOOL) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ToolRun run{-1, ""};
    if (!pipe) return run;
    char buffer[256];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int status = pclose(pipe);
    // pclose returns a wait status; WIFEXITED and WEXITSTATUS turn it into the exit code.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The result of stat is not checked, so a missing path gives the zero time of the zero-initialised
// info.
timespec ModificationTime(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mtim;
}

// Sets both access and modification time to the given second and nanosecond; flag 0 makes
// utimensat follow a symbolic link.
void SetModificationTime(const std::string& path, time_t seconds, long nanoseconds) {
    const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

TEST(PakTool, RoundTripKeepsNamesContentsAndTimes) {
    PakTest::ScratchDir dir;
    const std::pair<std::string, std::string> files[] = {
        {"data/levels/level_1.xml", "<level>\r\n"},
        {"data/empty.txt", ""},
        {"images/b.png", std::string("\0\xff\x80", 3)},
        {"top.txt", "top"},
    };
    // Each file gets the next second, so level_1.xml shows :00, empty.txt :01, b.png :02 and
    // top.txt :03 in the listing below.
    time_t seconds = 1262304000;  // 2010
    for (const auto& [name, contents] : files) {
        PakTest::WriteBytes(dir / ("src/" + name), contents);
        SetModificationTime(dir / ("src/" + name), seconds++, 123456700);
    }

    ToolRun run = RunTool("create " + (dir / "out.pak") + " " + (dir / "src"));
    ASSERT_EQ(run.status, 0) << run.output;

    run = RunTool("list " + (dir / "out.pak"));
    EXPECT_EQ(run.status, 0);
    // list sorts by stored name, not by time or by the order files were written, prints sizes
    // right-aligned in ten columns, and shows times in UTC.
    EXPECT_EQ(run.output,
              "         0  2010-01-01 00:00:01  data\\empty.txt\n"
              "         9  2010-01-01 00:00:00  data\\levels\\level_1.xml\n"
              "         3  2010-01-01 00:00:02  images\\b.png\n"
              "         3  2010-01-01 00:00:03  top.txt\n");

    run = RunTool("extract " + (dir / "out.pak") + " " + (dir / "copy"));
    ASSERT_EQ(run.status, 0) << run.output;
    // The nanoseconds 123456700 are a multiple of 100, the step of a Windows file time, so they
    // come back unchanged.
    for (const auto& [name, contents] : files) {
        EXPECT_EQ(PakTest::ReadBytes(dir / ("copy/" + name)), contents) << name;
        const timespec original = ModificationTime(dir / ("src/" + name));
        const timespec copied = ModificationTime(dir / ("copy/" + name));
        EXPECT_EQ(copied.tv_sec, original.tv_sec) << name;
        EXPECT_EQ(copied.tv_nsec, original.tv_nsec) << name;
    }

    // The reader of the game sees the same archive.
    PakInterface pak;
    ASSERT_TRUE(pak.AddPakFile(dir / "out.pak"));
    FindData data;
    PakFindHandle* handle = pak.FindFirstFile("data/levels/*.xml", &data);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(data.fileName, "level_1.xml");
    // The game reader reports the same time as FileTimeFromUnix computes for the source file.
    EXPECT_EQ(data.writeTime, FileTimeFromUnix({1262304000, 123456700}));
    pak.FindClose(handle);
}

// Both folders get the same names, contents and times, written in opposite orders; only the order
// the folders list them in can differ.
TEST(PakTool, CreateIsDeterministicAndSkipsItsOwnOutput) {
    PakTest::ScratchDir dir;
    // The same files written in opposite orders, so that directory order differs.
    const std::vector<std::string> names = {"z.txt", "a.txt", "m/n.txt", "m/a.txt"};
    for (size_t i = 0; i < names.size(); ++i) {
        for (const char* folder : {"one/", "two/"}) {
            // When i is 0, folder one gets names[0] and folder two gets names[3].
            const std::string& name = folder == std::string("one/") ? names[i] : names[names.size() - 1 - i];
            PakTest::WriteBytes(dir / (folder + name), name);
            SetModificationTime(dir / (folder + name), 1000000000, 0);
        }
    }
    // The archive is written inside the folder being packed, so the second run finds self.pak
    // there and must leave it out; matching two.pak byte for byte shows the output depends neither
    // on directory order nor on the folder's name.
    ASSERT_EQ(RunTool("create " + (dir / "one/self.pak") + " " + (dir / "one")).status, 0);
    const std::string first = PakTest::ReadBytes(dir / "one/self.pak");
    ASSERT_EQ(RunTool("create " + (dir / "one/self.pak") + " " + (dir / "one")).status, 0);
    EXPECT_EQ(PakTest::ReadBytes(dir / "one/self.pak"), first) << "the second run must not pack the first archive";
    ASSERT_EQ(RunTool("create " + (dir / "two.pak") + " " + (dir / "two")).status, 0);
    EXPECT_EQ(PakTest::ReadBytes(dir / "two.pak"), first);
}

// Two names that differ only in case would be the same entry to the game reader's lookups, so the
// tool exits 1 and writes no archive at all.
TEST(PakTool, CreateRefusesNamesTheGameCouldNotTellApart) {
    PakTest::ScratchDir dir;
    PakTest::WriteBytes(dir / "src/Readme.txt", "1");
    PakTest::WriteBytes(dir / "src/README.TXT", "2");
    const ToolRun run = RunTool("create " + (dir / "out.pak") + " " + (dir / "src"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("differ only in case"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(dir / "out.pak"));
}

TEST(PakTool, ExtractRefusesNamesThatLeaveTheTargetFolder) {
    // Each name climbs out of the target, is absolute or tied to a drive, has an empty or "."
    // component, or ends with a separator.
    const char* names[] = {"..\\escaped.txt", "a\\..\\..\\escaped.txt", "\\escaped.txt", "/escaped.txt",
                           "C:\\escaped.txt", "c:escaped.txt",          "a\\\\b.txt",    "a\\.\\b.txt",
                           "folder\\"};
    for (const char* name : names) {
        PakTest::ScratchDir dir;
        PakTest::WriteArchive(dir / "evil.pak", {Source("first.txt", "ok"), Source(name, "evil")});
        // Extracting to out/inner puts one ".." step in out and two in dir, and both places are
        // checked.
        const ToolRun run = RunTool("extract " + (dir / "evil.pak") + " " + (dir / "out/inner"));
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_NE(run.output.find(dir / "evil.pak"), std::string::npos) << run.output;
        EXPECT_FALSE(fs::exists(dir / "out/escaped.txt")) << name;
        EXPECT_FALSE(fs::exists(dir / "escaped.txt")) << name;
        // first.txt comes before the bad name in the archive, so every name is checked before
        // anything is written.
        EXPECT_FALSE(fs::exists(dir / "out/inner/first.txt")) << name << ": nothing is written from a hostile archive";
    }
}

TEST(PakTool, ExtractDoesNotFollowSymbolicLinksOut) {
    PakTest::ScratchDir dir;
    fs::create_directories(dir / "outside");
    fs::create_directories(dir / "target");
    // A link inside the target folder that points outside it: writing through it must fail,
    // leaving nothing outside.
    fs::create_directory_symlink(dir / "outside", dir / "target/link");
    PakTest::WriteArchive(dir / "a.pak", {Source("link\\planted.txt", "evil")});
    ToolRun run = RunTool("extract " + (dir / "a.pak") + " " + (dir / "target"));
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(fs::exists(dir / "outside/planted.txt"));

    // A link in place of the file itself is replaced, not written through.
    PakTest::WriteBytes(dir / "outside/victim.txt", "keep");
    // A link in place of the destination file is replaced by a regular file, and the file it
    // pointed to keeps its contents.
    fs::create_symlink(dir / "outside/victim.txt", dir / "target/file.txt");
    PakTest::WriteArchive(dir / "b.pak", {Source("file.txt", "new")});
    run = RunTool("extract " + (dir / "b.pak") + " " + (dir / "target"));
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(PakTest::ReadBytes(dir / "outside/victim.txt"), "keep");
    EXPECT_EQ(PakTest::ReadBytes(dir / "target/file.txt"), "new");
    EXPECT_FALSE(fs::is_symlink(dir / "target/file.txt"));
}

// A wrong command or argument count exits 2 and prints usage; a missing or invalid file exits 1
// and names the path involved.
TEST(PakTool, ReportsUsageAndFailures) {
    PakTest::ScratchDir dir;
    PakTest::WriteBytes(dir / "not.pak", "plain text, not an archive");
    struct Case {
        std::string arguments;
        int status;
        std::string mentions;
    } const cases[] = {
        {"", 2, "usage:"},
        {"pack a b", 2, "usage:"},
        {"list", 2, "usage:"},
        {"create only-one", 2, "usage:"},
        {"extract a b c", 2, "usage:"},
        {"list " + (dir / "missing.pak"), 1, dir / "missing.pak"},
        {"list " + (dir / "not.pak"), 1, dir / "not.pak"},
        {"extract " + (dir / "not.pak") + " " + (dir / "x"), 1, dir / "not.pak"},
        {"create " + (dir / "o.pak") + " " + (dir / "no-such-folder"), 1, dir / "no-such-folder"},
        {"create " + (dir / "no-such-folder/o.pak") + " " + dir.path, 1, dir / "no-such-folder/o.pak"},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunTool(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_NE(run.output.find(c.mentions), std::string::npos) << c.arguments << " printed " << run.output;
    }
}

}  // namespace
}  // namespace Qorlu

#include "framework/util/atomic_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Qorlu {
namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "atomic_file_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

    std::string PathOf(const std::string& name) const { return dir + "/" + name; }

    static std::string ReadAll(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }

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

TEST_F(AtomicFileTest, CreatesAndReplacesWholeContents) {
    const std::string path = PathOf("profiles.xml");
    ASSERT_TRUE(WriteFileAtomically(path, std::string_view("a much longer first version")));
    ASSERT_TRUE(WriteFileAtomically(path, std::string_view("short")));
    EXPECT_EQ(ReadAll(path), "short");
    ASSERT_TRUE(WriteFileAtomically(path, nullptr, 0));
    EXPECT_EQ(ReadAll(path), "");
    EXPECT_EQ(EntriesInFolder(), 1) << "a temporary file was left behind";
}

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
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    bool written = WriteFileAtomically(path, std::string_view("new contents that do not fit"));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadAll(path), "old contents");
    EXPECT_EQ(EntriesInFolder(), 1) << "the temporary file was not removed";
}

TEST_F(AtomicFileTest, MissingFolderOrBadArgumentsFail) {
    EXPECT_FALSE(WriteFileAtomically(PathOf("no_such_folder/file"), std::string_view("x")));
    EXPECT_FALSE(WriteFileAtomically("", std::string_view("x")));
    EXPECT_FALSE(WriteFileAtomically(PathOf("file"), nullptr, 3));
    EXPECT_EQ(EntriesInFolder(), 0);
}

}  // namespace
}  // namespace Qorlu

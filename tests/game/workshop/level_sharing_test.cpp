// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop/level_sharing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace Qorlu {
namespace {

namespace fs = std::filesystem;

// The folder is named with the process id under the system temp directory. It is cleared before
// each test as well as after, so files left by an earlier run cannot count.
class LevelSharingTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("qorlu-sharing-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // Touch creates the named file, or overwrites it, with a single byte.
    void Touch(const std::string& name) const { std::ofstream(folder / name) << "x"; }

    fs::path folder;
};

TEST_F(LevelSharingTest, ExportsLieInTheDataFolder) {
    // ExportsFolderIn adds "exports/" to the data folder, which is given with its trailing slash.
    EXPECT_EQ(ExportsFolderIn("/home/ann/.local/share/Qorlu/"), "/home/ann/.local/share/Qorlu/exports/");
}

// FreeExportPath tries name + ".qorlu-levels" first. If that is taken it tries " (2)", then "
// (3)", and so on, returning the first one that does not exist.
TEST_F(LevelSharingTest, AnExportNeverTakesAnEarlierOnesPlace) {
    EXPECT_EQ(FreeExportPath(folder.string(), "Ice cave"), (folder / "Ice cave.qorlu-levels").string());
    Touch("Ice cave.qorlu-levels");
    EXPECT_EQ(FreeExportPath(folder.string(), "Ice cave"), (folder / "Ice cave (2).qorlu-levels").string());
    Touch("Ice cave (2).qorlu-levels");
    EXPECT_EQ(FreeExportPath(folder.string(), "Ice cave"), (folder / "Ice cave (3).qorlu-levels").string());
}

// ImportableFiles lists, sorted, only regular files whose name ends in ".qorlu-levels" with
// something before it. A bare ".qorlu-levels", a ".bak" suffix, notes.txt and a directory with the
// extension are all left out. A missing folder gives an empty list.
TEST_F(LevelSharingTest, OnlySharedLevelFilesAreOffered) {
    for (const char* name :
         {"b.qorlu-levels", "a level.qorlu-levels", "notes.txt", ".qorlu-levels", "c.qorlu-levels.bak"})
        Touch(name);
    fs::create_directories(folder / "folder.qorlu-levels");
    EXPECT_EQ(ImportableFiles(folder.string()), (std::vector<std::string>{"a level.qorlu-levels", "b.qorlu-levels"}));
    EXPECT_TRUE(ImportableFiles((folder / "missing").string()).empty());
}

}  // namespace
}  // namespace Qorlu

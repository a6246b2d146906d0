// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/saved_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace Qorlu {
namespace {

// Each process gets its own folder, named after its pid, which is cleared before and after each
// test so files left by an earlier run change nothing.
class SavedSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("qorlu_saved_settings_" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // SetUp does not create the folder, so a test can check whether anything made it.
    std::string FilePath() const { return (folder / "settings.txt").string(); }
    // What a later start would read.
    SettingsStore OnDisk() const {
        // A fresh store loads the file on every call, so reads show what is on disk and not what
        // SavedSettings holds in memory.
        SettingsStore store(FilePath());
        store.Load();
        return store;
    }

    std::filesystem::path folder;
};

// Open("") leaves the settings off: writes fail, values put straight into Values() cannot be read
// back or saved, and the folder is never made.
TEST_F(SavedSettingsTest, WithoutAFileNothingIsReadOrWritten) {
    SavedSettings settings;
    settings.Open("");
    EXPECT_FALSE(settings.IsOn());
    EXPECT_FALSE(settings.WriteInt("A", 1));
    EXPECT_FALSE(settings.WriteBool("B", true));
    EXPECT_FALSE(settings.WriteString("C", "x"));
    int number = 0;
    EXPECT_FALSE(settings.ReadInt("A", &number)) << "a failed write is not read back either";
    settings.Values().WriteInt("D", 4);
    EXPECT_FALSE(settings.ReadInt("D", &number));
    EXPECT_FALSE(settings.Save());
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(SavedSettingsTest, EachSingleWriteIsOnDiskAtOnce) {
    SavedSettings settings;
    settings.Open(FilePath());
    EXPECT_TRUE(settings.IsOn()) << "a missing file is an empty one";
    // Each write reports true here, and a separate load of the file then finds the value.
    ASSERT_TRUE(settings.WriteInt("Level", 7));
    ASSERT_TRUE(settings.WriteBool("Sub\\Flag", true));
    ASSERT_TRUE(settings.WriteString("Name", "Ana"));
    int level = 0;
    bool flag = false;
    std::string name;
    EXPECT_TRUE(OnDisk().ReadInt("Level", &level));
    EXPECT_TRUE(OnDisk().ReadBool("Sub\\Flag", &flag));
    EXPECT_TRUE(OnDisk().ReadString("Name", &name));
    EXPECT_EQ(level, 7);
    EXPECT_TRUE(flag);
    EXPECT_EQ(name, "Ana");

    // Erase also goes to disk at once, and a second Erase of the same name has nothing to remove,
    // so it returns false.
    ASSERT_TRUE(settings.Erase("Level"));
    EXPECT_FALSE(OnDisk().ReadInt("Level", &level));
    EXPECT_FALSE(settings.Erase("Level")) << "nothing left to erase";
    // The empty name is refused, so the write reports failure.
    EXPECT_FALSE(settings.WriteInt("", 1)) << "a name that cannot be stored";
}

// Changes made through Values() stay in memory until Save; before that the file does not exist.
TEST_F(SavedSettingsTest, ManyValuesGoOutInOneSaveAndComeBackOnTheNextOpen) {
    {
        SavedSettings settings;
        settings.Open(FilePath());
        settings.Values().WriteInt("A", 1);
        settings.Values().WriteString("B", "two");
        EXPECT_FALSE(std::filesystem::exists(FilePath())) << "not before the save";
        EXPECT_TRUE(settings.Save());
    }
    SavedSettings settings;
    settings.Open(FilePath());
    settings.Open("");  // no other file: the open one stays
    int a = 0;
    std::string b;
    // Opening the file saved by the earlier object loads its values, and the later Open("") leaves
    // them in place.
    EXPECT_TRUE(settings.ReadInt("A", &a));
    EXPECT_TRUE(settings.ReadString("B", &b));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, "two");
}

}  // namespace
}  // namespace Qorlu

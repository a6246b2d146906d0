// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop/level_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/levels/level_path.h"
#include "game/levels/level_writer.h"
#include "game/workshop/level_results.h"

namespace Qorlu {
namespace {

// mkdtemp fills in the trailing XXXXXX of pattern in place and creates the directory, so home
// holds a fresh folder for each test. TearDown deletes that folder with everything in it.
class LevelLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/qorlu-level-library-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        home = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(home); }

    // Every sheet asks for `red` red balls and 3 green ones on a medium board, so designs built
    // from different arguments compare unequal.
    static LevelDesign Design(int red) {
        LevelDesign design;
        design.boardSize = BoardSize::Medium;
        for (LevelSheet& sheet : design.sheets) sheet.settings.needBalls = {{"red", red}, {"green", 3}};
        return design;
    }

    // Read returns the file's whole contents as bytes. A file that cannot be opened yields an
    // empty string.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string home;
};

// FolderIn adds "levels/" to the data folder. Saving over an existing name without permission
// returns Conflict and keeps the old design, while passing true replaces it. A name containing
// "../" is refused as BadName.
TEST_F(LevelLibraryTest, SavesInTheCampaignsFormatAndNeverOverwritesUnasked) {
    LevelLibrary library(LevelLibrary::FolderIn(home + "/data/Qorlu/"));
    EXPECT_EQ(library.Folder(), home + "/data/Qorlu/levels/");
    EXPECT_TRUE(library.Names().empty());

    EXPECT_EQ(library.Save("Cave", Design(4), false), LevelStoreResult::Saved);
    EXPECT_EQ(library.Save("Cave", Design(9), false), LevelStoreResult::Conflict);
    EXPECT_EQ(library.Open("Cave").design, Design(4));
    EXPECT_EQ(library.Save("Cave", Design(9), true), LevelStoreResult::Saved);
    EXPECT_EQ(library.Open("Cave").design, Design(9));
    EXPECT_EQ(library.Save("../Cave", Design(4), true), LevelStoreResult::BadName);
    EXPECT_EQ(library.Save("Arch", Design(5), false), LevelStoreResult::Saved);

    // Nothing else of the folder is taken for a level.
    LevelResults(library.ResultsPath()).Save();
    std::ofstream(library.Folder() + "notes.txt") << "x";
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"Arch", "Cave"}));
    // The board's file gives the size; each difficulty has its file beside it.
    const std::string board = Read(library.Folder() + "Cave.xml");
    // The normal sheet lives in Cave.xml, which must carry the board size attribute and the red
    // count 9 from the last save.
    EXPECT_NE(board.find("board_size=\"medium\""), std::string::npos) << board;
    EXPECT_NE(board.find("<ball color=\"red\" count=\"9\" />"), std::string::npos) << board;
    EXPECT_TRUE(std::filesystem::exists(library.Folder() + "Cave_easy.xml"));
    EXPECT_TRUE(std::filesystem::exists(library.Folder() + "Cave_hard.xml"));

    // Remove deletes the difficulty files as well as the main one, and the name drops out of
    // Names.
    EXPECT_TRUE(library.Remove("Cave"));
    EXPECT_FALSE(std::filesystem::exists(library.Folder() + "Cave_easy.xml"));
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"Arch"}));
}

// A regular file named "file" cannot be a parent directory, so the levels folder cannot be made.
// Save returns WriteFailed, Names stays empty and Open reports that nothing was opened.
TEST_F(LevelLibraryTest, AFolderThatCannotBeWrittenFailsTheSave) {
    std::ofstream(home + "/file") << "x";
    LevelLibrary library(home + "/file/levels");
    EXPECT_EQ(library.Save("Cave", Design(4), false), LevelStoreResult::WriteFailed);
    EXPECT_TRUE(library.Names().empty());
    EXPECT_FALSE(library.Open("Cave").opened);
}

// The test builds an interrupted save by hand, using ".next" files and a ".saving" marker next to
// the level's base path. The library must settle these leftovers the next time it reads the
// folder.
TEST_F(LevelLibraryTest, ASaveCutShortLeavesTheLevelWholeOldOrWholeNew) {
    LevelLibrary library(home + "/levels");
    ASSERT_EQ(library.Save("Cave", Design(4), false), LevelStoreResult::Saved);
    const std::string base = library.PathOf("Cave");
    // The new files written but the marker never made: the old level stays.
    std::ofstream(DifficultyVariantPath(base, 0) + ".next") << "<level><NeedBalls><ball color=\"red\" count=\"7\"/>";
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"Cave"}));
    EXPECT_EQ(library.Open("Cave").design, Design(4));
    EXPECT_FALSE(std::filesystem::exists(DifficultyVariantPath(base, 0) + ".next"));

    // The marker made: the new level is put in place whole.
    const LevelFileTexts texts = FormatLevelDesign(Design(8));
    std::ofstream(DifficultyVariantPath(base, 0) + ".next") << texts.easy;
    std::ofstream(base + ".next") << texts.normal;
    std::ofstream(DifficultyVariantPath(base, 2) + ".next") << texts.hard;
    std::ofstream(base + ".saving") << "";
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"Cave"}));
    EXPECT_EQ(library.Open("Cave").design, Design(8));
}

// Export writes the named levels into one file and fails for a list that names no saved level.
// Import without replacing adds "Cave", lists "Arch" as a conflict and leaves the local Arch at
// Design(2). Importing again with replacing takes both levels and overwrites Arch with Design(6).
TEST_F(LevelLibraryTest, ExportAndImportCarryLevelsAndAskBeforeReplacing) {
    LevelLibrary mine(home + "/mine");
    ASSERT_EQ(mine.Save("Cave", Design(4), false), LevelStoreResult::Saved);
    ASSERT_EQ(mine.Save("Arch", Design(6), false), LevelStoreResult::Saved);
    const std::string shared = home + "/two.qlevels";
    ASSERT_TRUE(mine.Export({"Cave", "Arch"}, shared));
    EXPECT_FALSE(mine.Export({"Nothing"}, home + "/none.qlevels"));

    LevelLibrary theirs(home + "/theirs");
    ASSERT_EQ(theirs.Save("Arch", Design(2), false), LevelStoreResult::Saved);
    LevelImport first = theirs.Import(shared, false);
    EXPECT_EQ(first.read.refusal, LevelSetRefusal::None);
    EXPECT_EQ(first.imported, (std::vector<std::string>{"Cave"}));
    EXPECT_EQ(first.conflicts, (std::vector<std::string>{"Arch"}));
    EXPECT_EQ(theirs.Open("Arch").design, Design(2));
    EXPECT_EQ(theirs.Open("Cave").design, Design(4));

    LevelImport second = theirs.Import(shared, true);
    EXPECT_EQ(second.imported.size(), 2u);
    EXPECT_EQ(theirs.Open("Arch").design, Design(6));

    // A plain text file is refused as NotALevelSet. A path that does not exist is reported as
    // Damaged.
    std::ofstream(home + "/foreign.txt") << "hello";
    EXPECT_EQ(theirs.Import(home + "/foreign.txt", false).read.refusal, LevelSetRefusal::NotALevelSet);
    EXPECT_EQ(theirs.Import(home + "/missing", false).read.refusal, LevelSetRefusal::Damaged);
}

// RecordWin returns true only when it betters the stored best for that difficulty. 900 points in
// 80 s comes first. 800 points in 60 s loses despite the better time, so score ranks first. 900 in
// 75.5 s ties the score with a better time and wins. Difficulty 3 is refused.
TEST_F(LevelLibraryTest, ResultsAreKeptApartAndHoldForTheLevelTheyWereMadeFor) {
    const std::string path = home + "/" + kLevelResultsName;
    LevelResults results(path);
    results.SetProof("Cave", Design(4), {true, 12});
    EXPECT_TRUE(results.RecordWin("Cave", Design(4), 1, {900, 80.0f}));
    EXPECT_FALSE(results.RecordWin("Cave", Design(4), 1, {800, 60.0f}));
    EXPECT_TRUE(results.RecordWin("Cave", Design(4), 1, {900, 75.5f}));
    EXPECT_FALSE(results.RecordWin("Cave", Design(4), 3, {900, 75.5f}));
    ASSERT_TRUE(results.Save());

    // A second LevelResults reading the same file must find a record equal to the one that was
    // saved.
    LevelResults again(path);
    again.Load();
    const LevelRecord* record = again.Find("Cave", Design(4));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(*record, *results.Find("Cave", Design(4)));
    EXPECT_EQ(record->proof, (LevelProof{true, 12}));
    EXPECT_EQ(record->best[1], (LevelBest{900, 75.5f}));
    EXPECT_TRUE(again.IsProved("Cave", Design(4)));

    // Changed since: no proof and no best wins until it is played again.
    EXPECT_FALSE(again.IsProved("Cave", Design(5)));
    // Records are keyed by name and design together, so the changed Design(5) finds nothing.
    EXPECT_EQ(again.Find("Cave", Design(5)), nullptr);
    // A win for the changed design starts a fresh record with no proof. The record for Design(4)
    // is gone afterwards, so each name keeps one record.
    EXPECT_TRUE(again.RecordWin("Cave", Design(5), 1, {100, 200.0f}));
    EXPECT_FALSE(again.IsProved("Cave", Design(5)));
    EXPECT_EQ(again.Find("Cave", Design(5))->best[1], (LevelBest{100, 200.0f}));
    EXPECT_EQ(again.Find("Cave", Design(4)), nullptr);
}

TEST_F(LevelLibraryTest, ADamagedResultsFileKeepsWhatReads) {
    const std::string path = home + "/" + kLevelResultsName;
    // LevelDigest(design) is the digest stored with each record. The entries hold a refused name
    // with proved set, a best for difficulty 7, a best whose seconds is "nan", and one sound best.
    const std::string digest = LevelDigest(Design(2));
    const std::string entries = "<level name=\"../x\" digest=\"" + digest +
                                "\" proved=\"1\"/><level name=\"Arch\" digest=\"" + digest +
                                "\"><best difficulty=\"7\" score=\"5\"/><best difficulty=\"0\" score=\"5\" "
                                "seconds=\"nan\"/><best difficulty=\"2\" score=\"50\" seconds=\"12\"/></level>";
    // With the trailing "<junk" the file does not parse, and Load keeps no record at all.
    std::ofstream(path) << "<level_results>" << entries << "<junk";
    LevelResults damaged(path);
    damaged.Load();
    EXPECT_EQ(damaged.Find("Arch", Design(2)), nullptr);

    // Once the file is closed properly, the same object loads again. Arch keeps only the
    // difficulty 2 best of 50 points in 12 s. It has no proof, the "nan" best is dropped and
    // difficulty 7 is ignored. The "../x" entry is not kept even though it is marked proved.
    std::ofstream(path) << "<level_results>" << entries << "</level_results>";
    damaged.Load();
    const LevelRecord* arch = damaged.Find("Arch", Design(2));
    ASSERT_NE(arch, nullptr);
    EXPECT_FALSE(arch->proof);
    EXPECT_FALSE(arch->best[0]);
    EXPECT_EQ(arch->best[2], (LevelBest{50, 12.0f}));
    EXPECT_EQ(damaged.Find("../x", Design(2)), nullptr);
}

}  // namespace
}  // namespace Qorlu

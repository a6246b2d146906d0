// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop/proof_output.h"

#include <gtest/gtest.h>

#include <string>

namespace Qorlu {
namespace {

// The text has the shape of the simulator's output for a proven level: progress lines, a table, a
// summary, "plays like: campaign level 12" and a line starting "proven:". The reader must take 9
// of 9 runs and the verdict {true, 12} from it.
constexpr const char* kProvenOutput =
    "progress 1/9\n"
    "progress 2/9\n"
    "progress 9/9\n"
    "Proof of proof.xml on normal, 9 runs:\n"
    "skill    seed  result   game time  lives   score\n"
    "expert      1  won        152.3 s      3    1234\n"
    "won: expert 100%, casual 67%, novice 33%\n"
    "plays like: campaign level 12\n"
    "proven: an expert run won (6.1 s, 2 processes)\n";

// Pieces of 1, 3 and 7 bytes and the whole text at once must all give the same result. The reader
// therefore has to carry a partial line over from one Feed to the next.
TEST(ProofOutputReaderTest, ReadsTheWholeOutputInPiecesOfAnySize) {
    const std::string output = kProvenOutput;
    for (size_t pieceSize : {size_t(1), size_t(3), size_t(7), output.size()}) {
        ProofOutputReader reader;
        for (size_t at = 0; at < output.size(); at += pieceSize)
            reader.Feed(std::string_view(output).substr(at, pieceSize));
        EXPECT_EQ(reader.RunsDone(), 9) << pieceSize;
        EXPECT_EQ(reader.RunsTotal(), 9) << pieceSize;
        ASSERT_TRUE(reader.Verdict()) << pieceSize;
        EXPECT_EQ(*reader.Verdict(), (LevelProof{true, 12})) << pieceSize;
    }
}

// Fraction is done over total from the last complete progress line. "progr" and "ess 6/" change
// nothing until the closing newline arrives, and then it moves from 3/9 to 6/9.
TEST(ProofOutputReaderTest, ProgressMovesRunByRunAndALineCutInTwoWaitsForItsEnd) {
    ProofOutputReader reader;
    EXPECT_EQ(reader.Fraction(), 0.0f);
    reader.Feed("progress 3/9\nprogr");
    EXPECT_FLOAT_EQ(reader.Fraction(), 3.0f / 9.0f);
    reader.Feed("ess 6/");
    EXPECT_FLOAT_EQ(reader.Fraction(), 3.0f / 9.0f);
    reader.Feed("9\n");
    EXPECT_FLOAT_EQ(reader.Fraction(), 6.0f / 9.0f);
    EXPECT_FALSE(reader.Verdict());
}

// "UNPROVEN:" gives a verdict with proved false, and no "plays like:" line came, so the campaign
// level is 0.
TEST(ProofOutputReaderTest, UnprovenLevelPlaysLikeNoLevel) {
    ProofOutputReader reader;
    reader.Feed(
        "progress 9/9\nwon: expert 0%, casual 0%, novice 0%\nUNPROVEN: no expert run won (4.0 s, 2 processes)\n");
    ASSERT_TRUE(reader.Verdict());
    EXPECT_EQ(*reader.Verdict(), (LevelProof{false, 0}));
}

// A progress line counts only when it is exact: no trailing text, done not above total, a nonzero
// total, no negative count and no leading space. Each bad form leaves both counts at 0.
TEST(ProofOutputReaderTest, LinesThatOnlyLookLikeItsOwnAreNotTakenForThem) {
    struct Case {
        const char* line;
        int done;
        int total;
    };
    for (const Case& c : {Case{"progress 3/9x\n", 0, 0}, Case{"progress 10/9\n", 0, 0}, Case{"progress 1/0\n", 0, 0},
                          Case{"progress -1/9\n", 0, 0}, Case{"progress 4/9\n", 4, 9}, Case{" progress 4/9\n", 0, 0}}) {
        ProofOutputReader reader;
        reader.Feed(c.line);
        EXPECT_EQ(reader.RunsDone(), c.done) << c.line;
        EXPECT_EQ(reader.RunsTotal(), c.total) << c.line;
    }
    ProofOutputReader reader;
    // "proven:" in the middle of a line does not count, and neither does a line starting "not
    // proven:", so the verdict word must open the line. The last line that is neither progress nor
    // verdict becomes LastOtherLine.
    reader.Feed("level.xml:3: unknown key \"proven:\"\nnot proven: yet\n");
    EXPECT_FALSE(reader.Verdict());
    EXPECT_EQ(reader.LastOtherLine(), "not proven: yet");
}

TEST(ProofOutputReaderTest, WhyNoVerdictCameIsTheLastOtherLine) {
    ProofOutputReader reader;
    // A lowercase "unproven" at the end of a line is not the UNPROVEN verdict. The last such line
    // is kept so it can say why no verdict came.
    reader.Feed("broken.xml:2: not a level file: broken XML\n/tmp/broken.xml cannot be opened: unproven\n");
    EXPECT_FALSE(reader.Verdict());
    EXPECT_EQ(reader.LastOtherLine(), "/tmp/broken.xml cannot be opened: unproven");
}

TEST(ProofOutputReaderTest, AnEndlessLineIsCutNotKept) {
    ProofOutputReader reader;
    // A 1 MiB line with no newline is cut to 4096 bytes, and that is kept as LastOtherLine. The
    // following newline ends it, and the next line is still read as the verdict.
    reader.Feed(std::string(1 << 20, 'x'));
    reader.Feed("\nproven: an expert run won\n");
    ASSERT_TRUE(reader.Verdict());
    EXPECT_TRUE(reader.Verdict()->proved);
    EXPECT_EQ(reader.LastOtherLine().size(), 4096u);
}

}  // namespace
}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What `qorlu-sim --verify-level` prints for a program that runs it and
// reads along: a line "progress N/M" as each of the M runs ends, then the
// table, "plays like: campaign level N" for a proven level, and its verdict,
// a line starting "proven:" or "UNPROVEN:". The simulator writes these
// lines with the words below, and the game's reader follows them as they
// come, in pieces of any size.

#include <optional>
#include <string>
#include <string_view>

#include "game/workshop/level_results.h"

namespace Qorlu {

inline constexpr const char* kProofProgressLine = "progress %d/%d\n";
inline constexpr const char* kProofPlaysLikeLine = "plays like: campaign level %d\n";
inline constexpr std::string_view kProofProvenPrefix = "proven:";
inline constexpr std::string_view kProofUnprovenPrefix = "UNPROVEN:";

class ProofOutputReader {
public:
    // Takes the next piece of the output; a line cut in two is read once
    // its end has come.
    void Feed(std::string_view piece);

    int RunsDone() const { return runsDone; }
    int RunsTotal() const { return runsTotal; }
    // 0 to 1; 0 until the first run has ended.
    float Fraction() const;
    // Once the verdict line has come: the proof to keep for the level.
    const std::optional<LevelProof>& Verdict() const { return verdict; }
    // The last line that was none of the above (a fault or a complaint of
    // the simulator), for telling the player why no verdict came.
    const std::string& LastOtherLine() const { return lastOther; }

private:
    void ReadLine(std::string_view line);

    std::string partial;
    int runsDone = 0;
    int runsTotal = 0;
    int playsLike = 0;
    std::optional<LevelProof> verdict;
    std::string lastOther;
};

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `qorlu-sim --verify-level FILE`: proves that a level can be won. The level
// is checked, written out as the workshop would keep it, and played by the
// automatic player at expert, casual and novice skill with several seeds,
// each run in a process of its own (the game has one application object per
// process), two at a time. Prints a table of the runs, the campaign level it
// plays like, and whether it is proven: an expert run won it.

#include <string>

namespace Qorlu {

struct ProofRequest {
    std::string levelPath;
    int difficulty = 1;
    // The simulator to run for each play, and the data pack it reads.
    std::string simulator;
    std::string dataDir;
    // Print the C++ row of the campaign reference table as well.
    bool referenceRow = false;
};

// The exit status: 0 when an expert run won, 1 when none did, 2 when the
// level cannot be opened or the runs could not be made.
int VerifyLevel(const ProofRequest& request);

}  // namespace Qorlu

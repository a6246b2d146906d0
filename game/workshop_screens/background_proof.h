// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The proof of a player's level while the game goes on: the simulator's
// --verify-level runs as a program of its own (the game has one
// application object, so it cannot play a level beside the one it shows),
// and its output is read as it comes, once per update, for the progress
// bar and the verdict. Dropping the proof ends the simulator and its runs.

#include <memory>
#include <optional>
#include <string>

#include "framework/util/child_process.h"
#include "game/workshop/proof_output.h"

namespace Qorlu {

inline constexpr const char* kSimulatorName = "qorlu-sim";

// The simulator beside the game's program (a build folder), else in the
// installed helpers folder reached from there; empty when neither holds
// one that can run.
std::string FindSimulator(const std::string& programFolder);

class BackgroundProof {
public:
    enum class Outcome {
        Running,
        Verdict,  // the proof ended with a verdict (Verdict())
        Failed,   // it ended without one (Reason())
    };

    // Starts proving the level file on a difficulty (0 to 2), playing it
    // with the data pack in `dataFolder`. Null, with `error`, when the
    // simulator cannot be started.
    static std::unique_ptr<BackgroundProof> Start(const std::string& simulator, const std::string& levelFile,
                                                  int difficulty, const std::string& dataFolder, std::string& error);

    // Reads what has come; call once per update. Never waits.
    Outcome Poll();
    float Fraction() const { return reader.Fraction(); }
    int RunsDone() const { return reader.RunsDone(); }
    int RunsTotal() const { return reader.RunsTotal(); }
    const std::optional<LevelProof>& Verdict() const { return reader.Verdict(); }
    // Why no verdict came: the simulator's last words, or how it ended.
    std::string Reason() const;

private:
    explicit BackgroundProof(std::unique_ptr<ChildProcess> child) : child(std::move(child)) {}

    std::unique_ptr<ChildProcess> child;
    ProofOutputReader reader;
    bool ended = false;
};

}  // namespace Qorlu

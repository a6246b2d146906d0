// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop_screens/background_proof.h"

#include <unistd.h>

namespace Qorlu {

std::string FindSimulator(const std::string& programFolder) {
    // The program's own folder is tried first, so a simulator in a build folder wins over an
    // installed one.
    for (const std::string& folder : {programFolder, programFolder + "/" + QORLU_HELPERS_FROM_BINDIR}) {
        const std::string path = folder + "/" + kSimulatorName;
        // X_OK asks whether the file can be run, not only whether it exists.
        if (access(path.c_str(), X_OK) == 0) return path;
    }
    return {};
}

std::unique_ptr<BackgroundProof> BackgroundProof::Start(const std::string& simulator, const std::string& levelFile,
                                                        int difficulty, const std::string& dataFolder,
                                                        std::string& error) {
    // The difficulty is passed as decimal text.
    std::unique_ptr<ChildProcess> child = ChildProcess::Start(
        simulator, {"--verify-level", levelFile, "--difficulty", std::to_string(difficulty), "--data", dataFolder},
        error);
    // On failure ChildProcess::Start has filled in `error`.
    if (!child) return nullptr;
    return std::unique_ptr<BackgroundProof>(new BackgroundProof(std::move(child)));
}

BackgroundProof::Outcome BackgroundProof::Poll() {
    if (!ended) {
        // Its end first, then what it wrote: nothing written before the end
        // is missed.
        ended = child->Finished();
        reader.Feed(child->ReadAvailable());
        // Without this, a last line that has no "\n" would stay partial, and a verdict on it would
        // never be read.
        if (ended) reader.Feed("\n");  // a last line without its end
    }
    if (!ended) return Outcome::Running;
    // Once the simulator has ended, nothing more is read, so every later poll gives the same
    // outcome.
    return reader.Verdict() ? Outcome::Verdict : Outcome::Failed;
}

std::string BackgroundProof::Reason() const {
    if (!reader.LastOtherLine().empty()) return reader.LastOtherLine();
    // Used only when the simulator printed no line other than progress, plays-like and verdict
    // lines.
    return "the simulator ended with status " + std::to_string(child->ExitStatus());
}

}  // namespace Qorlu

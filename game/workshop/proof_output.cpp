// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop/proof_output.h"

#include <cstdio>

namespace Qorlu {
namespace {

// A line longer than this is no line of the proof's; it is cut, never kept
// growing.
constexpr size_t kLongestLine = 4096;

// The line matched against a format ending in "\n", read as numbers.
int ReadNumbers(std::string_view line, const char* format, int* first, int* second) {
    // sscanf needs a terminated string, and a view need not be one.
    const std::string text(line);
    char tail = 0;
    // The format's closing "\n" becomes "%c". The line has no "\n" of its own, so "progress 3/10"
    // matches 2 fields. "progress 3/10x" matches 3, which ReadLine does not take as a progress
    // line.
    const std::string withTail = std::string(format).substr(0, std::string(format).size() - 1) + "%c";
    return second ? std::sscanf(text.c_str(), withTail.c_str(), first, second, &tail)
                  : std::sscanf(text.c_str(), withTail.c_str(), first, &tail);
}

bool StartsWith(std::string_view line, std::string_view prefix) { return line.substr(0, prefix.size()) == prefix; }

}  // namespace

// Characters past kLongestLine are dropped, but the cut line is still read at its newline. The
// newline itself is never kept in `partial`.
void ProofOutputReader::Feed(std::string_view piece) {
    for (char c : piece) {
        if (c == '\n') {
            ReadLine(partial);
            partial.clear();
        } else if (partial.size() < kLongestLine) {
            partial += c;
        }
    }
}

float ProofOutputReader::Fraction() const {
    if (runsTotal <= 0) return 0.0f;
    // 5 runs of 10 give 0.5. ReadLine keeps done at or below total, so 1 comes only once every run
    // has ended.
    return runsDone >= runsTotal ? 1.0f : float(runsDone) / float(runsTotal);
}

void ProofOutputReader::ReadLine(std::string_view line) {
    int first = 0, second = 0;
    // Progress is taken only when 0 ≤ done ≤ total and total > 0, so a bad line cannot make
    // Fraction divide by zero or pass 1.
    if (ReadNumbers(line, kProofProgressLine, &first, &second) == 2 && first >= 0 && second > 0 && first <= second) {
        runsDone = first;
        runsTotal = second;
    } else if (ReadNumbers(line, kProofPlaysLikeLine, &first, nullptr) == 1 && first > 0) {
        playsLike = first;
    } else if (StartsWith(line, kProofProvenPrefix)) {
        // The plays-like number read before this line goes into the verdict, 0 if none came. A
        // later verdict line replaces an earlier one.
        verdict = LevelProof{true, playsLike};
    } else if (StartsWith(line, kProofUnprovenPrefix)) {
        verdict = LevelProof{false, 0};
    } else if (!line.empty()) {
        // Empty lines are not kept, so trailing blank output leaves the last real complaint in
        // place.
        lastOther = std::string(line);
    }
}

}  // namespace Qorlu

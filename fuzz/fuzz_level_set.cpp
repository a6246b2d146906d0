// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary files to the import of shared levels. A file is refused
// with a reason, or every level in it passed the checker; the levels it
// gave, shared again, must import as the same levels.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/workshop/level_set.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const Qorlu::LevelSetRead read = Qorlu::ReadLevelSet("fuzz.qlevels", text);
    if (read.refusal != Qorlu::LevelSetRefusal::None) {
        Require(!read.detail.empty());
        Require(read.levels.empty());
        return 0;
    }
    Require(read.faults.empty());
    Require(!read.levels.empty() && read.levels.size() <= Qorlu::kMaxLevelsInSet);
    const Qorlu::LevelSetRead again = Qorlu::ReadLevelSet("again.qlevels", Qorlu::FormatLevelSet(read.levels));
    Require(again.refusal == Qorlu::LevelSetRefusal::None);
    Require(again.levels == read.levels);
    return 0;
}

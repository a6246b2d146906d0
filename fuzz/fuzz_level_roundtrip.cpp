// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary documents to the level checker as a hand-written board
// file, then writes what it kept back in the campaign's format and reads
// that again: the level must come back the same, and the written file must
// pass the checker without a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/levels/level_checker.h"
#include "game/levels/level_writer.h"
#include "game/xml/xml_file.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Qorlu::LevelFileCheck check = Qorlu::CheckLevelFile("fuzz.xml", text, Qorlu::LevelFileRole::Board);
    for (const Qorlu::LevelFault& fault : check.faults) Require(!fault.what.empty());
    if (!check.kept) return 0;

    const Qorlu::LevelBoard board = Qorlu::BoardOf(*check.kept);
    const Qorlu::LevelSheet sheet = Qorlu::ReadLevelSheet(*check.kept);
    const std::string written = Qorlu::FormatXml(*Qorlu::WriteLevelSheet(sheet, board));
    Qorlu::LevelFileCheck again = Qorlu::CheckLevelFile("written.xml", written, Qorlu::LevelFileRole::Board);
    Require(again.kept != nullptr);
    Require(again.faults.empty());
    const Qorlu::LevelBoard boardAgain = Qorlu::BoardOf(*again.kept);
    Require(boardAgain.size == board.size && boardAgain.look == board.look);
    Require(Qorlu::ReadLevelSheet(*again.kept) == sheet);
    return 0;
}

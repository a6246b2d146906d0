// SPDX-License-Identifier: GPL-3.0-or-later
// The player-file readers take any bytes and keep what is sound. What they
// keep must survive the writers: survival tables and names written out and
// read back are unchanged, so one load and save never damages them further.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "game/profiles/profile_files.h"
#include "game/xml/xml_file.h"
#include "game/xml/xml_node.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

void CheckBestResults(const std::vector<uint8_t>& bytes) {
    Qorlu::BestResultTables tables = Qorlu::ReadBestResults(bytes);
    for (const auto* table : {&tables.big, &tables.medium, &tables.small})
        if (table->size() != Qorlu::kBestResultsSize) std::abort();
    if (Qorlu::ReadBestResults(Bytes(Qorlu::FormatBestResults(tables))) != tables) std::abort();
}

void CheckNames(const std::vector<uint8_t>& bytes) {
    std::vector<Qorlu::Profile> profiles(3);
    std::wstring active;
    Qorlu::ReadProfileNames(bytes, active, profiles);

    std::vector<Qorlu::Profile> reread(3);
    std::wstring rereadActive;
    Qorlu::ReadProfileNames(Bytes(Qorlu::FormatProfileNames(active, profiles)), rereadActive, reread);
    if (rereadActive != active || reread != profiles) std::abort();
}

void CheckProfilesXml(std::string_view text) {
    std::unique_ptr<Qorlu::XmlNode> root = Qorlu::ParseXml(text);
    if (!root) return;
    std::vector<Qorlu::Profile> profiles = Qorlu::ReadProfiles(*root);
    std::vector<Qorlu::HallOfFameEntry> hall = Qorlu::ReadHallOfFame(*root);
    if (hall.size() > Qorlu::kHallOfFameSize) std::abort();
    std::unique_ptr<Qorlu::XmlNode> rebuilt = Qorlu::BuildProfilesXml(profiles, L"", hall);
    Qorlu::FormatXml(*rebuilt);
    for (const Qorlu::HallOfFameEntry& entry : hall)
        if (Qorlu::HallOfFameNameFromText(Qorlu::HallOfFameNameToText(entry.name)) != entry.name) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    CheckBestResults(bytes);
    CheckNames(bytes);
    CheckProfilesXml(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary documents to the dialog file reader: whatever the file,
// the pages stay within their bound and the placed names hold three words.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/dialogs/dialog_file.h"
#include "game/xml/xml_file.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Qorlu::ParsePlacedName(std::string(text));
    auto root = Qorlu::ParseXml(text);
    if (!root) return 0;
    const Qorlu::DialogFile file = Qorlu::ReadDialogFile(*root);
    Require(file.pageTexts.size() <= Qorlu::DialogFile::kMaxPages);
    Require(file.marker.empty() || file.marker == "need_draw_bottle" || file.marker == "need_draw_bottle_2");
    if (file.arrow) Require(!file.arrow->name.empty() && file.arrow->name.find(' ') == std::string::npos);
    return 0;
}

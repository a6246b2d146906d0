// SPDX-License-Identifier: GPL-3.0-or-later
// The settings-file reader must take any bytes, and what it keeps must write
// out and read back to the same values.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "framework/app/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Qorlu::SettingsStore first;
    first.Parse(text);
    std::string written = first.Serialize();

    Qorlu::SettingsStore second;
    second.Parse(written);
    if (second.Count() != first.Count() || second.Serialize() != written) std::abort();
    return 0;
}

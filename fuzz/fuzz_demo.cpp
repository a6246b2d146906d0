// SPDX-License-Identifier: GPL-3.0-or-later
// The demo reader must take any bytes: a header is read whole or refused,
// events stop at the first damage, and what it accepts encodes back to the
// bytes it came from.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/app/demo_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Qorlu::DemoReader reader(bytes);
    Qorlu::DemoHeader header;
    if (reader.ReadHeader(&header) != Qorlu::DemoReader::Status::Ok) return 0;
    std::string again = Qorlu::EncodeDemoHeader(header);
    if (again != bytes.substr(0, reader.Offset())) std::abort();
    Qorlu::DemoEvent event;
    uint32_t last = 0;
    while (reader.Next(&event)) {
        if (event.update < last) std::abort();
        last = event.update;
        again += Qorlu::EncodeDemoEvent(event);
    }
    if (again != bytes.substr(0, reader.Offset())) std::abort();
    return 0;
}

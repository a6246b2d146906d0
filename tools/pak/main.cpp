// SPDX-License-Identifier: GPL-3.0-or-later
// qorlu-pak: packs a folder into a pak archive, lists one, unpacks one.

#include <cstdio>
#include <string>

#include "tools/pak/pak_tool.h"

namespace {

int Usage() {
    std::fputs("usage: qorlu-pak create OUT.pak DIR | list IN.pak | extract IN.pak DIR\n", stderr);
    return Qorlu::kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    if (command == "create" && argc == 4) return Qorlu::CreateArchive(argv[2], argv[3]);
    if (command == "list" && argc == 3) return Qorlu::ListArchive(argv[2]);
    if (command == "extract" && argc == 4) return Qorlu::ExtractArchive(argv[2], argv[3]);
    return Usage();
}

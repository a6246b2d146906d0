// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Layout of a pak archive, shared by the reader, the packing tool and tests.
//
// Every byte of the file, header included, is XOR-ed with kPakXorKey. After
// undoing that: magic, version (little-endian uint32 each), then directory
// records {flags u8, nameLength u8, name, size u32, fileTime u64} until a
// flags byte with kPakEndOfDirectory set, then the contents of all files in
// directory order. Names are relative, with backslashes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Qorlu {

// Scrambling, not protection: anyone with the program can undo it.
inline constexpr uint8_t kPakXorKey = 0xF7;
inline constexpr uint32_t kPakMagic = 0xBAC04AC0;
inline constexpr uint32_t kPakVersion = 0;
inline constexpr uint8_t kPakEndOfDirectory = 0x80;
inline constexpr size_t kPakHeaderSize = 8;
inline constexpr size_t kPakMaxNameLength = 255;
// Far beyond any real data set; bounds the memory a hostile directory costs.
inline constexpr size_t kPakMaxEntries = size_t{1} << 20;

struct PakDirectoryEntry {
    std::string name;     // as stored
    uint64_t offset = 0;  // from the start of the file
    uint32_t size = 0;
    uint64_t fileTime = 0;  // Windows file time
};

// Reads the directory of an archive held in memory. Every entry returned
// lies wholly inside the `size` bytes. False, with `error` set and `entries`
// empty, for a wrong magic or version, a record cut short, data running past
// the end or more than maxEntries records.
bool ReadPakDirectory(const uint8_t* bytes, size_t size, std::vector<PakDirectoryEntry>& entries, std::string& error,
                      size_t maxEntries = kPakMaxEntries);

struct PakSourceFile {
    std::string name;  // stored as given: relative, backslashes
    std::vector<uint8_t> contents;
    uint64_t fileTime = 0;
};

// A complete scrambled archive of `files` in the order given. False, with
// `error` naming the file, for an empty or overlong name or a file of 4 GiB
// or more.
bool BuildPakArchive(const std::vector<PakSourceFile>& files, std::vector<uint8_t>& archive, std::string& error);

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include <limits>

#include "framework/pak/pak_format.h"

namespace Qorlu {

namespace {

// Appends to the caller's vector with every byte XORed by kPakXorKey, so the whole archive, header
// included, is scrambled byte by byte.
class ScrambledWriter {
public:
    explicit ScrambledWriter(std::vector<uint8_t>& out) : out(out) {}

    void WriteBytes(const void* data, size_t count) {
        const uint8_t* bytes = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < count; ++i) out.push_back(bytes[i] ^ kPakXorKey);
    }

    template <typename T>
    void WriteLittleEndian(T value) {
        // Least significant byte first, independent of the host's byte order.
        for (size_t i = 0; i < sizeof(T); ++i) out.push_back(uint8_t(value >> (8 * i)) ^ kPakXorKey);
    }

private:
    std::vector<uint8_t>& out;
};

}  // namespace

bool BuildPakArchive(const std::vector<PakSourceFile>& files, std::vector<uint8_t>& archive, std::string& error) {
    // Cleared first, so a failed build leaves the archive empty.
    archive.clear();
    if (files.size() > kPakMaxEntries) {
        error = "more than " + std::to_string(kPakMaxEntries) + " files";
        return false;
    }
    // Only an estimate for reserve; the writes below alone decide the layout.
    size_t total = kPakHeaderSize + 1;
    for (const PakSourceFile& file : files) {
        if (file.name.empty() || file.name.size() > kPakMaxNameLength) {
            error = "\"" + file.name + "\": name must be 1 to " + std::to_string(kPakMaxNameLength) + " bytes long";
            return false;
        }
        // Entry sizes are written as 32-bit values, so larger contents are refused rather than
        // truncated.
        if (file.contents.size() > std::numeric_limits<uint32_t>::max()) {
            error = "\"" + file.name + "\": too large for an archive entry";
            return false;
        }
        total += 14 + file.name.size() + file.contents.size();
    }

    archive.reserve(total);
    ScrambledWriter writer(archive);
    writer.WriteLittleEndian(kPakMagic);
    writer.WriteLittleEndian(kPakVersion);
    // Directory records follow the header in file order: a zero byte, the name length in one byte,
    // the name, the 32-bit size and the file time. No offsets are stored; the contents follow the
    // end marker back to back in the same order.
    for (const PakSourceFile& file : files) {
        writer.WriteLittleEndian(uint8_t{0});
        writer.WriteLittleEndian(uint8_t(file.name.size()));
        writer.WriteBytes(file.name.data(), file.name.size());
        writer.WriteLittleEndian(uint32_t(file.contents.size()));
        writer.WriteLittleEndian(file.fileTime);
    }
    writer.WriteLittleEndian(kPakEndOfDirectory);
    for (const PakSourceFile& file : files) writer.WriteBytes(file.contents.data(), file.contents.size());
    return true;
}

}  // namespace Qorlu

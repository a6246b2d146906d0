// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small builders for test input: UTF-16 bytes written out by hand from
// char16_t literals, and files in a fresh scratch folder.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

namespace Qorlu::testing_support {

inline std::vector<uint8_t> Utf16LeBytes(std::u16string_view text, bool withMark = false) {
    std::vector<uint8_t> bytes;
    if (withMark) bytes = {0xFF, 0xFE};
    for (char16_t unit : text) {
        bytes.push_back(uint8_t(unit & 0xFF));
        bytes.push_back(uint8_t(unit >> 8));
    }
    return bytes;
}

// ASCII text as UTF-16LE bytes, spelled out: each character then a zero.
inline std::vector<uint8_t> AsciiUtf16(const std::string& text) {
    std::vector<uint8_t> bytes;
    for (char ch : text) bytes.insert(bytes.end(), {uint8_t(ch), 0});
    return bytes;
}

inline std::wstring Units(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

// A folder of its own under the test temp folder, removed with the object.
class ScratchFolder {
public:
    ScratchFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "qorlu_" + std::string(info->test_suite_name()) + "_" + info->name();
        // Parameterised test names carry a slash.
        for (char& ch : name)
            if (ch == '/') ch = '_';
        path = BaseFolder() / name;
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::string Path(const std::string& name) const { return (path / name).string(); }

    std::string Write(const std::string& name, const void* data, size_t size) const {
        std::string written = Path(name);
        std::ofstream(written, std::ios::binary).write(static_cast<const char*>(data), std::streamsize(size));
        return written;
    }
    std::string Write(const std::string& name, std::string_view text) const {
        return Write(name, text.data(), text.size());
    }
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        return Write(name, bytes.data(), bytes.size());
    }

private:
    // Memory-backed when the system has it: the player files are flushed to
    // disk on every save, which on a real disk makes tests crawl.
    static std::filesystem::path BaseFolder() {
        std::error_code error;
        if (std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
        return ::testing::TempDir();
    }

    std::filesystem::path path;
};

}  // namespace Qorlu::testing_support

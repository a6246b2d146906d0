// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scratch folders and archives for the pak tests.

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/pak/pak_format.h"

namespace Qorlu::PakTest {

// A fresh folder, removed with everything in it at the end of the test.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qorlu-pak-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string operator/(const std::string& name) const { return path + "/" + name; }

    std::string path;
};

// Runs a test with the scratch folder as working folder, since relative
// names are what the program uses.
class InDir {
public:
    explicit InDir(const std::string& dir) : previous(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~InDir() { std::filesystem::current_path(previous); }

private:
    std::filesystem::path previous;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline PakSourceFile Source(const std::string& name, const std::string& contents, uint64_t fileTime = 0) {
    return {name, std::vector<uint8_t>(contents.begin(), contents.end()), fileTime};
}

inline std::vector<uint8_t> Archive(const std::vector<PakSourceFile>& files) {
    std::vector<uint8_t> bytes;
    std::string error;
    BuildPakArchive(files, bytes, error);
    return bytes;
}

inline void WriteArchive(const std::string& path, const std::vector<PakSourceFile>& files) {
    const std::vector<uint8_t> bytes = Archive(files);
    WriteBytes(path, std::string(bytes.begin(), bytes.end()));
}

}  // namespace Qorlu::PakTest

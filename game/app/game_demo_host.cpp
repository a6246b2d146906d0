// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/game_demo_host.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>

#include "framework/util/atomic_file.h"
#include "game/app/board_kind.h"
#include "game/app/game_app.h"
#include "game/profiles/profile_files.h"

namespace Qorlu {

namespace {

// FNV-1a over 64 bits: enough to tell packs apart, and it needs no library.
class Digest {
public:
    void Add(const char* data, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            hash ^= uint8_t(data[i]);
            hash *= 0x100000001b3ull;
        }
    }
    void Add(const std::string& text) {
        Add(text.data(), text.size());
        Add("", 1);  // the end of a name is part of it
    }
    // A missing file counts as a name with no contents.
    void AddFile(const std::string& path) {
        Add(path);
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (!file) return;
        char chunk[1 << 16];
        size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) Add(chunk, n);
        std::fclose(file);
    }
    uint64_t Value() const { return hash; }

private:
    uint64_t hash = 0xcbf29ce484222325ull;
};

}  // namespace

std::string DataPackDigest(const std::vector<std::string>& files, const std::vector<std::string>& folders) {
    Digest digest;
    for (const std::string& file : files) digest.AddFile(file);
    for (const std::string& folder : folders) {
        std::vector<std::string> names;
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec)) names.push_back(it->path().generic_string());
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) digest.AddFile(name);
    }
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIx64, digest.Value());
    return text;
}

std::string GameDemoHost::DemoDataPackId() {
    // Pictures, particles and sounds are read from the archive first.
    return DataPackDigest({"main.pak"}, {"data", "fonts"});
}

std::string GameDemoHost::DemoStartBoard() { return kLoadScreenPath; }

std::vector<std::string> GameDemoHost::DemoPlayerFiles() {
    std::vector<std::string> files = {kProfilesXmlName, kProfileNamesName, kBestResultsName};
    if (gApp && WriteFileAtomically(gApp->GetAppDataFolder() + kDemoLanguageName, gApp->ResolveLanguage()))
        files.push_back(kDemoLanguageName);
    return files;
}

}  // namespace Qorlu

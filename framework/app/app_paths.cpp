// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/app/app_paths.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace Qorlu {

namespace {

// A HOME that is unset or not absolute falls back to /tmp.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    return home && home[0] == '/' ? home : "/tmp";
}

// fallbackBelowHome is appended to the home folder as it stands, so it must begin with a slash,
// e.g. "/.config".
std::string XdgFolder(const char* variable, const char* fallbackBelowHome) {
    const char* value = std::getenv(variable);
    // The XDG rules ignore relative paths.
    if (value && value[0] == '/') return value;
    return HomeFolder() + fallbackBelowHome;
}

// Empty, "." and ".." are refused, as is any name holding a slash or a control character below
// 0x20.
bool IsSafeFolderName(const std::string& part) {
    if (part.empty() || part == "." || part == "..") return false;
    return std::none_of(part.begin(), part.end(),
                        [](char c) { return c == '/' || static_cast<unsigned char>(c) < 0x20; });
}

// Each non-empty name adds one folder and a slash, and an unsafe name becomes "_". E.g. base
// "/h/.local/share", company "" and product "Game" give "/h/.local/share/Game/".
std::string ProductFolderBelow(std::string path, const std::string& companyName, const std::string& productName) {
    path += "/";
    for (const std::string& name : {companyName, productName}) {
        if (name.empty()) continue;
        path += IsSafeFolderName(name) ? name : std::string("_");
        path += "/";
    }
    return path;
}

}  // namespace

std::string SettingsFilePath(const std::string& registryKey) {
    std::vector<std::string> parts;
    std::string part;
    // The appended backslash closes the last part like the others: "Co\Game" yields "Co" and
    // "Game". An empty part, such as from a doubled or trailing separator, makes the whole result
    // empty.
    for (char c : registryKey + '\\') {
        if (c == '\\' || c == '/') {
            if (!IsSafeFolderName(part)) return {};
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    std::string path = XdgFolder("XDG_CONFIG_HOME", "/.config");
    for (const std::string& p : parts) path += "/" + p;
    return path + "/settings.ini";
}

std::string AppDataFolderPath(const std::string& companyName, const std::string& productName) {
    return ProductFolderBelow(XdgFolder("XDG_DATA_HOME", "/.local/share"), companyName, productName);
}

std::string AppCacheFolderPath(const std::string& companyName, const std::string& productName) {
    return ProductFolderBelow(XdgFolder("XDG_CACHE_HOME", "/.cache"), companyName, productName);
}

// When readlink fails, the current folder "." is returned. A program lying directly in the root
// gives "/".
std::string ProgramFolder() {
    char buffer[4096];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return ".";
    std::string path(buffer, size_t(n));
    size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? "/" : path.substr(0, slash);
}

std::string DataFolderBeside(const std::string& programFolder, const std::string& marker,
                             const std::string& installedRelative) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // With an error code, exists does not throw, and a failed check counts as absent.
    if (fs::exists(fs::path(programFolder) / marker, ec) || installedRelative.empty()) return programFolder;
    // lexically_normal resolves the "..": "/usr/bin" with "../share/game" gives "/usr/share/game".
    // A trailing slash left by normalising is dropped, except when the result is "/" itself.
    std::string installed = (fs::path(programFolder) / installedRelative).lexically_normal().string();
    if (installed.size() > 1 && installed.back() == '/') installed.pop_back();
    return installed;
}

Point PlaceWindow(const Rect& workArea, int w, int h, int preferredX, int preferredY) {
    constexpr int Margin = 4;
    // The position is the window's own, below its title bar: room is left
    // above it so that the bar stays on the screen to be grabbed.
    constexpr int TitleRoom = 32;
    // If either coordinate differs from -1, both are clamped. max is applied last, so the left and
    // top limits win when the window is larger than the area. Area (0,0,1920,1080), 800x600 and
    // preferred (1500,10) give maxX 1116, so x=1116 and y=max(32,10)=32.
    if (preferredX != -1 || preferredY != -1) {
        int maxX = workArea.x + workArea.width - w - Margin;
        int maxY = workArea.y + workArea.height - h - Margin;
        int x = std::max(workArea.x + Margin, std::min(preferredX, maxX));
        int y = std::max(workArea.y + TitleRoom, std::min(preferredY, maxY));
        return Point(x, y);
    }
    // Area 1920x1080 with an 800x600 window gives x=560 and y=int(480*0.382)=183.
    return Point(workArea.x + (workArea.width - w) / 2, workArea.y + int((workArea.height - h) * 0.382));
}

}  // namespace Qorlu

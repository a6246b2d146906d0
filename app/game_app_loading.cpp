// The loading thread's work: which levels have a boss, and every picture of
// the data pack into the image cache while the load screen runs.

#include <algorithm>
#include <filesystem>
#include <thread>

#include "app/game_app.h"
#include "app/xml/xml_file.h"
#include "app/xml/xml_node.h"
#include "framework/pak/pak.h"
#include "framework/pak/pak_format.h"
#include "framework/util/number_parse.h"
#include "screens/load_screen_board.h"

namespace Qorlu {

namespace {

// The archive's directory is read from the file itself; a pack far larger
// than the game's own is not the game's.
constexpr size_t kMaxPakBytes = size_t{1} << 30;

int IntAttr(const XmlNode& node, const char* name) {
    const XmlAttr* attr = node.Attr(name);
    return attr ? ParseInt(attr->value) : 0;
}

bool IsHidden(const std::string& name) {
    return !name.empty() && name[0] == '.';
}

bool IsPictureName(const std::string& name, bool upperCaseToo) {
    for (const char* ext : {".png", ".jpg", ".PNG", ".JPG"}) {
        if (!upperCaseToo && (ext[1] == 'P' || ext[1] == 'J'))
            continue;
        if (name.find(ext) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace

void CGameApp::SetLoadingLockstep(int imagesPerUpdate) {
    pacer = std::make_unique<LoadingPacer>();
    pacedImagesPerUpdate = std::max(1, imagesPerUpdate);
}

// Main thread, once per update until loading is done: hand the loading
// thread its next portion and wait for it, so that the cache holds the same
// pictures at the same update on every run.
void CGameApp::PaceLoading() {
    if (!loadingThreadStarted)
        return;
    pacer->GrantAndWait(pacedImagesPerUpdate);
    if (pacer->Finished())
        while (!loadingThreadCompleted)
            std::this_thread::yield();
}

void CGameApp::LoadResources() {
    ScanBossLevels();
    if (PreloadImageFolder("images"))
        PreloadPakImages("main.pak");
    if (pacer)
        pacer->Finish();
}

void CGameApp::ScanBossLevels() {
    BossLevelTable table;
    for (int level = 1; level <= kCampaignLevelCount; ++level) {
        std::unique_ptr<XmlNode> root = LoadXmlFile(LevelPath(level));
        if (!root || IntAttr(*root, "boss_level") == 0)
            continue;
        table.bossNumber[level] = IntAttr(*root, "boss_number");
        table.levels.insert(level);
    }
    bossLevels = std::move(table);
}

bool CGameApp::PreloadOne(const std::string& path) {
    if (stopLoading)
        return false;
    if (pacer)
        pacer->Acquire();
    if (!stopLoading)
        GetCachedImage(path);
    if (pacer)
        pacer->Release();
    return !stopLoading;
}

// Names are visited in sorted order so that a paced run loads the same
// pictures in the same order every time.
bool CGameApp::PreloadImageFolder(const std::string& folder) {
    std::error_code ec;
    std::vector<std::filesystem::directory_entry> entries;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (IsHidden(name))
            continue;
        if (entry.is_directory(ec)) {
            if (!PreloadImageFolder(folder + "/" + name))
                return false;
        } else if (IsPictureName(name, false)) {
            const std::string stem = name.substr(0, name.rfind('.'));
            if (!PreloadOne(folder + "/" + stem))
                return false;
        }
    }
    return true;
}

bool CGameApp::PreloadPakImages(const std::string& pakPath) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(pakPath, bytes, kMaxPakBytes))
        return true;
    std::vector<PakDirectoryEntry> entries;
    std::string error;
    if (!ReadPakDirectory(bytes.data(), bytes.size(), entries, error))
        return true;
    bytes.clear();
    bytes.shrink_to_fit();
    for (const PakDirectoryEntry& entry : entries) {
        if (!IsPictureName(entry.name, true))
            continue;
        // Stored names use backslashes; the file layer takes either.
        std::string name = entry.name;
        std::replace(name.begin(), name.end(), '\\', '/');
        if (!PreloadOne(name))
            return false;
    }
    return true;
}

void CGameApp::OnLoadingDone() {
    if (auto* loadScreen = dynamic_cast<CLoadScreen*>(currentBoard))
        loadScreen->LoadingComplete();
    else
        LoadBoard(kMainMenuPath, false);
}

}  // namespace Qorlu

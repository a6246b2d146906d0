// SPDX-License-Identifier: GPL-3.0-or-later
// The loading thread's work: which levels have a boss, and every picture of
// the data pack into the image cache while the load screen runs.

#include <algorithm>
#include <thread>

#include "framework/util/number_parse.h"
#include "game/app/game_app.h"
#include "game/app/preload_list.h"
#include "game/xml/xml_file.h"
#include "game/xml/xml_node.h"

namespace Qorlu {

namespace {

int IntAttr(const XmlNode& node, const char* name) {
    const XmlAttr* attr = node.Attr(name);
    return attr ? ParseInt(attr->value) : 0;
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
    if (!Loading().Started()) return;
    pacer->GrantAndWait(pacedImagesPerUpdate);
    if (pacer->Finished())
        while (!Loading().Completed()) std::this_thread::yield();
}

// Every picture is loaded once, under the name the game asks for: a pack
// that ships its pictures both loose and in the archive takes no longer to
// load than one that has them in one place only.
void CGameApp::LoadResources() {
    ScanBossLevels();
    std::vector<std::string> pictures;
    if (preloadPictures) pictures = ListPicturesToPreload("images", "main.pak");
    Loading().SetTaskCount(int(pictures.size()));
    for (const std::string& picture : pictures) {
        if (!PreloadOne(picture)) break;
        Loading().TaskDone();
    }
    if (pacer) pacer->Finish();
}

void CGameApp::ScanBossLevels() {
    BossLevelTable table;
    for (int level = 1; level <= kCampaignLevelCount; ++level) {
        std::unique_ptr<XmlNode> root = LoadXmlFile(LevelPath(level), XmlPresence::Required);
        if (!root || IntAttr(*root, "boss_level") == 0) continue;
        table.bossNumber[level] = IntAttr(*root, "boss_number");
        table.levels.insert(level);
    }
    bossLevels = std::move(table);
}

bool CGameApp::PreloadOne(const std::string& path) {
    if (stopLoading) return false;
    if (pacer) pacer->Acquire();
    if (!stopLoading) imageCache.Preload(languagePack.Picture(path));
    if (pacer) pacer->Release();
    return !stopLoading;
}

void CGameApp::OnLoadingDone() {
    if (!currentBoard || !currentBoard->OnLoadingComplete()) LoadBoard(kMainMenuPath, false);
}

}  // namespace Qorlu

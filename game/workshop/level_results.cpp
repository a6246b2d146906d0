// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop/level_results.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "framework/util/atomic_file.h"
#include "game/levels/level_writer.h"
#include "game/workshop/level_set.h"
#include "game/xml/xml_attr_read.h"
#include "game/xml/xml_file.h"

namespace Qorlu {
namespace {

uint64_t Fnv1a(uint64_t hash, const std::string& text) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

bool Better(const LevelBest& win, const LevelBest& best) {
    return win.score > best.score || (win.score == best.score && win.seconds < best.seconds);
}

void ReadRecord(const XmlNode& node, LevelRecord& record) {
    ReadAttr(node, "proved_digest", record.provedDigest);
    ReadAttr(node, "proved", record.proved);
    ReadAttr(node, "plays_like", record.playsLike);
    for (int i = 0; i < node.ChildCount(); ++i) {
        const XmlNode& best = *node.ChildAt(i);
        int difficulty = -1;
        LevelBest entry;
        if (best.name != "best" || !ReadAttr(best, "difficulty", difficulty) || difficulty < 0 ||
            difficulty >= kDifficultyCount)
            continue;
        ReadAttr(best, "score", entry.score);
        ReadAttr(best, "seconds", entry.seconds);
        if (std::isfinite(entry.seconds)) record.best[difficulty] = entry;
    }
}

}  // namespace

std::string LevelDigest(const LevelDesign& design) {
    const LevelFileTexts texts = FormatLevelDesign(design);
    uint64_t hash = 14695981039346656037ull;
    for (const std::string* text : {&texts.easy, &texts.normal, &texts.hard}) hash = Fnv1a(Fnv1a(hash, *text), "\n");
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

LevelResults::LevelResults(std::string filePath) : path(std::move(filePath)) {}

void LevelResults::Load() {
    records.clear();
    std::unique_ptr<XmlNode> root = LoadXmlFile(path);
    if (!root) return;
    for (int i = 0; i < root->ChildCount() && records.size() < kMaxLevelResults; ++i) {
        const XmlNode& node = *root->ChildAt(i);
        std::string name;
        if (node.name != "level" || !ReadAttr(node, "name", name) || !IsGoodLevelName(name)) continue;
        ReadRecord(node, records[name]);
    }
}

bool LevelResults::Save() const {
    XmlNode root("level_results");
    for (const auto& [name, record] : records) {
        XmlNode* node = root.NewChild("level");
        node->AddAttr("name", name);
        if (!record.provedDigest.empty()) {
            node->AddAttr("proved_digest", record.provedDigest);
            node->AddAttr("proved", record.proved ? "1" : "0");
            node->AddAttr("plays_like", std::to_string(record.playsLike));
        }
        for (int d = 0; d < kDifficultyCount; ++d) {
            if (!record.best[d]) continue;
            XmlNode* best = node->NewChild("best");
            best->AddAttr("difficulty", std::to_string(d));
            best->AddAttr("score", std::to_string(record.best[d]->score));
            best->AddAttr("seconds", FormatLevelNumber(record.best[d]->seconds));
        }
    }
    return SaveXmlFile(path, root);
}

const LevelRecord* LevelResults::Find(const std::string& name) const {
    auto found = records.find(name);
    return found == records.end() ? nullptr : &found->second;
}

bool LevelResults::IsProved(const std::string& name, const LevelDesign& design) const {
    const LevelRecord* record = Find(name);
    return record && record->proved && record->provedDigest == LevelDigest(design);
}

void LevelResults::SetProof(const std::string& name, const LevelDesign& design, bool proved, int playsLike) {
    LevelRecord& record = records[name];
    record.provedDigest = LevelDigest(design);
    record.proved = proved;
    record.playsLike = playsLike;
}

bool LevelResults::RecordWin(const std::string& name, int difficulty, const LevelBest& win) {
    if (difficulty < 0 || difficulty >= kDifficultyCount) return false;
    std::optional<LevelBest>& best = records[name].best[difficulty];
    if (best && !Better(win, *best)) return false;
    best = win;
    return true;
}

void LevelResults::Forget(const std::string& name) { records.erase(name); }

}  // namespace Qorlu

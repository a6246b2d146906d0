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

// Each byte is xored in and the hash is then multiplied, which is the FNV-1a order.
uint64_t Fnv1a(uint64_t hash, const std::string& text) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

bool Better(const LevelBest& win, const LevelBest& best) {
    // For example, 500 points in 40 s beats 500 in 42 s, while 480 in 10 s does not beat 500. An
    // exact tie is not better either.
    return win.score > best.score || (win.score == best.score && win.seconds < best.seconds);
}

void ReadRecord(const XmlNode& node, LevelRecord& record) {
    ReadAttr(node, "digest", record.digest);
    LevelProof proof;
    // A proof exists only when "proved" reads; without "plays_like" it keeps 0, meaning no
    // campaign level.
    if (ReadAttr(node, "proved", proof.proved)) {
        ReadAttr(node, "plays_like", proof.playsLike);
        record.proof = proof;
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        const XmlNode& best = *node.ChildAt(i);
        int difficulty = -1;
        LevelBest entry;
        // A best entry with a missing or out-of-range difficulty is skipped; two entries for the
        // same difficulty leave the later one.
        if (best.name != "best" || !ReadAttr(best, "difficulty", difficulty) || difficulty < 0 ||
            difficulty >= kDifficultyCount)
            continue;
        ReadAttr(best, "score", entry.score);
        ReadAttr(best, "seconds", entry.seconds);
        // Infinite or NaN times are dropped, because they would break the time comparison in
        // Better.
        if (std::isfinite(entry.seconds)) record.best[difficulty] = entry;
    }
}

}  // namespace

std::string LevelDigest(const LevelDesign& design) {
    const LevelFileTexts texts = FormatLevelDesign(design);
    uint64_t hash = 14695981039346656037ull;
    // A "\n" is hashed after each text so the boundaries count: "ab"+"c" and "a"+"bc" give
    // different hashes.
    for (const std::string* text : {&texts.easy, &texts.normal, &texts.hard}) hash = Fnv1a(Fnv1a(hash, *text), "\n");
    char hex[17];
    // The %016llx format zero-pads, so the result is always 16 digits and fits the 17-byte buffer
    // with its terminator.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

LevelResults::LevelResults(std::string filePath) : path(std::move(filePath)) {}

void LevelResults::Load() {
    // The records are cleared first, so a missing or unparsable file leaves no records rather than
    // old ones.
    records.clear();
    std::unique_ptr<XmlNode> root = LoadXmlFile(path);
    if (!root) return;
    // The cap counts distinct records; entries that repeat a name merge into one record through
    // records[name].
    for (int i = 0; i < root->ChildCount() && records.size() < kMaxLevelResults; ++i) {
        const XmlNode& node = *root->ChildAt(i);
        std::string name;
        if (node.name != "level" || !ReadAttr(node, "name", name) || !IsGoodLevelName(name)) continue;
        ReadRecord(node, records[name]);
    }
}

bool LevelResults::Save() const {
    XmlNode root("level_results");
    // The map iterates in name order, so the same results always write the same file.
    for (const auto& [name, record] : records) {
        XmlNode* node = root.NewChild("level");
        node->AddAttr("name", name);
        node->AddAttr("digest", record.digest);
        if (record.proof) {
            node->AddAttr("proved", record.proof->proved ? "1" : "0");
            node->AddAttr("plays_like", std::to_string(record.proof->playsLike));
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

const LevelRecord* LevelResults::Find(const std::string& name, const LevelDesign& design) const {
    auto found = records.find(name);
    // The digest is recomputed from the design on every call, so results made for any other
    // version of the level are not returned.
    if (found == records.end() || found->second.digest != LevelDigest(design)) return nullptr;
    return &found->second;
}

bool LevelResults::IsProved(const std::string& name, const LevelDesign& design) const {
    const LevelRecord* record = Find(name, design);
    return record && record->proof && record->proof->proved;
}

LevelRecord& LevelResults::Current(const std::string& name, const LevelDesign& design) {
    // A new name gets an empty digest, which never equals a 16-digit one, so it is stamped here
    // too.
    LevelRecord& record = records[name];
    const std::string digest = LevelDigest(design);
    // A stale record loses its proof and all of its best wins together.
    if (record.digest != digest) record = LevelRecord{digest, std::nullopt, {}};
    return record;
}

void LevelResults::SetProof(const std::string& name, const LevelDesign& design, const LevelProof& proof) {
    Current(name, design).proof = proof;
}

bool LevelResults::RecordWin(const std::string& name, const LevelDesign& design, int difficulty, const LevelBest& win) {
    if (difficulty < 0 || difficulty >= kDifficultyCount) return false;
    std::optional<LevelBest>& best = Current(name, design).best[difficulty];
    // The first win on a difficulty is always stored; any later win must pass Better.
    if (best && !Better(win, *best)) return false;
    best = win;
    return true;
}

// This changes only the memory copy; the file changes when Save is next called.
void LevelResults::Forget(const std::string& name) { records.erase(name); }

}  // namespace Qorlu

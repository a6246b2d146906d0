// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/meshes/anm_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>

#include "framework/pak/pak.h"
#include "framework/util/number_parse.h"

namespace Qorlu {

namespace {

using Words = std::vector<std::string_view>;

// The narrow line reader of the game's text files: carriage returns dropped,
// empty lines skipped, "\n" written out becomes a line feed, a tab four
// spaces.
std::vector<std::string> ReadLines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    // Only non-empty lines are kept, so blank lines vanish here. The clear after the move matters
    // because a moved-from string is not guaranteed to be empty.
    auto finish = [&] {
        if (!line.empty()) lines.push_back(std::move(line));
        line.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n')
            finish();
        else if (c == '\r')
            continue;
        else if (c == '\t')
            line += "    ";
        else if (c == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            line += '\n';
            ++i;
        } else
            line += c;
    }
    // Catches a last line that has no line feed after it.
    finish();
    return lines;
}

// Splits on spaces only, and runs of spaces count as one, so "  3   1.5" gives {"3", "1.5"}. Tabs
// were already turned into spaces by ReadLines. The words are views into the line, so they live
// only as long as the cursor's lines.
Words SplitWords(std::string_view line) {
    Words words;
    size_t start = 0;
    while (start < line.size()) {
        while (start < line.size() && line[start] == ' ') ++start;
        size_t end = start;
        while (end < line.size() && line[end] != ' ') ++end;
        if (end > start) words.push_back(line.substr(start, end - start));
        start = end;
    }
    return words;
}

class LineCursor {
public:
    explicit LineCursor(std::string_view text) : lines(ReadLines(text)) {}
    bool AtEnd() const { return next >= lines.size(); }
    size_t Remaining() const { return lines.size() - next; }
    Words Next() {
        // Once set, ranOut stays set. Past the end, Next gives no words, and every reader then
        // falls back to its default.
        ranOut |= AtEnd();
        return AtEnd() ? Words() : SplitWords(lines[next++]);
    }
    // Whether a line was asked for past the end: the file was cut short.
    bool RanOut() const { return ranOut; }

private:
    std::vector<std::string> lines;
    size_t next = 0;
    bool ranOut = false;
};

// A drawn value cut to what it can mean; NaN means nothing and reads as
// fallback.
float Bounded(float value, float lo, float hi, float fallback) {
    return std::isnan(value) ? fallback : std::clamp(value, lo, hi);
}

// A point line: exactly two numbers, each cut to [-reach, reach]; anything
// else is the origin.
MeshPoint ReadPoint(LineCursor& in, float reach) {
    const Words words = in.Next();
    // A line that does not have exactly two numbers is still used up, so the points after it stay
    // in step.
    if (words.size() != 2) return MeshPoint();
    return MeshPoint{Bounded(ParseFloat(words[0]), -reach, reach, 0), Bounded(ParseFloat(words[1]), -reach, reach, 0)};
}

// Texture points lie in the image's unit square.
MeshPoint ReadTexturePoint(LineCursor& in) {
    // Cut first to [-1, 1], then raised to 0, so every texture point lands in [0, 1].
    const MeshPoint p = ReadPoint(in, 1);
    return MeshPoint{std::max(p.x, 0.0f), std::max(p.y, 0.0f)};
}

// std::fmod keeps the sign of its first argument, so a negative remainder is moved up by 360: -90
// gives 270, and 725 gives 5.
float NormaliseDegrees(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    return r;
}

void ReadHeader(const Words& w, MeshKeyFrame& frame) {
    if (w.size() >= 2) {
        frame.x = ParseFloat(w[0]);
        frame.y = ParseFloat(w[1]);
    }
    // The file's angle is negated before normalising, so 90 in the file is stored as 270.
    if (w.size() >= 3) frame.rotation = NormaliseDegrees(-ParseFloat(w[2]));
    // Scale needs at least five words. With only four, the scale keeps its default of 1.
    if (w.size() > 4) {
        frame.scaleX = ParseFloat(w[3]);
        frame.scaleY = ParseFloat(w[4]);
    }
    if (w.size() >= 6) frame.alpha = Bounded(ParseFloat(w[5]), 0, 1, 1);
}

std::mutex cacheMutex;
std::map<std::string, std::shared_ptr<const MeshAnimationData>> cache;

}  // namespace

bool ParseAnm(std::string_view text, MeshAnimationData& out) {
    // Resetting first means nothing from an earlier parse into the same object survives.
    out = MeshAnimationData();
    LineCursor in(text);
    if (in.AtEnd()) return false;
    const Words first = in.Next();
    // The first line holds one less than the number of key frames, so "2" means three key frames.
    const int declared = first.empty() ? 0 : ParseInt(first[0]);
    // Every key frame has a header line; a count beyond the lines is not a
    // file this reader can trust.
    const size_t frameCount = static_cast<size_t>(declared < 0 ? 0 : declared) + 1;
    // This check ties the resize below to the file's line count, so a huge declared count cannot
    // allocate before being rejected. When it fails, out is still the empty reset value.
    if (frameCount > in.Remaining() + 1) return false;
    const Words speed = in.Next();
    if (!speed.empty()) out.speed = ParseFloat(speed[0]);
    out.keyFrames.resize(frameCount);
    for (MeshKeyFrame& frame : out.keyFrames) ReadHeader(in.Next(), frame);

    // From here on, a false return keeps the key frames already read, with triangleCount left at
    // 0.
    if (in.AtEnd()) return false;  // no triangle count: no triangles
    const Words countLine = in.Next();
    const int triangles = countLine.empty() ? 0 : ParseInt(countLine[0]);
    if (triangles <= 0) return false;
    const size_t points = static_cast<size_t>(triangles) * 3;
    // The first test short-circuits, so the product is only formed for modest point counts.
    // Example: 100 triangles with 3 key frames is 300 texture points plus 900 frame points, 1200
    // in total.
    if (points > kMaxAnmPoints || points * (frameCount + 1) > kMaxAnmPoints) return false;
    // triangleCount is set only once the limits pass. Both loops then push exactly 3 × triangles
    // points each, even past the end of the file, which is what the indexing in MeshAnimation
    // relies on.
    out.triangleCount = triangles;
    out.texturePoints.reserve(points);
    for (size_t i = 0; i < points; ++i) out.texturePoints.push_back(ReadTexturePoint(in));
    for (MeshKeyFrame& frame : out.keyFrames) {
        frame.points.reserve(points);
        for (size_t i = 0; i < points; ++i) frame.points.push_back(ReadPoint(in, kMeshReach));
    }
    // A cut-short file still returns full-length vectors (with origins filling the gap) but
    // reports false.
    return !in.RanOut();
}

bool LoadAnmFile(const std::string& path, MeshAnimationData& out) {
    std::vector<uint8_t> bytes;
    // Only an unreadable file gives false. A damaged file below still gives true, because the
    // partial data can be drawn.
    if (!ReadWholeFile(path, bytes, kMaxAnmFileBytes)) {
        out = MeshAnimationData();
        std::fprintf(stderr, "Mesh animation %s missing\n", path.c_str());
        return false;
    }
    if (!ParseAnm(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), out))
        std::fprintf(stderr, "Mesh animation %s damaged; drawn as far as it could be read\n", path.c_str());
    return true;
}

// "menus/a.anm" and "menus\a.anm" share one cache entry. Letter case is not folded.
std::string MeshCacheKey(const std::string& path) {
    std::string key = path;
    for (char& c : key)
        if (c == '/') c = '\\';
    return key;
}

std::shared_ptr<const MeshAnimationData> GetCachedMeshAnimation(const std::string& path) {
    const std::string key = MeshCacheKey(path);
    {
        std::lock_guard<std::mutex> lock(cacheMutex);
        auto found = cache.find(key);
        if (found != cache.end()) return found->second;
    }
    auto data = std::make_shared<MeshAnimationData>();
    // A failed load is handed back uncached, so a later call tries the file again.
    if (!LoadAnmFile(path, *data)) return data;
    std::lock_guard<std::mutex> lock(cacheMutex);
    // If two threads loaded the same file at once, emplace keeps the first entry stored, and every
    // caller gets that one.
    return cache.emplace(key, std::move(data)).first->second;
}

void ClearMeshAnimationCache() {
    std::lock_guard<std::mutex> lock(cacheMutex);
    // Animations still alive keep their own shared_ptr, so their data outlives the clear.
    cache.clear();
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/asset_context.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <fstream>
#include <iterator>

#include "framework/graphics/memory_image.h"
#include "framework/imageio/png_writer.h"
#include "game/gamedata/language.h"
#include "tools/assetgen/content/content_pack.h"
#include "tools/assetgen/i18n/catalogues.h"
#include "tools/assetgen/i18n/language_tables.h"

namespace Qorlu {

namespace {

// Adds a fixed odd increment to x and mixes the new value into the 64-bit result. Callers pass the
// same x again, so repeated calls walk one stream.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// k must lie in 1..31, because a right shift by 32 is undefined. Next uses only 7 and 11.
uint32_t RotateLeft(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// FNV-1a: a stable hash of a family key, independent of std::hash.
uint64_t HashKey(std::string_view key) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : key) {
        h ^= c;
        h *= 0x100000001B3ull;
    }
    return h;
}

// Whether the file at path holds exactly these bytes.
bool SameBytes(const std::string& path, const void* data, size_t size) {
    std::ifstream in(path, std::ios::binary);
    // A missing or unreadable file counts as different. In that case Store writes the language
    // copy.
    if (!in) return false;
    const std::string held((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Comparing sizes first keeps std::equal from reading past the end of data.
    return held.size() == size && std::equal(held.begin(), held.end(), static_cast<const char*>(data));
}

// Only paths made of non-empty '/'-separated parts pass. "images/x.png" passes, while
// "images//x.png", "a/", "./x" and "../x" fail.
bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    // The loop runs while start <= size, so a trailing '/' yields one last empty part. For "a/",
    // start becomes 2 == size, the part is empty, and the path is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// A plain write: the output is rebuilt whole whenever it is in doubt, so
// syncing thousands of files to disk would only slow the build down.
bool WriteBytes(const std::string& path, const void* data, size_t size) {
    // If the file cannot be opened, the stream is already failed, the write does nothing, and the
    // result is false.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

}  // namespace

AssetRandom::AssetRandom(uint64_t seed) {
    // Each word takes the upper 32 bits of one SplitMix64 output, and seed advances between the
    // four calls.
    for (uint32_t& word : state) word = static_cast<uint32_t>(SplitMix64(seed) >> 32);
    // An all-zero state would stay zero under Next: every xor and shift of zeros is zero. So one
    // bit is forced on.
    if ((state[0] | state[1] | state[2] | state[3]) == 0) state[0] = 1;
}

uint32_t AssetRandom::Next() {
    // The output is taken from state[1] before the words are mixed for the next call.
    const uint32_t result = RotateLeft(state[1] * 5, 7) * 9;
    const uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = RotateLeft(state[3], 11);
    return result;
}

// Keeps the top 24 bits, which a float holds exactly, and scales them by 2^-24. The largest result
// is therefore (2^24-1)/2^24, just below 1.
float AssetRandom::Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

float AssetRandom::Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

int AssetRandom::Int(int lo, int hi) {
    if (hi <= lo) return lo;
    // Maps Next onto the span by multiply-and-shift rather than modulo, which gives 0..span-1. For
    // Int(-2, 2), span is 5 and Next 0x80000000 gives 2, so the result is 0. The span is computed
    // in 64 bits, so even Int(INT_MIN, INT_MAX) does not overflow.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    return static_cast<int>(lo + static_cast<int64_t>((static_cast<uint64_t>(Next()) * span) >> 32));
}

// Pictures carry the English texts of the content folder unless a language
// is set.
AssetContext::AssetContext(std::string outputDir, uint64_t seed) : outputDir(std::move(outputDir)), seed(seed) {
    std::vector<PoEntry> english;
    std::string error;
    // If the entries cannot be read, texts stay empty and Text gives empty strings until SetTexts
    // is called.
    if (EnglishEntries(DefaultContentDir(), english, error)) SetTexts(NumberedTexts(english));
}

std::string AssetContext::PathFor(std::string_view relativePath) const {
    std::string path = outputDir;
    // An empty outputDir leaves the relative path as it is.
    if (!path.empty() && path.back() != '/') path += '/';
    path += relativePath;
    return path;
}

// Xoring the key's hash into the seed makes the stream depend only on the seed and the key, not on
// what other families drew.
AssetRandom AssetContext::RandomFor(std::string_view key) const { return AssetRandom(seed ^ HashKey(key)); }

bool AssetContext::Prepare(std::string_view relativePath, std::string& fullPath) const {
    // The refusal is printed with the relative path, since no full path is built for it, and
    // nothing on disk is touched.
    if (!IsSafeRelativePath(relativePath)) {
        std::fprintf(stderr, "assetgen: refusing output path \"%.*s\"\n", static_cast<int>(relativePath.size()),
                     relativePath.data());
        failed.emplace_back(relativePath);
        return false;
    }
    fullPath = PathFor(relativePath);
    std::error_code error;
    // Folders that already exist are not an error for create_directories.
    std::filesystem::create_directories(std::filesystem::path(fullPath).parent_path(), error);
    if (error) {
        RecordFailure(relativePath, "cannot create its folder: " + error.message());
        return false;
    }
    return true;
}

void AssetContext::Record(std::string_view relativePath, bool ok) const {
    if (ok) {
        written.emplace_back(relativePath);
        return;
    }
    RecordFailure(relativePath, "cannot be written");
}

void AssetContext::RecordFailure(std::string_view relativePath, std::string_view reason) const {
    std::fprintf(stderr, "assetgen: %s: %.*s\n", PathFor(relativePath).c_str(), static_cast<int>(reason.size()),
                 reason.data());
    failed.emplace_back(relativePath);
}

bool AssetContext::WritePng(std::string_view relativePath, MemoryImage& image) const {
    image.GetBits();
    return WritePng(relativePath, image.bits.data(), image.GetWidth(), image.GetHeight());
}

bool AssetContext::WritePng(std::string_view relativePath, const uint32_t* bits, int width, int height) const {
    std::vector<uint8_t> png;
    // An encoding failure is recorded against the plain path, even while a language is set.
    if (!EncodePng(bits, width, height, png)) {
        Record(relativePath, false);
        return false;
    }
    return Store(relativePath, png.data(), png.size());
}

bool AssetContext::WriteFile(std::string_view relativePath, const void* data, size_t size) const {
    return Store(relativePath, data, size);
}

bool AssetContext::Store(std::string_view relativePath, const void* data, size_t size) const {
    std::string target(relativePath);
    if (!language.empty()) {
        // A file identical to the English one is neither written nor recorded, yet still counts as
        // success. The English pass must therefore run first; otherwise every file differs and
        // lands in the language folder.
        if (SameBytes(PathFor(relativePath), data, size)) return true;
        target = LanguagePath(language, relativePath);
    }
    std::string fullPath;
    if (!Prepare(target, fullPath)) return false;
    const bool ok = WriteBytes(fullPath, data, size);
    Record(target, ok);
    return ok;
}

void AssetContext::SetTexts(std::map<int, std::wstring> english) {
    // Any language overlay in texts is dropped, but language keeps its code.
    englishTexts = std::move(english);
    texts = englishTexts;
}

void AssetContext::SetLanguage(std::string code, const std::map<int, std::wstring>& translated) {
    // The English code maps to an empty language, so writes go to the plain paths. texts is
    // rebuilt from English before the overlay, so ids the translation lacks keep their English
    // text.
    language = code == kEnglish ? std::string() : std::move(code);
    texts = englishTexts;
    for (const auto& [id, text] : translated) texts[id] = text;
}

std::wstring AssetContext::Text(int id) const {
    const auto found = texts.find(id);
    // Unknown ids give an empty string.
    return found == texts.end() ? std::wstring() : found->second;
}

bool AssetContext::WriteFile(std::string_view relativePath, std::string_view contents) const {
    return WriteFile(relativePath, contents.data(), contents.size());
}

}  // namespace Qorlu

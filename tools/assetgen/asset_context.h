// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every part of the asset generator shares: where the output goes, a
// reproducible source of randomness, and the writers that put a file under
// the output folder and remember that it was written.
//
// Generation must give the same bytes on every run and machine, so nothing
// here reads the clock or the global game generator. Each family of assets
// should draw from its own stream (RandomFor("bees")) so that adding draws
// in one family never shifts the pictures of another.

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Qorlu {

class MemoryImage;

// A small, fast, fully specified generator (SplitMix64 seeding a
// xoshiro128** state): identical sequences on every platform and compiler.
class AssetRandom {
public:
    explicit AssetRandom(uint64_t seed);

    uint32_t Next();
    // Uniform in [0, 1).
    float Unit();
    // Uniform in [lo, hi).
    float Range(float lo, float hi);
    // Uniform in [lo, hi], both ends included; lo when hi < lo.
    int Int(int lo, int hi);

private:
    uint32_t state[4];
};

class AssetContext {
public:
    AssetContext(std::string outputDir, uint64_t seed);

    const std::string& OutputDir() const { return outputDir; }
    uint64_t Seed() const { return seed; }
    // Full path of a relative output path ("images/ball_red.png").
    std::string PathFor(std::string_view relativePath) const;

    // A generator of its own for one family of assets, derived from the
    // context seed and the key only.
    AssetRandom RandomFor(std::string_view key) const;

    // The writers create missing folders, record the relative path on
    // success and a failure otherwise (with a message on stderr naming the
    // file). Relative paths use '/', must not be absolute and must not
    // climb out of the output folder.
    bool WritePng(std::string_view relativePath, MemoryImage& image) const;
    bool WritePng(std::string_view relativePath, const uint32_t* bits, int width, int height) const;
    bool WriteFile(std::string_view relativePath, const void* data, size_t size) const;
    bool WriteFile(std::string_view relativePath, std::string_view contents) const;

    // For a file a family could not even make (an encoder refused, a face
    // would not open): names it on stderr with the reason and fails the
    // run, like a file that could not be written.
    void RecordFailure(std::string_view relativePath, std::string_view reason) const;

    // The game text of an id that a picture carries (a button's caption),
    // in the language being painted; English where the language lacks it.
    std::wstring Text(int id) const;
    // The English texts by id, and over them those of the language being
    // painted (empty code: English). While a language is set, a file that
    // comes out the same as the English one already written is not written
    // again; any other goes to the language's folder ("images/x.png" ->
    // "images/lang/de/x.png"), so a language carries only the pictures that
    // differ.
    // The context starts with those of the content folder.
    void SetTexts(std::map<int, std::wstring> english);
    void SetLanguage(std::string code, const std::map<int, std::wstring>& translated);
    const std::string& Language() const { return language; }

    // Every character the translated texts use: the image fonts carry each
    // of them beside their standard set.
    void SetTextCharacters(std::set<char32_t> characters) { textCharacters = std::move(characters); }
    const std::set<char32_t>& TextCharacters() const { return textCharacters; }

    // Relative paths written so far, in the order they were written.
    const std::vector<std::string>& Written() const { return written; }
    // Relative paths that failed, in the order they failed.
    const std::vector<std::string>& Failed() const { return failed; }
    int Failures() const { return static_cast<int>(failed.size()); }

private:
    bool Prepare(std::string_view relativePath, std::string& fullPath) const;
    bool Store(std::string_view relativePath, const void* data, size_t size) const;
    void Record(std::string_view relativePath, bool ok) const;

    std::string outputDir;
    uint64_t seed;
    std::set<char32_t> textCharacters;
    std::map<int, std::wstring> englishTexts, texts;
    std::string language;
    // The family entry points receive a const context; what they write is
    // bookkeeping of the run, not part of the context's identity.
    mutable std::vector<std::string> written;
    mutable std::vector<std::string> failed;
};

}  // namespace Qorlu

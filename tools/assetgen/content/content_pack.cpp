// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/content/content_pack.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "framework/util/codepage.h"
#include "game/xml/xml_file.h"
#include "tools/assetgen/content/text_files.h"

namespace Qorlu {

namespace {

namespace fs = std::filesystem;

// '?' is what the code page conversion puts in for a character it lacks, so
// a value that does not come back unchanged lost something on the way.
bool ToCp1251(const std::string& utf8, std::string& out) {
    // The UTF-8 is widened first so that both checks look at characters. A U+FFFD in the wide text
    // counts as malformed UTF-8, and converting the Windows-1251 result back must give exactly the
    // same wide text. A real U+FFFD written in a source file is therefore refused as well.
    const std::wstring wide = Utf8ToWide(utf8);
    out = WideToCp1251(wide);
    return wide.find(L'\xFFFD') == std::wstring::npos && Cp1251ToWide(out) == wide;
}

// Converts the tree in place, depth first: the element name, then each attribute, then each child.
// It stops at the first failure, so on false part of the tree is re-encoded and part is not.
// ParseUtf8XmlAsCp1251 drops the tree in that case.
bool Recode(XmlNode& node, std::string& error) {
    std::string converted;
    if (!ToCp1251(node.name, converted)) {
        error = "element <" + node.name + "> has a name that is not UTF-8 or that Windows-1251 cannot write";
        return false;
    }
    node.name = converted;
    for (int i = 0; i < node.AttrCount(); ++i) {
        XmlAttr& attr = *node.AttrAt(i);
        std::string name, value;
        // Both parts are converted into locals before either is assigned, so a failing value
        // leaves this attribute as it was.
        if (!ToCp1251(attr.name, name) || !ToCp1251(attr.value, value)) {
            error = "attribute " + attr.name + " of <" + node.name +
                    "> is not UTF-8 or has a character Windows-1251 cannot write";
            return false;
        }
        attr.name = name;
        attr.value = value;
    }
    for (int i = 0; i < node.ChildCount(); ++i)
        if (!Recode(*node.ChildAt(i), error)) return false;
    return true;
}

// Binary mode keeps line endings untouched, and DecodeTextSource drops the carriage returns later.
// Reading to the end sets eofbit, so only badbit counts as a read failure.
bool ReadSource(const fs::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Always returns false, so callers can write return Fail(...) or ok = Fail(...).
bool Fail(const std::string& source, const std::string& why) {
    std::fprintf(stderr, "assetgen: %s: %s\n", source.c_str(), why.c_str());
    return false;
}

bool WriteTextFile(const AssetContext& ctx, const std::string& relative, const std::string& source,
                   const std::string& bytes) {
    std::wstring text;
    std::string error;
    if (!DecodeTextSource(bytes, text, error)) return Fail(source, error);
    // Only the game-text file is checked line by line. Every problem is printed before the file is
    // refused, so one run shows them all. This file keeps its trailing line feeds, which
    // GameTextProblems skips as empty lines.
    if (relative == "data/gametexts.txt") {
        const std::vector<std::string> problems = GameTextProblems(source, text);
        for (const std::string& problem : problems) std::fprintf(stderr, "assetgen: %s\n", problem.c_str());
        if (!problems.empty()) return false;
    } else {
        // The credits turn every line feed into a line, so the one an editor
        // leaves at the end would scroll by as an extra empty line.
        while (!text.empty() && text.back() == L'\n') text.pop_back();
    }
    // Example: a credits source "a\nb\n\n" is written as "a\nb". In both branches the text then
    // goes out as UTF-16 with a byte-order mark.
    return ctx.WriteFile(relative, EncodeUtf16File(text));
}

bool WriteXmlFile(const AssetContext& ctx, const std::string& relative, const std::string& source,
                  const std::string& bytes) {
    std::string error;
    const std::unique_ptr<XmlNode> root = ParseUtf8XmlAsCp1251(bytes, error);
    if (!root) return Fail(source, error);
    return ctx.WriteFile(relative, FormatXml(*root));
}

}  // namespace

// QORLU_CONTENT_DIR is not defined in this file; the build has to supply it.
std::string DefaultContentDir() { return QORLU_CONTENT_DIR; }

// A parse failure gets only a generic reason, while a recoding failure names the element or
// attribute that failed.
std::unique_ptr<XmlNode> ParseUtf8XmlAsCp1251(std::string_view document, std::string& error) {
    std::unique_ptr<XmlNode> root = ParseXml(document);
    if (!root) {
        error = "not well-formed XML";
        return nullptr;
    }
    if (!Recode(*root, error)) return nullptr;
    return root;
}

bool WriteContent(const AssetContext& ctx, const std::string& contentDir) {
    const fs::path sourceRoot = fs::path(contentDir) / "data";
    std::error_code walkError;
    std::vector<fs::path> sources;
    // The walk stops at its first error. A missing or unreadable data folder also shows up in
    // walkError and fails the run before any file is converted. Only regular files are collected.
    for (fs::recursive_directory_iterator it(sourceRoot, walkError), end; !walkError && it != end;
         it.increment(walkError))
        if (it->is_regular_file()) sources.push_back(it->path());
    if (walkError) return Fail(sourceRoot.string(), walkError.message());
    // Directory order differs between file systems; the pack must not.
    std::sort(sources.begin(), sources.end());

    bool ok = true;
    for (const fs::path& path : sources) {
        // Example: <contentDir>/data/texts/intro.xml becomes "data/texts/intro.xml".
        // generic_string gives forward slashes on every platform.
        const std::string relative = "data/" + path.lexically_relative(sourceRoot).generic_string();
        const std::string source = path.string();
        std::string bytes;
        if (!ReadSource(path, bytes)) {
            ok = Fail(source, "cannot be read");
        } else if (path.extension() == ".xml") {
            // The write comes before && ok so that it still runs after an earlier failure. With
            // the order swapped, every later file would be skipped once ok is false, and its
            // errors would never be reported.
            ok = WriteXmlFile(ctx, relative, source, bytes) && ok;
        } else if (path.extension() == ".txt") {
            ok = WriteTextFile(ctx, relative, source, bytes) && ok;
        } else {
            ok = Fail(source,
                      "is neither an XML nor a text file; the generator does not know what the game wants of it");
        }
    }
    return ok;
}

}  // namespace Qorlu

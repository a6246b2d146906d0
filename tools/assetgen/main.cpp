// SPDX-License-Identifier: GPL-3.0-or-later
// qorlu-assetgen: paints the game's default data pack into a folder,
// checks a folder against the list of files the game may ask for, draws a
// contact sheet of the art, and paints the desktop icons of the installed
// game.

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "tools/assetgen/app_icons.h"
#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/content/content_pack.h"
#include "tools/assetgen/generator.h"
#include "tools/assetgen/i18n/catalogues.h"
#include "tools/assetgen/i18n/language_pictures.h"
#include "tools/assetgen/i18n/language_tables.h"
#include "tools/assetgen/manifest.h"

namespace {

constexpr uint64_t kSeed = 0x51F0C0DEull;

int Usage() {
    std::fputs(
        "usage: qorlu-assetgen OUT_DIR | --check DIR | --sheet OUT.png [DATA_DIR] | --icons OUT_DIR NAME | --pot "
        "OUT.pot\n",
        stderr);
    return 2;
}

int Check(const std::string& dir) {
    const auto missing = Qorlu::MissingEntries(dir);
    for (const Qorlu::ManifestEntry& entry : missing)
        std::printf("missing %.*s %s\n", static_cast<int>(Qorlu::KindName(entry.kind).size()),
                    Qorlu::KindName(entry.kind).data(), entry.path.c_str());
    std::fprintf(stderr, "%zu of %zu entries missing in %s\n", missing.size(), Qorlu::Manifest().size(), dir.c_str());
    return missing.empty() ? 0 : 1;
}

// The template of every game text and credits line, for translators.
int WritePot(const std::string& out) {
    std::vector<Qorlu::PoEntry> entries;
    std::string error;
    if (!Qorlu::EnglishEntries(Qorlu::DefaultContentDir(), entries, error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    std::ofstream file(out, std::ios::binary);
    file << Qorlu::FormatPot(entries);
    file.close();
    if (!file) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

// The whole pack: the English one, then each translated language's texts
// and the pictures that carry its words. The catalogues' characters go to
// the fonts.
bool GeneratePack(Qorlu::AssetContext& ctx) {
    std::vector<Qorlu::PoEntry> english;
    std::vector<Qorlu::LanguageCatalogue> catalogues;
    std::string error;
    if (!Qorlu::EnglishEntries(Qorlu::DefaultContentDir(), english, error) ||
        !Qorlu::LoadCatalogues(Qorlu::DefaultPoDir(), catalogues, error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return false;
    }
    ctx.SetTextCharacters(Qorlu::CatalogueCharacters(catalogues));
    if (!Qorlu::WriteContent(ctx)) return false;
    const bool englishOk = Qorlu::GenerateAll(ctx);
    const bool tablesOk = Qorlu::WriteLanguageTables(ctx, english, catalogues, Qorlu::DefaultContentDir());
    return Qorlu::PaintLanguagePictures(ctx, english, catalogues) && englishOk && tablesOk;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--check") == 0) return Check(argv[2]);
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--sheet") == 0)
        return Qorlu::WriteContactSheet(argc == 4 ? argv[3] : ".", argv[2]) ? 0 : 1;
    if (argc == 4 && std::strcmp(argv[1], "--icons") == 0)
        return Qorlu::WriteAppIcons(Qorlu::AssetContext(argv[2], kSeed), argv[3]) ? 0 : 1;
    if (argc == 3 && std::strcmp(argv[1], "--pot") == 0) return WritePot(argv[2]);
    if (argc != 2 || argv[1][0] == '-') return Usage();
    Qorlu::AssetContext ctx(argv[1], kSeed);
    return GeneratePack(ctx) ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/i18n/language_pictures.h"

#include "game/gamedata/language.h"
#include "tools/assetgen/families.h"
#include "tools/assetgen/generator.h"
#include "tools/assetgen/i18n/language_tables.h"

namespace Qorlu {

// Keeps the part between the language's image prefix and the last dot, under "images/". For code
// "de" and "images/lang/de/mainmenu/x.png" that part is "mainmenu/x", so the result is
// "images/mainmenu/x". A file outside the prefix, or one with no dot after the prefix, gives an
// empty name.
std::string LanguagePictureName(const std::string& code, const std::string& written) {
    const std::string prefix = LanguagePath(code, "images/");
    if (written.rfind(prefix, 0) != 0) return {};
    const size_t dot = written.rfind('.');
    if (dot == std::string::npos || dot < prefix.size()) return {};
    return "images/" + written.substr(prefix.size(), dot - prefix.size());
}

bool PaintLanguagePictures(AssetContext& ctx, const std::vector<PoEntry>& english,
                           const std::vector<LanguageCatalogue>& catalogues) {
    // Every family whose pictures show a game text.
    static constexpr AssetFamily worded[] = {
        {"effect words", PaintEffectWords}, {"field buttons", PaintFieldButtons},
        {"menu words", PaintMenuWords},     {"map", PaintMap},
        {"banners", PaintBanners},
    };
    bool ok = true;
    for (const LanguageCatalogue& catalogue : catalogues) {
        // Files this language's run writes are appended after this count, so only they are scanned
        // for the list.
        const size_t before = ctx.Written().size();
        // A null missing list keeps TranslatedTexts from printing refusal messages, which
        // WriteLanguageTables prints already.
        ctx.SetLanguage(catalogue.code, TranslatedTexts(english, catalogue, nullptr));
        // RunFamilies is evaluated before "&& ok", so every language is painted even after an
        // earlier failure.
        ok = RunFamilies(ctx, worded) && ok;
        std::string list;
        for (size_t i = before; i < ctx.Written().size(); ++i)
            if (const std::string name = LanguagePictureName(catalogue.code, ctx.Written()[i]); !name.empty())
                list += name + "\n";
        // English is restored before the list is written, so after the last catalogue the context
        // is back in English.
        ctx.SetLanguage(kEnglish, {});
        ok = ctx.WriteFile(LanguagePath(catalogue.code, "data/pictures.txt"), list) && ok;
    }
    return ok;
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures that carry words (buttons, dialog titles, labels, the
// banners' letters) painted once more in every translated language. A
// language keeps only those that differ from the English ones, under
// images/lang/LANG/, and data/lang/LANG/pictures.txt lists them for the
// game (one picture name per line, as the game asks for it).

#include <vector>

#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/i18n/catalogues.h"

namespace Qorlu {

// The picture name the game asks for, of a file a language pass wrote
// ("images/lang/de/mainmenu/x.png" -> "images/mainmenu/x"); empty for any
// other file.
std::string LanguagePictureName(const std::string& code, const std::string& written);

// Paints the worded families for each catalogue (after the English pack
// was generated into the same folder); the context is back in English
// afterwards. False when a file failed.
bool PaintLanguagePictures(AssetContext& ctx, const std::vector<PoEntry>& english,
                           const std::vector<LanguageCatalogue>& catalogues);

}  // namespace Qorlu

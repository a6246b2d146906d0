// SPDX-License-Identifier: GPL-3.0-or-later
// The static game data readers take any bytes: the UTF-16 text files (game
// texts and credits) and the XML files (settings with map markers, book,
// banner strips). Beyond not crashing, the text rules must hold: no text
// line is empty and no credits line holds a line feed.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "game/gamedata/banners.h"
#include "game/gamedata/book.h"
#include "game/gamedata/credits.h"
#include "game/gamedata/game_settings.h"
#include "game/gamedata/game_texts.h"
#include "game/gamedata/utf16_text.h"
#include "game/xml/xml_file.h"
#include "game/xml/xml_node.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    std::wstring units = Qorlu::DecodeTextFile(bytes);

    for (const std::wstring& line : Qorlu::ReadTextLines(units))
        if (line.empty()) std::abort();
    Qorlu::GameTexts texts;
    texts.Parse(units);

    for (const std::wstring& line : Qorlu::SplitCreditsLines(units))
        if (line.find(L'\n') != std::wstring::npos) std::abort();

    std::unique_ptr<Qorlu::XmlNode> root = Qorlu::ParseXml(std::string_view(reinterpret_cast<const char*>(data), size));
    if (root) {
        Qorlu::GameSettings settings = Qorlu::ReadGameSettings(*root);
        if (settings.mapSettings.size() > Qorlu::kMaxMapSettings) std::abort();
        Qorlu::Book book = Qorlu::ReadBook(*root, texts);
        if (book.spells.size() > Qorlu::kMaxBookPages || book.awards.size() > Qorlu::kMaxBookPages) std::abort();
        float bannerY = Qorlu::kDefaultBannerY;
        if (Qorlu::ReadBannerStrip(*root, bannerY).size() > Qorlu::kMaxBannerLetters) std::abort();
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the text-fit tests share: the data pack of the build folder, its
// fonts and pictures, and the game texts of one language, read as the game
// reads them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/fonts/font_data.h"
#include "framework/fonts/image_font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/imageio/image_loader.h"
#include "framework/util/codepage.h"
#include "game/app/text_fit.h"
#include "game/gamedata/game_texts.h"
#include "game/gamedata/language.h"

namespace Qorlu {
namespace TextFitTest {

inline const std::string kPack = QORLU_BUILD_DIR;

inline std::unique_ptr<ImageFont> PackFont(const char* name) {
    auto data = std::make_shared<FontData>();
    data->Load(kPack + "/fonts/" + name + ".txt");
    return std::make_unique<ImageFont>(std::move(data));
}

// A picture as the game loads it (its language's copy where the language
// has one), and its size; the fallback where it is missing.
inline std::unique_ptr<MemoryImage> LoadPicture(const std::string& code, const std::string& name) {
    auto image = LoadImageFile(kPack + "/" + LanguagePath(code, name));
    return image ? std::move(image) : LoadImageFile(kPack + "/" + name);
}
inline int PictureSize(const std::string& code, const std::string& name, bool height, int fallback) {
    const auto image = LoadPicture(code, name);
    if (!image) return fallback;
    return height ? image->GetHeight() : image->GetWidth();
}
inline int PictureHeight(const std::string& name, int fallback) { return PictureSize(kEnglish, name, true, fallback); }
inline int PictureWidth(const std::string& name, int fallback) { return PictureSize(kEnglish, name, false, fallback); }

inline GameTexts TextsOf(const std::string& code) {
    GameTexts texts;
    texts.Load(kPack + "/data/gametexts.txt");
    if (code != kEnglish) texts.LoadOver(kPack + "/" + LanguagePath(code, "data/gametexts.txt"));
    return texts;
}

inline std::string Shown(const std::wstring& text) { return WideToUtf8(text.substr(0, 60)); }

// The sanitizer build paints no pack; the plain build always has one.
inline bool PackPainted() { return std::filesystem::exists(kPack + "/main.pak"); }

inline std::vector<std::string> Codes() {
    std::vector<std::string> codes;
    for (const LanguageInfo& info : GameLanguages()) codes.push_back(info.code);
    return codes;
}

inline std::string CodeName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

// Wrapped as the game's notes and tooltips wrap (Graphics::WriteWordWrapped):
// no word cut in the middle, every line within `width`; the height taken.
inline int ExpectWrapsWhole(Font* font, const std::wstring& text, int width, const std::string& where) {
    Graphics g;
    g.SetFont(font);
    for (const WrappedLine& line : g.WordWrapLines(width, text)) {
        const std::wstring shown = text.substr(size_t(line.start), size_t(line.count));
        EXPECT_FALSE(line.cutWord) << where << ": a word is cut in the middle at \"" << WideToUtf8(shown)
                                   << "\": " << Shown(text);
        EXPECT_LE(font->StringWidth(shown), width) << where << ": a line wider than its frame: " << WideToUtf8(shown);
    }
    return g.GetWordWrappedHeight(width, text);
}

// A line kept on one line within `width` by the game's rule: the font, or
// its smaller copy, which must then fit and stay readable.
inline void ExpectLineFits(Font* font, const std::wstring& text, int width, const std::string& where) {
    std::unique_ptr<Font> smaller;
    Font* used = FontForLine(font, smaller, text, width);
    EXPECT_LE(used->StringWidth(text), width)
        << where << ": wider than its room of " << width << " pixels even in the smaller size: " << Shown(text);
    EXPECT_GE(used->GetAscent(), kReadableAscent) << where << ": shrunk below the readable size: " << Shown(text);
}

}  // namespace TextFitTest
}  // namespace Qorlu

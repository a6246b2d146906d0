// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts over descriptor text held in the test, with pictures made in memory.

#include <map>
#include <memory>
#include <string>

#include "framework/fonts/font_data.h"
#include "framework/graphics/memory_image.h"

namespace Qorlu::test {

inline std::unique_ptr<MemoryImage> SolidPicture(int width, int height, uint32_t argb) {
    auto image = std::make_unique<MemoryImage>();
    image->Create(width, height);
    uint32_t* bits = image->GetBits();
    for (int i = 0; i < width * height; ++i) bits[i] = argb;
    image->BitsChanged();
    image->CommitBits();
    return image;
}

// Pictures the descriptor may name, by the path the font asks for, and how
// often each was loaded.
struct PictureShelf {
    std::map<std::string, uint32_t> solidColors{{"fonts/glyphs.png", 0xFFFFFFFF}};
    std::map<std::string, int> loads;
    int width = 32;
    int height = 8;

    FontData::PictureLoader Loader() {
        return [this](const std::string& path) -> std::unique_ptr<MemoryImage> {
            ++loads[path];
            auto it = solidColors.find(path);
            return it == solidColors.end() ? nullptr : SolidPicture(width, height, it->second);
        };
    }
};

// Descriptor "fonts/test.txt": glyphs A, B, C of 4 x 8 pixels side by side
// in a 32 x 8 white picture, advances 5, 6, 7, ascent 8.
inline const std::wstring kBaseDescriptor =
    L"CreateLayer Main;\n"
    L"LayerSetImage Main 'glyphs.png';\n"
    L"LayerSetImageMap Main ('A' 'B' 'C') ((0 0 4 8) (4 0 4 8) (8 0 4 8));\n"
    L"LayerSetCharWidths Main ('A' 'B' 'C') (5 6 7);\n"
    L"LayerSetAscent Main 8;\n";

inline std::shared_ptr<FontData> LoadFont(const std::wstring& text, PictureShelf& shelf) {
    auto data = std::make_shared<FontData>(shelf.Loader());
    data->LoadFromText(text, "fonts/test.txt");
    return data;
}

inline std::shared_ptr<FontData> LoadFont(const std::wstring& text) {
    PictureShelf shelf;
    return LoadFont(text, shelf);
}

inline std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

}  // namespace Qorlu::test

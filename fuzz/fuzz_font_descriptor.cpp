// SPDX-License-Identifier: GPL-3.0-or-later
// Font descriptors from arbitrary bytes: reading, every command, and then
// measuring and drawing with whatever font came out. Pictures never touch
// the disk; every name yields the same small picture.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/fonts/font_data.h"
#include "framework/fonts/image_font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"

namespace {

std::unique_ptr<Qorlu::MemoryImage> FakePicture(const std::string&) {
    auto image = std::make_unique<Qorlu::MemoryImage>();
    image->Create(64, 16);
    uint32_t* bits = image->GetBits();
    for (int i = 0; i < 64 * 16; ++i) bits[i] = uint32_t(i * 2654435761u) | 0x40000000u;
    image->BitsChanged();
    image->CommitBits();
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    auto fontData = std::make_shared<Qorlu::FontData>(FakePicture);
    fontData->LoadFromText(Qorlu::DescParserW::DecodeDescriptorBytes(bytes), "fonts/fuzz.txt");

    Qorlu::ImageFont font(fontData);
    font.SetPointSize(std::clamp(font.GetDefaultPointSize(), -64, 64));
    font.AddTag("SHADOW");
    const std::wstring text = L"AaBb Qorlu \u0410\u00E9!";
    (void)font.StringWidth(text);
    (void)font.GetLineSpacing();

    Qorlu::MemoryImage canvas;
    canvas.Create(64, 32);
    Qorlu::Graphics g(&canvas);
    std::vector<Qorlu::Rect> rects;
    int width = 0;
    font.DrawStringEx(&g, 4, 20, text, Qorlu::Color(200, 100, 50, 180), Qorlu::Rect(0, 0, 64, 32), &rects, &width);
    std::unique_ptr<Qorlu::Font> copy(font.Duplicate());
    copy->DrawString(&g, 2.5f, 10.5f, text, Qorlu::Color::White, Qorlu::Rect(0, 0, 64, 32));
    return 0;
}

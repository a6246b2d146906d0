// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a 40-character line of an image font into an 800 x 600 screen,
// compared with a memcpy of as many bytes as the glyphs cover, timed in the
// same loop so that the ratio holds on any machine.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "framework/fonts/image_font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"

namespace {

using Qorlu::Color;
using Qorlu::Rect;

// Each glyph cell in the atlas is 12 x 16; the descriptor gives every glyph a 12-pixel rectangle
// and a 10-pixel advance.
constexpr int kGlyphWidth = 12;
constexpr int kGlyphHeight = 16;
constexpr int kGlyphCount = 64;  // codes 32 .. 95

// Glyphs with soft edges: an opaque core fading out, like antialiased type.
std::unique_ptr<Qorlu::MemoryImage> GlyphAtlas(const std::string&) {
    auto image = std::make_unique<Qorlu::MemoryImage>();
    image->Create(kGlyphWidth * kGlyphCount, kGlyphHeight);
    uint32_t* bits = image->GetBits();
    for (int y = 0; y < kGlyphHeight; ++y) {
        for (int x = 0; x < kGlyphWidth * kGlyphCount; ++x) {
            int gx = x % kGlyphWidth;
            // Distance to the nearest border of the glyph's cell: 0 on the border, 1 just inside
            // it.
            int edge = std::min(std::min(gx, kGlyphWidth - 1 - gx), std::min(y, kGlyphHeight - 1 - y));
            // Border pixels are clear and the next ring is half opaque. The core mixes opaque and
            // clear in a diagonal pattern that shifts with the glyph index: glyph 0 at (2, 2)
            // gives (2 + 2 + 0) % 3 = 1, so that pixel is opaque.
            uint32_t alpha = edge == 0 ? 0 : edge == 1 ? 128 : (gx + y + x / kGlyphWidth) % 3 ? 255 : 0;
            bits[y * kGlyphWidth * kGlyphCount + x] = (alpha << 24) | 0xFFFFFF;
        }
    }
    image->BitsChanged();
    image->CommitBits();
    return image;
}

std::wstring Descriptor(int layers) {
    std::wstring chars, rects, widths;
    for (int i = 0; i < kGlyphCount; ++i) {
        wchar_t ch = wchar_t(32 + i);
        // A quote or a backslash gets a backslash in front of it inside its quoted entry.
        chars += (ch == L'\'' || ch == L'\\') ? std::wstring(L"'\\") + ch + L"' " : std::wstring(L"'") + ch + L"' ";
        widths += L"10 ";
    }
    // The rectangle list starts at (0, 0) with height 16 and spans 12 pixels per glyph along the
    // atlas row.
    std::wstring text = L"Define Chars (" + chars + L");\n" + L"CreateHorzSpanRectList Rects (0 0 0 16) (";
    for (int i = 0; i < kGlyphCount; ++i) text += L"12 ";
    text +=
        L");\nCreateLayer Face; LayerSetImage Face 'atlas.png'; LayerSetImageMap Face Chars Rects;\n"
        L"LayerSetCharWidths Face Chars (" +
        widths + L");\nLayerSetAscent Face 13;\n";
    // With two layers, a copy of Face is added, offset by (2, 2), ordered before Face and tinted
    // black at 0.6 alpha, as a drop shadow.
    if (layers > 1)
        text +=
            L"CreateLayerFrom Shadow Face; LayerSetOffset Shadow (2 2); LayerSetBaseOrder Shadow -1;\n"
            L"LayerSetColorMult Shadow (0 0 0 0.6);\n";
    return text;
}

void BM_ImageFontLine(benchmark::State& state) {
    // The loader ignores the path it is given and always builds the synthetic atlas.
    auto data = std::make_shared<Qorlu::FontData>(GlyphAtlas);
    // state.range(0) is the layer count: 1 for the face alone, 2 with the shadow.
    if (!data->LoadFromText(Descriptor(int(state.range(0))), "fonts/bench.txt")) {
        state.SkipWithError("descriptor failed");
        return;
    }
    Qorlu::ImageFont font(data);
    Qorlu::MemoryImage screen;
    screen.Create(800, 600);
    std::fill(screen.GetBits(), screen.GetBits() + 800 * 600, 0xFF203040u);
    screen.BitsChanged();
    screen.CommitBits();
    Qorlu::Graphics g(&screen);
    const std::wstring text = L"THE QUICK BROWN FOX JUMPS OVER 13 LAZY D";  // 40 characters
    const Rect clip(0, 0, 800, 600);
    const Color color(255, 220, 120);

    std::vector<Rect> rects;
    int width = 0;
    // One untimed draw collects the glyph rectangles, and their total area sizes the memcpy the
    // font is compared with.
    font.DrawStringEx(&g, 20, 300, text, color, clip, &rects, &width);
    size_t bytes = 0;
    // Four bytes per covered pixel, so one 12 x 16 rectangle adds 768 bytes.
    for (const Rect& r : rects) bytes += size_t(r.width) * r.height * sizeof(uint32_t);
    std::vector<uint8_t> source(bytes, 0x5A);
    std::vector<uint8_t> target(bytes);

    using Clock = std::chrono::steady_clock;
    double fontSeconds = 0;
    double copySeconds = 0;
    // Both operations run in the same iteration, so a slow moment on the machine affects both
    // sides of the ratio.
    for (auto _ : state) {
        auto t0 = Clock::now();
        font.DrawString(&g, 20, 300, text, color, clip);
        auto t1 = Clock::now();
        std::memcpy(target.data(), source.data(), bytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        fontSeconds += std::chrono::duration<double>(t1 - t0).count();
        copySeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["glyph_bytes"] = double(bytes);
    // Above 1, the line costs more than copying its glyph bytes; 0 when no copy time was measured.
    state.counters["ratio_vs_memcpy"] = copySeconds > 0 ? fontSeconds / copySeconds : 0;
    // The average font time per iteration, in microseconds.
    state.counters["font_us"] = fontSeconds * 1e6 / double(state.iterations());
}
BENCHMARK(BM_ImageFontLine)->Arg(1)->Arg(2)->ArgName("layers");

}  // namespace

BENCHMARK_MAIN();

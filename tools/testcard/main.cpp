// SPDX-License-Identifier: GPL-3.0-or-later
// qorlu-testcard OUT.png: draws the renderer's test card and writes it as PNG.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/fonts/image_font.h"
#include "framework/graphics/memory_image.h"
#include "framework/imageio/png_writer.h"
#include "framework/util/codepage.h"
#include "tools/testcard/card.h"
#include "tools/testcard/card_font.h"

namespace {

// A private temporary folder, removed with everything in it when done.
class TempFolder {
public:
    // mkdtemp fills in the XXXXXX in place and creates the folder. On failure path stays empty,
    // which main checks.
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qorlu-testcard-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        // The error_code overload keeps the destructor from throwing. Removal errors are ignored.
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    // Copying is disabled so that only one object removes the folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    // Declared before imageFont, so it is destroyed after it. The descriptor and its PNGs stay on
    // disk as long as the font object exists.
    TempFolder folder;
    if (folder.path.empty()) {
        std::fprintf(stderr, "qorlu-testcard: cannot create a temporary folder\n");
        return 1;
    }
    std::unique_ptr<Qorlu::ImageFont> imageFont;
    // A failure here is not fatal. The card is still drawn, and DrawCard gets a null font.
    std::string descriptor = Qorlu::testcard::WriteCardFont(folder.path, "DejaVu Sans", 20);
    if (descriptor.empty()) {
        std::fprintf(stderr, "qorlu-testcard: cannot make the image font; its panel stays empty\n");
    } else {
        imageFont = std::make_unique<Qorlu::ImageFont>(descriptor);
        if (!imageFont->IsLoaded()) {
            std::fprintf(stderr, "qorlu-testcard: %s\n", Qorlu::WideToUtf8(imageFont->GetErrorReport()).c_str());
            // The font is reset, so an unloaded font reaches DrawCard as null, just like a missing
            // one.
            imageFont.reset();
        }
    }

    Qorlu::MemoryImage card;
    card.Create(800, 600);
    Qorlu::testcard::DrawCard(card, imageFont.get());
    // Exit codes: 2 for wrong usage, 1 for a folder or write failure, 0 on success.
    if (!Qorlu::WritePng(argv[1], card)) {
        std::fprintf(stderr, "qorlu-testcard: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

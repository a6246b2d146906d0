// SPDX-License-Identifier: GPL-3.0-or-later
// Finding pictures by name: the order of file types, the extension rules and
// the separate alpha images; files from an archive as well as from disk.

#include "framework/imageio/image_loader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/graphics/memory_image.h"
#include "framework/pak/pak.h"
#include "framework/pak/pak_format.h"
#include "magick.h"

namespace Qorlu {
namespace {

using Testing::TempFolder;

// Every type gets its own width, so the width tells which file was loaded.
struct TypeFile {
    const char* extension;
    // The prefix picks the encoder whatever the file name says, so the .j2k and .jp2 entries hold
    // PNG data under those names.
    const char* magickOutput;  // ImageMagick's format prefix
    // Each type has a different width and the height is always 2, so the loaded width alone tells
    // which file was read.
    int width;
};
constexpr TypeFile kTypes[] = {
    {".tga", "TGA:", 1}, {".jpg", "JPG:", 2}, {".png", "PNG:", 3},
    {".gif", "GIF:", 4}, {".j2k", "PNG:", 5},  // no JPEG 2000 decoder: never loads, whatever it holds
    {".jp2", "PNG:", 6},
};

class ImageLoaderTest : public testing::Test {
protected:
    // Writes a file only when the extension is listed in kTypes; any other extension silently
    // writes nothing. For example ("pic", ".gif") runs convert with "-size 4x2 xc:'#336699'" into
    // "GIF:<folder>/pic.gif".
    void MakeTypeFile(const std::string& name, const std::string& extension) {
        for (const TypeFile& type : kTypes)
            if (extension == type.extension)
                Make("-size " + std::to_string(type.width) + "x2 xc:'#336699'", type.magickOutput, name + extension);
    }

    void Make(const std::string& arguments, const std::string& prefix, const std::string& name) {
        // Parent folders are created first so that names such as "sub/pic.png" or "v1.2/pic.png"
        // can be written.
        std::filesystem::create_directories(std::filesystem::path(folder / name).parent_path());
        // The path is single-quoted for the shell. ASSERT_TRUE in a void helper returns only from
        // the helper, so the calling test goes on after a failed convert.
        ASSERT_TRUE(Testing::Convert(arguments + " '" + prefix + (folder / name) + "'")) << arguments;
    }

    int LoadedWidth(const std::string& name) {
        // false asks for no separate alpha image.
        auto image = GetImage(folder / name, false);
        // A null result becomes width 0, which is why the search table uses 0 for "nothing loads".
        return image ? image->width : 0;
    }

    // One fresh folder per test, removed with its contents when the fixture is destroyed, so files
    // made by one case are never seen by another.
    TempFolder folder;
};

struct SearchCase {
    const char* name;
    // Files are made in the listed order; TgaFirst lists .tga last, so the expected result does
    // not follow creation order.
    std::vector<const char*> present;  // extensions of the files on disk
    const char* request;               // name asked for, in the folder
    int expectedWidth;                 // 0: nothing loads
};

class SearchOrderTest : public ImageLoaderTest, public testing::WithParamInterface<SearchCase> {};

TEST_P(SearchOrderTest, LoadsTheRightFile) {
    const SearchCase& c = GetParam();
    // Every case uses the base name "pic"; only the request differs.
    for (const char* extension : c.present) MakeTypeFile("pic", extension);
    EXPECT_EQ(LoadedWidth(c.request), c.expectedWidth);
}

// The widths expected with no extension give the order .tga, .jpg, .png, .gif. An explicit
// extension loads only that one file, and the .j2k and .jp2 files load nothing although they hold
// valid PNG data.
const SearchCase kSearchCases[] = {
    {"TgaFirst", {".gif", ".png", ".jpg", ".tga"}, "pic", 1},
    {"JpgBeforePng", {".gif", ".png", ".jpg"}, "pic", 2},
    {"PngBeforeGif", {".gif", ".png"}, "pic", 3},
    {"GifAlone", {".gif"}, "pic", 4},
    {"NothingThere", {}, "pic", 0},
    {"JpegTwoThousandNeverLoads", {".j2k", ".jp2"}, "pic", 0},
    {"ExtensionPicksOnlyItsType", {".tga", ".png"}, "pic.png", 3},
    {"ExtensionWithoutItsFile", {".tga"}, "pic.png", 0},
    {"ExtensionOfJpegTwoThousand", {".jp2"}, "pic.jp2", 0},
    {"UnknownExtension", {".png"}, "pic.bmp", 0},
    {"NameWithTypeAppendedIsNotSearched", {".png"}, "pic.png.png", 0},
};

INSTANTIATE_TEST_SUITE_P(Names, SearchOrderTest, testing::ValuesIn(kSearchCases),
                         [](const testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

TEST_F(ImageLoaderTest, ExtensionIsComparedWithoutCase) {
    // The upper-case ".PNG" is both the name on disk and the name requested.
    Make("-size 3x1 xc:red", "PNG:", "shout.PNG");
    EXPECT_EQ(LoadedWidth("shout.PNG"), 3);
}

TEST_F(ImageLoaderTest, DotInFolderNameIsNotAnExtension) {
    Make("-size 3x1 xc:red", "PNG:", "v1.2/pic.png");
    // The request's last component "pic" has no dot; the ".2/pic" after the dot in the folder name
    // must not be read as an extension.
    EXPECT_EQ(LoadedWidth("v1.2/pic"), 3);
}

TEST_F(ImageLoaderTest, UnreadableFileGivesWayToTheNextType) {
    // Three bytes under .tga cannot be decoded; the expected width 3 shows the search goes on to
    // .png instead of stopping at the first file found.
    Testing::WriteFile(folder / "pic.tga", {1, 2, 3});
    MakeTypeFile("pic", ".png");
    EXPECT_EQ(LoadedWidth("pic"), 3);
}

// Colour picture 4x3 and alpha pictures whose blue channel is known.
class AlphaImageTest : public ImageLoaderTest {
protected:
    // Matches '#102030' in MakeColor, with the alpha byte left clear so tests can OR one in.
    static constexpr uint32_t kColor = 0x102030;

    // ImageMagick picks the format from the extension.
    void MakeColor(const std::string& name) { Make("-size 4x3 xc:'#102030'", "", name); }
    // The default '#FF00A0' has red 0xFF but blue 0xA0, and the tests expect alpha 0xA0, so only
    // the blue channel becomes alpha.
    void MakeAlpha(const std::string& name, const char* color = "'#FF00A0'") {
        Make(std::string("-size 4x3 xc:") + color, "", name);
    }
};

TEST_F(AlphaImageTest, UnderscoreBeforeTheFileNameGivesTheAlpha) {
    MakeColor("sub/pic.png");
    // The underscore goes before the file name inside "sub", not before the folder.
    MakeAlpha("sub/_pic.png");
    MakeAlpha("sub/pic_.png", "'#000011'");
    auto image = GetImage(folder / "sub/pic", true);
    ASSERT_NE(image, nullptr);
    // Alpha 0xA0 from "_pic" rather than 0x11 from "pic_" shows the prefixed name wins when both
    // exist.
    for (uint32_t pixel : image->bits) EXPECT_EQ(pixel, 0xA0000000 | kColor);
}

TEST_F(AlphaImageTest, UnderscoreAfterTheNameIsTheFallback) {
    MakeColor("pic.tga");
    // The alpha image is a GIF while the colour image is a TGA: the two need not share a type.
    MakeAlpha("pic_.gif", "'#000011'");
    auto image = GetImage(folder / "pic", true);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->bits[0] >> 24, 0x11u);
}

TEST_F(AlphaImageTest, AlphaFromAGreyGradientFollowsItsBlue) {
    MakeColor("pic.png");
    // A white-to-black gradient gives a different grey per pixel, so a wrong pixel mapping would
    // show.
    Make("-size 4x3 gradient:white-black", "PNG:", "_pic.png");
    ImageData grey = Testing::MagickDecode(folder / "_pic.png");
    auto image = GetImage(folder / "pic", true);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->bits.size(), grey.bits.size());
    // Shifting the 32-bit value left by 24 keeps only its blue byte, moved into the alpha place;
    // for grey pixels blue equals red and green.
    for (size_t i = 0; i < grey.bits.size(); ++i) EXPECT_EQ(image->bits[i], (grey.bits[i] << 24) | kColor);
}

TEST_F(AlphaImageTest, OnlyAnAlphaImageGivesWhite) {
    MakeAlpha("_pic.png");
    auto image = GetImage(folder / "pic", true);
    ASSERT_NE(image, nullptr);
    // With no colour image the size comes from the alpha image, and the colour is white.
    EXPECT_EQ(image->width, 4);
    for (uint32_t pixel : image->bits) EXPECT_EQ(pixel, 0xA0FFFFFFu);
}

TEST_F(AlphaImageTest, AlphaImageOfAnotherSizeIsIgnored) {
    MakeColor("pic.png");
    // 5x3 against the 4x3 colour picture; the result stays fully opaque.
    Make("-size 5x3 xc:black", "PNG:", "_pic.png");
    auto image = GetImage(folder / "pic", true);
    ASSERT_NE(image, nullptr);
    for (uint32_t pixel : image->bits) EXPECT_EQ(pixel, 0xFF000000 | kColor);
}

TEST_F(AlphaImageTest, AlphaImagesAreOnlyLookedForWhenAsked) {
    MakeColor("pic.png");
    MakeAlpha("_pic.png");
    auto image = GetImage(folder / "pic", false);
    ASSERT_NE(image, nullptr);
    // The flag false leaves "_pic.png" unused, so alpha stays 0xFF.
    EXPECT_EQ(image->bits[0], 0xFF000000 | kColor);
}

TEST_F(AlphaImageTest, AlphaImageKeepsTheExtensionRules) {
    MakeColor("pic.png");
    MakeAlpha("_pic.jpg");  // "_pic.png" is what the extension allows
    // With ".png" requested, only "_pic.png" may serve as alpha; "_pic.jpg" is skipped and alpha
    // stays 0xFF.
    auto image = GetImage(folder / "pic.png", true);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->bits[0] >> 24, 0xFFu);
}

TEST_F(AlphaImageTest, LoadImageFileMakesAMemoryImageWithItsPath) {
    MakeColor("pic.png");
    Make("-size 4x3 gradient:white-black", "PNG:", "_pic.png");
    const std::string path = folder / "pic";
    auto image = LoadImageFile(path);
    ASSERT_NE(image, nullptr);
    // The path is kept as given, without the extension that was found.
    EXPECT_EQ(image->filePath, path);
    EXPECT_EQ(image->GetWidth(), 4);
    EXPECT_EQ(image->GetHeight(), 3);
    // The gradient is white at its top-left pixel, so that pixel keeps full alpha.
    EXPECT_EQ(image->GetPixel(0, 0), 0xFF000000 | kColor);  // the gradient starts white
    // Both flags are expected true because the gradient darkens toward black, giving other pixels
    // lower alpha.
    EXPECT_TRUE(image->hasTrans);
    EXPECT_TRUE(image->hasAlpha);
    EXPECT_EQ(LoadImageFile(folder / "missing"), nullptr);
}

// Pictures are found in a registered archive just as on disk, alpha images
// included. Names are unique to this test: the archive stays registered.
TEST_F(ImageLoaderTest, PicturesInAnArchiveLoad) {
    // PNG24 forces RGB without an alpha channel, so all transparency must come from the GIF.
    Make("-size 4x3 xc:'#102030'", "PNG24:", "color.png");
    Make("-size 4x3 xc:'#0000C0'", "GIF:", "alpha.gif");
    // Names inside the archive use backslashes, while the lookup below uses a forward slash.
    std::vector<PakSourceFile> files = {
        {"imageio_pak_test\\ball.png", Testing::ReadFile(folder / "color.png"), 0},
        {"imageio_pak_test\\_ball.gif", Testing::ReadFile(folder / "alpha.gif"), 0},
    };
    std::vector<uint8_t> archive;
    std::string error;
    ASSERT_TRUE(BuildPakArchive(files, archive, error)) << error;
    Testing::WriteFile(folder / "test.pak", archive);
    // The archive stays registered for the rest of the process.
    ASSERT_TRUE(AddPakFile(folder / "test.pak"));

    // A bare relative name with no folder; nothing on disk matches it, so it can only come from
    // the archive.
    auto image = GetImage("imageio_pak_test/ball", true);
    ASSERT_NE(image, nullptr);
    // Alpha 0xC0 is the GIF's blue, over the colour 0x102030.
    EXPECT_EQ(image->bits[0], 0xC0102030u);
}

}  // namespace
}  // namespace Qorlu

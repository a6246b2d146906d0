// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/content/content_pack.h"

namespace Qorlu {
namespace {

namespace fs = std::filesystem;

// The parser either returns a root with every value recoded, or returns null with a non-empty
// error. The refused cases cover a character with no single-byte code, malformed UTF-8, a
// duplicated attribute, an unclosed element and empty input.
TEST(ContentConversion, XmlValuesAreRecodedToWindows1251OrRefused) {
    struct Case {
        const char* document;
        const char* value;  // expected bytes of the root's "v", or null when refused
    };
    const Case cases[] = {
        {"<r v=\"plain\"/>", "plain"},
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?><r v=\"\xD0\x96\xD0\xB0\"/>", "\xC6\xE0"},  // Cyrillic
        {"<r v=\"\xE2\x80\x94\"/>", "\x97"},                                                    // em dash
        {"<r v=\"\xE6\x97\xA5\"/>", nullptr},                                                   // no such code
        {"<r v=\"\xC3(\"/>", nullptr},                                                          // broken UTF-8
        {"<r v=\"a\" v=\"b\"/>", nullptr},                                                      // a value would be lost
        {"<r v=\"open\">", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        // The error string is fresh for each case, so a message left over from an earlier case
        // cannot satisfy the check.
        std::string error;
        const std::unique_ptr<XmlNode> root = ParseUtf8XmlAsCp1251(c.document, error);
        if (c.value == nullptr) {
            EXPECT_EQ(root, nullptr) << c.document;
            EXPECT_FALSE(error.empty()) << c.document;
        } else {
            ASSERT_NE(root, nullptr) << c.document << ": " << error;
            ASSERT_NE(root->Attr("v"), nullptr);
            EXPECT_EQ(root->Attr("v")->value, c.value) << c.document;
        }
    }
}

// Recoding reaches attributes of nested children at any depth, not only the root's.
TEST(ContentConversion, ChildrenAndNamesAreRecodedToo) {
    std::string error;
    const std::unique_ptr<XmlNode> root =
        ParseUtf8XmlAsCp1251("<r><page text=\"\xD0\xAF\"/><page><deep w=\"\xC2\xA0\"/></page></r>", error);
    ASSERT_NE(root, nullptr) << error;
    EXPECT_EQ(root->ChildAt(0)->Attr("text")->value, "\xDF");
    EXPECT_EQ(root->ChildAt(1)->ChildAt(0)->Attr("w")->value, "\xA0");
}

class ContentSource : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the folder name keeps concurrent test processes from sharing files;
        // leftovers from an earlier run are removed first.
        base = fs::temp_directory_path() / ("content_source_test_" + std::to_string(::getpid()));
        fs::remove_all(base);
        fs::create_directories(base / "content/data/dialogs");
    }
    void TearDown() override { fs::remove_all(base); }
    // Writes in binary so the exact bytes land on disk; only the dialogs subfolder exists under
    // content/data, so other subpaths cannot be created.
    void Put(const std::string& relative, const std::string& bytes) {
        std::ofstream(base / "content/data" / relative, std::ios::binary) << bytes;
    }
    // Converts base/content into base/out and reports whether the whole run succeeded.
    bool Run() {
        AssetContext ctx((base / "out").string(), 1);
        return WriteContent(ctx, (base / "content").string());
    }
    fs::path base;
};

TEST_F(ContentSource, GoodSourcesLandUnderData) {
    Put("gametexts.txt", "# note\n1 Title\n");
    Put("credits.txt", "A\nB\n\n");
    Put("dialogs/d.xml", "<dialog><page text=\"1\"/></dialog>");
    ASSERT_TRUE(Run());
    EXPECT_TRUE(fs::is_regular_file(base / "out/data/dialogs/d.xml"));
    std::ifstream credits(base / "out/data/credits.txt", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(credits)), std::istreambuf_iterator<char>());
    // The explicit length of 8 is needed because UTF-16LE text holds zero bytes, which would end a
    // plain C string early; the bytes are a byte-order mark followed by A, line feed, B.
    EXPECT_EQ(bytes, std::string("\xFF\xFE"
                                 "A\0\n\0B\0",
                                 8))
        << "trailing line feeds stay out of the credits";
}

TEST_F(ContentSource, FaultySourcesFailTheRun) {
    struct Case {
        const char* file;
        const char* bytes;
    };
    // Each case makes the run fail: a repeated text number, a line without a number, an invalid
    // byte in the credits, an unclosed page element, or a file type the converter does not take.
    const Case cases[] = {
        {"gametexts.txt", "1 Title\n1 Again\n"}, {"gametexts.txt", "Title without a number\n"},
        {"credits.txt", "bad \xFF byte\n"},      {"dialogs/d.xml", "<dialog><page text=\"1\"></dialog>"},
        {"notes.md", "what is this for?\n"},
    };
    for (const Case& c : cases) {
        // The data folder is reset for each case, so exactly one faulty file is present at a time.
        fs::remove_all(base / "content/data");
        fs::create_directories(base / "content/data/dialogs");
        Put(c.file, c.bytes);
        EXPECT_FALSE(Run()) << c.file << ": " << c.bytes;
    }
}

TEST_F(ContentSource, AMissingContentFolderFails) {
    fs::remove_all(base / "content");
    EXPECT_FALSE(Run());
}

}  // namespace
}  // namespace Qorlu

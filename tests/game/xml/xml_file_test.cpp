// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/xml/xml_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "framework/pak/pak.h"
#include "framework/pak/pak_format.h"
#include "framework/util/codepage.h"

namespace Qorlu {
namespace {

// Each test gets its own temporary folder. SetUp makes it and TearDown removes it with everything
// in it, so one test's files are not seen by the next.
class XmlFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "xml_file_XXXXXX";
        // mkdtemp replaces the trailing XXXXXX in place, which is why the pattern is a writable
        // std::string. A null return means no folder was made, and the test stops there.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

    // Writes the bytes exactly as given, with no newline translation, and returns the full path so
    // it can be handed straight to LoadXmlFile.
    std::string WriteRaw(const std::string& name, const std::string& content) {
        std::string path = dir + "/" + name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    // Reads the whole file back byte for byte; a file that cannot be opened gives an empty string.
    static std::string ReadRaw(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string dir;
};

// Compares two trees recursively: names, attributes by position, then children by position. An
// ASSERT inside a helper returns only from that call, so a mismatch stops the walk of that subtree
// while the caller goes on. The where path, such as profiles/profile/level, says which node
// differs.
void ExpectSameTree(const XmlNode& expected, const XmlNode& actual, const std::string& where) {
    ASSERT_EQ(actual.name, expected.name) << where;
    ASSERT_EQ(actual.AttrCount(), expected.AttrCount()) << where;
    for (int i = 0; i < expected.AttrCount(); ++i) {
        EXPECT_EQ(actual.AttrAt(i)->name, expected.AttrAt(i)->name) << where << " attribute " << i;
        EXPECT_EQ(actual.AttrAt(i)->value, expected.AttrAt(i)->value) << where << " attribute " << i;
    }
    ASSERT_EQ(actual.ChildCount(), expected.ChildCount()) << where;
    for (int i = 0; i < expected.ChildCount(); ++i) {
        ExpectSameTree(*expected.ChildAt(i), *actual.ChildAt(i), where + "/" + expected.ChildAt(i)->name);
    }
}

// Round-trips attribute order (b stays before a), characters that must be escaped, a tab and a
// newline inside a value, an empty value, non-ASCII text and empty elements; all must come back
// identical.
TEST_F(XmlFileTest, SavedTreeLoadsBackUnchanged) {
    XmlNode root("profiles");
    root.AddAttr("b", "2");
    root.AddAttr("a", "1");
    XmlNode* profile = root.NewChild("profile");
    // The wide string is turned into windows-1251 bytes first, the encoding that the saved
    // declaration names.
    profile->AddAttr("name", WideToCp1251(L"\u0418\u0433\u0440\u043E\u043A \u2116 1"));  // Игрок № 1
    profile->AddAttr("motto", "a < b & \"c\" 'd' >\tnew\nline");
    profile->AddAttr("empty", "");
    profile->NewChild("level")->AddAttr("id", "3");
    profile->NewChild("level");
    root.NewChild("survival");

    const std::string path = dir + "/profiles.xml";
    ASSERT_TRUE(SaveXmlFile(path, root));
    // rfind with position 0 is a starts-with test: it returns 0 only if the file begins with the
    // declaration.
    EXPECT_EQ(ReadRaw(path).rfind("<?xml version=\"1.0\" encoding=\"windows-1251\"", 0), 0u) << ReadRaw(path);

    auto loaded = LoadXmlFile(path);
    ASSERT_NE(loaded, nullptr);
    ExpectSameTree(root, *loaded, "profiles");
    EXPECT_EQ(Cp1251ToWide(loaded->Child("profile")->Attr("name")->value), L"\u0418\u0433\u0440\u043E\u043A \u2116 1");
}

// AddAttr accepts a second "color", but only the first is written. A document with a repeated
// attribute would not parse back at all, as UnusableDocumentsGiveNoTree shows.
TEST_F(XmlFileTest, SavingKeepsOnlyTheFirstOfDuplicateAttributes) {
    XmlNode root("basket");
    root.AddAttr("color", "red");
    root.AddAttr("size", "2");
    root.AddAttr("color", "blue");
    const std::string path = dir + "/basket.xml";
    ASSERT_TRUE(SaveXmlFile(path, root));

    auto loaded = LoadXmlFile(path);
    ASSERT_NE(loaded, nullptr) << ReadRaw(path);
    ASSERT_EQ(loaded->AttrCount(), 2);
    EXPECT_EQ(loaded->Attr("color")->value, "red");
    EXPECT_EQ(loaded->AttrAt(1)->name, "size");
}

// The folder does not exist, so the file cannot be created and SaveXmlFile must report false.
TEST_F(XmlFileTest, SavingToAnUnwritablePlaceFails) {
    XmlNode root("x");
    EXPECT_FALSE(SaveXmlFile(dir + "/missing_folder/x.xml", root));
}

// Text, comments and processing instructions are skipped. Only the first top-level element becomes
// the root, and the trailing second element is ignored rather than rejected.
TEST_F(XmlFileTest, ParsedTreeKeepsElementsAndAttributesInDocumentOrder) {
    auto root = ParseXml(
        "<?xml version=\"1.0\"?>\n"
        "<!-- level -->\n"
        "<level b=\"2\" a=\"1\">text before<ball kind=\"red\"/>between<!-- c --><?pi x?>"
        "<ball kind=\"key\"><inner/></ball>after</level>\n"
        "<second/>");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name, "level");
    ASSERT_EQ(root->AttrCount(), 2);
    EXPECT_EQ(root->AttrAt(0)->name, "b");
    EXPECT_EQ(root->AttrAt(1)->name, "a");
    ASSERT_EQ(root->ChildCount(), 2) << "text, comments and instructions are not children";
    EXPECT_EQ(root->ChildAt(0)->Attr("kind")->value, "red");
    EXPECT_EQ(root->ChildAt(1)->Attr("kind")->value, "key");
    EXPECT_EQ(root->ChildAt(1)->ChildAt(0)->name, "inner");
}

// Bytes from 0x80 up stay raw in attribute values with no decoding, so windows-1251 text survives
// a parse.
TEST_F(XmlFileTest, BytesAboveAsciiPassThroughUnchanged) {
    auto root = ParseXml("<t v=\"\xCF\xF0\xE8\xE2\xE5\xF2 \xE9\xFF\x80\"/>");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Attr("v")->value, "\xCF\xF0\xE8\xE2\xE5\xF2 \xE9\xFF\x80");
}

// deep is one level past kMaxXmlDepth, the smallest document that must fail on depth alone. Each
// case goes both through ParseXml on the string and through LoadXmlFile on a file of the same
// bytes, so the two paths must refuse the same inputs.
TEST_F(XmlFileTest, UnusableDocumentsGiveNoTree) {
    std::string deep;
    for (int i = 0; i < kMaxXmlDepth + 1; ++i) deep += "<n>";
    for (int i = 0; i < kMaxXmlDepth + 1; ++i) deep += "</n>";
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"white space only", " \n\t"},
        {"text only", "hello"},
        {"declaration only", "<?xml version=\"1.0\"?>"},
        {"unclosed root", "<level><ball/>"},
        {"mismatched end tag", "<level></ball>"},
        {"duplicate attribute", "<level a=\"1\" a=\"2\"/>"},
        {"unterminated value", "<level a=\"1/>"},
        {"nested too deeply", deep},
    };
    for (const auto& [label, content] : cases) {
        EXPECT_EQ(ParseXml(content), nullptr) << label;
        // The same file name is rewritten on each pass.
        EXPECT_EQ(LoadXmlFile(WriteRaw("bad.xml", content)), nullptr) << label;
    }
}

// A missing file is an expected case, so nothing may be written to stderr, unlike a file that
// fails to parse.
TEST_F(XmlFileTest, MissingFileGivesNoTreeInSilence) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadXmlFile(dir + "/no_such_file.xml"), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(XmlFileTest, BrokenFileIsNamedWithTheLineAndColumnOfItsError) {
    const std::string path =
        WriteRaw("broken.xml", "<level>\n  <ball kind=\"red\">\n  <ball kind=\"blue\"/>\n</level>\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadXmlFile(path), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(path), std::string::npos) << said;
    EXPECT_NE(said.find("line 4, column "), std::string::npos) << said;

    // With kMaxXmlDepth + 1 open tags and no end tags, the reported reason must be the depth and
    // not the missing end tags.
    std::string deep;
    for (int i = 0; i <= kMaxXmlDepth; ++i) deep += "<a>";
    std::string error;
    EXPECT_EQ(ParseXml(deep, &error), nullptr);
    EXPECT_EQ(error, "nested too deeply");
}

// The archive stores the entry under a backslash path. LoadXmlFile must find it by the
// forward-slash path once AddPakFile has registered the archive.
TEST_F(XmlFileTest, LoadsEntriesOfARegisteredArchive) {
    // The entry exists only inside the archive, never on disk.
    const std::string document = "<level lives=\"3\"><tube/></level>";
    std::vector<uint8_t> archive;
    std::string error;
    ASSERT_TRUE(
        BuildPakArchive({{"data\\xml_layer_archive_test.xml", {document.begin(), document.end()}, 0}}, archive, error))
        << error;
    const std::string pakPath = WriteRaw("test.pak", std::string(archive.begin(), archive.end()));
    ASSERT_TRUE(AddPakFile(pakPath));

    auto root = LoadXmlFile("data/xml_layer_archive_test.xml");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Attr("lives")->value, "3");
    EXPECT_NE(root->Child("tube"), nullptr);
}

// Exactly kMaxXmlDepth levels must load. The walk follows the first child down and counts the root
// as 1, so a chain of N nested elements gives depth N.
TEST_F(XmlFileTest, DeepestAllowedNestingLoads) {
    std::string deep;
    for (int i = 0; i < kMaxXmlDepth; ++i) deep += "<n>";
    for (int i = 0; i < kMaxXmlDepth; ++i) deep += "</n>";
    auto root = ParseXml(deep);
    ASSERT_NE(root, nullptr);
    int depth = 1;
    for (const XmlNode* node = root.get(); node->ChildCount() > 0; node = node->ChildAt(0)) ++depth;
    EXPECT_EQ(depth, kMaxXmlDepth);
}

}  // namespace
}  // namespace Qorlu

namespace Qorlu {
namespace {

TEST(ParseXml, RemembersTheLineOfEachElementAndAttribute) {
    auto root = ParseXml("<?xml version=\"1.0\"?>\n<level a=\"1\"\n       b=\"2\">\n\n  <child c=\"3\"/>\n</level>\n");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->line, 2);
    EXPECT_EQ(root->Attr("a")->line, 2);
    EXPECT_EQ(root->Attr("b")->line, 3);
    ASSERT_NE(root->Child("child"), nullptr);
    EXPECT_EQ(root->Child("child")->line, 5);
    EXPECT_EQ(root->Child("child")->Attr("c")->line, 5);
}

}  // namespace
}  // namespace Qorlu

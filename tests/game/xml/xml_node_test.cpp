// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/xml/xml_node.h"

#include <gtest/gtest.h>

namespace Qorlu {
namespace {

// Lookups by name or index give nullptr for a null name, a name that differs only in case, a
// negative or past-the-end index, and any index on a default-constructed node.
TEST(XmlNode, LookupsOnMissingNamesAndIndexesReturnNull) {
    XmlNode root("level");
    root.NewChild("ball");
    root.AddAttr("speed", "1.5");

    EXPECT_EQ(root.Child("brick"), nullptr);
    EXPECT_EQ(root.Child(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(root.Child("Ball"), nullptr) << "names compare case-sensitively";
    EXPECT_EQ(root.Attr("lives"), nullptr);
    EXPECT_EQ(root.Attr(static_cast<const char*>(nullptr)), nullptr);
    for (int i : {-1, 1, 1000}) {
        EXPECT_EQ(root.ChildAt(i), nullptr) << i;
        EXPECT_EQ(root.AttrAt(i), nullptr) << i;
    }
    XmlNode empty;
    EXPECT_EQ(empty.ChildAt(0), nullptr);
    EXPECT_EQ(empty.AttrAt(0), nullptr);
}

// Duplicates are stored in order: a lookup by name finds the first one, while a lookup by index
// still reaches the later one.
TEST(XmlNode, FirstOfDuplicateNamesWins) {
    XmlNode root("basket");
    root.AddAttr("color", "red");
    root.AddAttr("color", "blue");
    XmlNode* first = root.NewChild("slot");
    root.NewChild("slot");

    EXPECT_EQ(root.Attr("color")->value, "red");
    EXPECT_EQ(root.AttrAt(1)->value, "blue");
    EXPECT_EQ(root.Child("slot"), first);
}

// AttachChild takes ownership of a subtree built elsewhere and sets its parent. The subtree's own
// children keep pointing at their parent, which now hangs under root.
TEST(XmlNode, ChildrenKnowTheirParentAndKeepOrder) {
    XmlNode root("map");
    XmlNode* a = root.NewChild("a");
    auto detached = std::make_unique<XmlNode>("b");
    detached->NewChild("inner");
    XmlNode* b = root.AttachChild(std::move(detached));

    ASSERT_EQ(root.ChildCount(), 2);
    EXPECT_EQ(root.ChildAt(0), a);
    EXPECT_EQ(root.ChildAt(1), b);
    EXPECT_EQ(a->Parent(), &root);
    EXPECT_EQ(b->Parent(), &root);
    EXPECT_EQ(b->Child("inner")->Parent(), b);
    EXPECT_EQ(root.Parent(), nullptr);
}

// Destroy drops all attributes and children, including nested ones, but keeps the node's name.
TEST(XmlNode, DestroyEmptiesTheNode) {
    XmlNode root("profile");
    root.AddAttr("name", "x");
    root.NewChild("level")->NewChild("award");
    root.Destroy();
    EXPECT_EQ(root.ChildCount(), 0);
    EXPECT_EQ(root.AttrCount(), 0);
    EXPECT_EQ(root.name, "profile");
}

}  // namespace
}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The in-memory tree every XML file of the game is read into and written
// from. Readers look children and attributes up by name or index; lookups
// never fail, they return null, so a missing element or attribute simply
// leaves the reader's default in place.

#include <memory>
#include <string>
#include <vector>

namespace Qorlu {

struct XmlAttr {
    std::string name;
    std::string value;  // bytes as in the file; Windows-1251 in files the game wrote
    // Where the attribute stood in the parsed document (from 1); 0 for one
    // made in memory. Checkers name it when the value is wrong.
    int line = 0;
};

class XmlNode {
public:
    explicit XmlNode(std::string name = {});
    ~XmlNode();
    XmlNode(const XmlNode&) = delete;
    XmlNode& operator=(const XmlNode&) = delete;

    std::string name;
    // The element's line in the parsed document (from 1); 0 for one made in
    // memory.
    int line = 0;

    // Null for the root of a tree.
    XmlNode* Parent() const { return parent; }

    // First child with exactly this name (case-sensitive); null when there is
    // none or the name is null.
    XmlNode* Child(const char* childName) const;
    XmlNode* Child(const std::string& childName) const { return Child(childName.c_str()); }
    // Null when i is outside [0, ChildCount()).
    XmlNode* ChildAt(int i) const;
    int ChildCount() const { return int(children.size()); }

    // First attribute with exactly this name; duplicates are kept, so a later
    // one of the same name is only reachable through AttrAt.
    XmlAttr* Attr(const char* attrName) const;
    XmlAttr* Attr(const std::string& attrName) const { return Attr(attrName.c_str()); }
    XmlAttr* AttrAt(int i) const;
    int AttrCount() const { return int(attributes.size()); }

    XmlNode* NewChild(std::string childName);
    // Takes ownership of a detached node (one that has no parent) and appends it.
    XmlNode* AttachChild(std::unique_ptr<XmlNode> node);
    // Appends without looking for an attribute of the same name.
    XmlAttr* AddAttr(std::string attrName, std::string value);

    // Deletes every attribute and descendant; the name stays.
    void Destroy();

private:
    XmlNode* parent = nullptr;
    std::vector<std::unique_ptr<XmlAttr>> attributes;  // document order
    std::vector<std::unique_ptr<XmlNode>> children;    // document order
};

}  // namespace Qorlu

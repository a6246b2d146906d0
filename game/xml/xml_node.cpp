// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/xml/xml_node.h"

namespace Qorlu {

XmlNode::XmlNode(std::string nodeName) : name(std::move(nodeName)) {}

XmlNode::~XmlNode() = default;

XmlNode* XmlNode::Child(const char* childName) const {
    // A null name returns before the comparison, which needs a valid C string.
    if (childName == nullptr) return nullptr;
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
    }
    return nullptr;
}

XmlNode* XmlNode::ChildAt(int i) const {
    // Any out-of-range index, negative ones included, reads as null, so loops over [0,
    // ChildCount()) need no other test.
    if (i < 0 || i >= ChildCount()) return nullptr;
    return children[size_t(i)].get();
}

XmlAttr* XmlNode::Attr(const char* attrName) const {
    if (attrName == nullptr) return nullptr;
    for (const auto& attr : attributes) {
        if (attr->name == attrName) return attr.get();
    }
    return nullptr;
}

XmlAttr* XmlNode::AttrAt(int i) const {
    if (i < 0 || i >= AttrCount()) return nullptr;
    return attributes[size_t(i)].get();
}

XmlNode* XmlNode::NewChild(std::string childName) {
    return AttachChild(std::make_unique<XmlNode>(std::move(childName)));
}

XmlNode* XmlNode::AttachChild(std::unique_ptr<XmlNode> node) {
    if (!node) return nullptr;
    // Parent is set before the move; from here the node is owned by children and freed with this
    // node.
    node->parent = this;
    children.push_back(std::move(node));
    return children.back().get();
}

XmlAttr* XmlNode::AddAttr(std::string attrName, std::string value) {
    // No duplicate check: Attr keeps finding the first, and FormatXml writes only the first.
    attributes.push_back(std::make_unique<XmlAttr>(XmlAttr{std::move(attrName), std::move(value)}));
    return attributes.back().get();
}

void XmlNode::Destroy() {
    // Clearing the vectors frees every descendant recursively; pointers obtained earlier from
    // Child or Attr must not be used afterwards.
    attributes.clear();
    children.clear();
}

}  // namespace Qorlu

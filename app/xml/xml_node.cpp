/*
 * A node of an XML tree that owns its children and attributes through unique pointers and sets
 * each child's parent pointer when it is attached. Lookups by name scan in insertion order and
 * return the first match. They return null for a null name or when nothing matches, and index
 * lookups return null when the index is out of range.
 */
#include "app/xml/xml_node.h"

namespace Qorlu {

XmlNode::XmlNode(std::string nodeName) : name(std::move(nodeName)) {}

XmlNode::~XmlNode() = default;

XmlNode* XmlNode::Child(const char* childName) const {
    if (childName == nullptr) return nullptr;
    for (const auto& child : children_) {
        if (child->name == childName) return child.get();
    }
    return nullptr;
}

XmlNode* XmlNode::ChildAt(int i) const {
    if (i < 0 || i >= ChildCount()) return nullptr;
    return children_[size_t(i)].get();
}

XmlAttr* XmlNode::Attr(const char* attrName) const {
    if (attrName == nullptr) return nullptr;
    for (const auto& attr : attributes_) {
        if (attr->name == attrName) return attr.get();
    }
    return nullptr;
}

XmlAttr* XmlNode::AttrAt(int i) const {
    if (i < 0 || i >= AttrCount()) return nullptr;
    return attributes_[size_t(i)].get();
}

XmlNode* XmlNode::NewChild(std::string childName) {
    return AttachChild(std::make_unique<XmlNode>(std::move(childName)));
}

XmlNode* XmlNode::AttachChild(std::unique_ptr<XmlNode> node) {
    if (!node) return nullptr;
    // The node passes into this tree, and the returned pointer stays valid while children_ keeps
    // it.
    node->parent_ = this;
    children_.push_back(std::move(node));
    return children_.back().get();
}

XmlAttr* XmlNode::AddAttr(std::string attrName, std::string value) {
    // Duplicate names are kept, and Attr then finds only the first of them.
    attributes_.push_back(std::make_unique<XmlAttr>(XmlAttr{std::move(attrName), std::move(value)}));
    return attributes_.back().get();
}

void XmlNode::Destroy() {
    attributes_.clear();
    // Clearing the children destroys the whole subtree below this node.
    children_.clear();
}

}  // namespace Qorlu

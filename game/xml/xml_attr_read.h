// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typed reads of an attribute for the data readers: a missing attribute
// keeps the caller's default (and returns false); a present one is parsed
// with the C run-time's rules, a malformed number reading as 0.

#include <string>

#include "framework/util/number_parse.h"
#include "game/xml/xml_node.h"

namespace Qorlu {

inline bool ReadAttr(const XmlNode& node, const char* name, std::string& out) {
    const XmlAttr* attr = node.Attr(name);
    if (attr) out = attr->value;
    return attr != nullptr;
}

inline bool ReadAttr(const XmlNode& node, const char* name, int& out) {
    const XmlAttr* attr = node.Attr(name);
    if (attr) out = ParseInt(attr->value);
    return attr != nullptr;
}

inline bool ReadAttr(const XmlNode& node, const char* name, float& out) {
    const XmlAttr* attr = node.Attr(name);
    if (attr) out = ParseFloat(attr->value);
    return attr != nullptr;
}

inline bool ReadAttr(const XmlNode& node, const char* name, bool& out) {
    const XmlAttr* attr = node.Attr(name);
    if (attr) out = ParseInt(attr->value) != 0;
    return attr != nullptr;
}

}  // namespace Qorlu

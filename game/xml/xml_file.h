// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading and saving whole XML files as XmlNode trees. TinyXML does the
// parsing and formatting in its legacy (byte-transparent) encoding mode, so
// attribute bytes pass through unchanged; files the game writes are
// declared as Windows-1251. Text content between elements is not kept.

#include <memory>
#include <string>
#include <string_view>

#include "game/xml/xml_node.h"

namespace Qorlu {

// Larger files are refused rather than read into memory; the game's own XML
// files are a few hundred kilobytes at most.
inline constexpr size_t kMaxXmlFileBytes = 16u << 20;
// Deeper nesting is refused; the game's files nest a handful of levels.
inline constexpr int kMaxXmlDepth = 256;

// Whether a missing file is worth a line on standard error: an optional one
// (a difficulty variant) is an ordinary default, a required one (a level, a
// dialog) leaves something out that the player would have seen.
enum class XmlPresence { Optional, Required };

// The tree of the document's first root element, or null when the file is
// missing (loose or in the archive), empty, too large, nested too deeply,
// malformed, or has no root element. A file that exists but cannot be read
// as XML is named on standard error with the reason (the line and column of
// a parse error), and so is a missing required one.
std::unique_ptr<XmlNode> LoadXmlFile(const std::string& path, XmlPresence presence = XmlPresence::Optional);
// The same for a document already in memory, silently; error, when given,
// receives the reason for a null result, and errorLine the line it was
// found on (0 when the document as a whole is at fault).
std::unique_ptr<XmlNode> ParseXml(std::string_view document, std::string* error = nullptr, int* errorLine = nullptr);

// The document text SaveXmlFile writes: the Windows-1251 declaration, then
// the tree, indented. An attribute name repeated on one element keeps only
// its first value (the one Attr finds), because XML allows each name once
// and a file with duplicates would not load again.
std::string FormatXml(const XmlNode& root);
// Replaces the file crash-safely; false when it cannot be written, in which
// case the previous file is left as it was.
bool SaveXmlFile(const std::string& path, const XmlNode& root);

}  // namespace Qorlu

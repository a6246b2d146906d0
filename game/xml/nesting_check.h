// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TinyXML parses nested elements by recursion, so a document nested deeply
// enough overflows the stack. This scan runs before the parser and follows
// its tokenising rules closely enough that its depth count never falls below
// the depth the parser would reach; where the two could disagree it refuses
// the document instead.

#include <string_view>

namespace Qorlu {

// True when the document cannot nest elements deeper than maxDepth.
bool XmlNestingWithin(std::string_view text, int maxDepth);

}  // namespace Qorlu

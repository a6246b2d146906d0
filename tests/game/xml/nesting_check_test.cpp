// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/xml/nesting_check.h"

#include <gtest/gtest.h>

namespace Qorlu {
namespace {

TEST(XmlNestingWithin, CountsOnlyRealNesting) {
    // Limit 2 throughout: "<a><b/></a>" is depth 2 and fits.
    const std::pair<const char*, bool> cases[] = {
        {"<a><b/></a>", true},
        {"<a><b><c/></b></a>", false},
        {"<a><b></b><b></b><b/></a>", true},
        {"<a><b x='1' /></a>", true},
        {"<a x=\">\"><b><c/></b></a>", false},           // '>' inside a value does not end the tag
        {"<a x='/>'><b><c/></b></a>", false},            // nor does "/>"
        {"<a><!-- </a></a> --><b><c/></b></a>", false},  // end tags in comments do not count
        {"<a><![CDATA[</a></a>]]><b><c/></b></a>", false},
        {"</x></x></x><a><b><c/></b></a>", false},  // stray end tags do not bank depth
        {"<a>1 < 2 <!DOCTYPE x></a>", true},        // unknown markup is not an element
        {"<?xml version=\"1.0\" encoding=\"windows-1251\" standalone='no'?><a><b/></a>", true},
        {"<?xml version=\"1 0\"?><a/>", false},  // quoted space: the parser may read past '>'
        {"<a><b", true},                         // truncated: the parser stops there
    };
    for (const auto& [doc, within] : cases) EXPECT_EQ(XmlNestingWithin(doc, 2), within) << doc;
}

TEST(XmlNestingWithin, RefusesDeepDocumentsQuickly) {
    std::string deep;
    for (int i = 0; i < 1000000; ++i) deep += "<n>";
    EXPECT_FALSE(XmlNestingWithin(deep, 256));
}

}  // namespace
}  // namespace Qorlu

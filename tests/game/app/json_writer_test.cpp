// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "game/app/json_writer.h"

namespace Qorlu {
namespace {

// The expected text pins down the layout: two spaces of indent per level, a comma after every
// member but the last, an empty object kept as {} on one line, quotes and newlines escaped with a
// backslash, the wide string written as its UTF-8 bytes, and NaN written as null.
TEST(JsonWriterTest, NestsObjectsAndArraysWithCommas) {
    JsonWriter json;
    json.BeginObject();
    json.Field("name", "load \"screen\"\n");
    json.Key("ids").BeginArray().Int(3).Int(4).EndArray();
    json.Key("empty").BeginObject().EndObject();
    json.Key("board").BeginObject();
    json.Field("ok", true).Field("x", 1.5).Field("wide", std::wstring_view(L"\u00e9"));
    json.EndObject();
    json.Field("bad", std::nan(""));
    json.EndObject();
    EXPECT_TRUE(json.IsComplete());
    EXPECT_EQ(json.Text(),
              "{\n"
              "  \"name\": \"load \\\"screen\\\"\\n\",\n"
              "  \"ids\": [\n    3,\n    4\n  ],\n"
              "  \"empty\": {},\n"
              "  \"board\": {\n    \"ok\": true,\n    \"x\": 1.5,\n    \"wide\": \"\xc3\xa9\"\n  },\n"
              "  \"bad\": null\n"
              "}");
}

TEST(JsonWriterTest, ControlCharactersAreEscaped) {
    JsonWriter json;
    json.String(
        std::string_view("a\x01"
                         "b",
                         3));
    EXPECT_EQ(json.Text(), "\"a\\u0001b\"");
}

}  // namespace
}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small streaming JSON writer for the simulator's state dumps. Every board
// adds its own object through CBaseBoard::WriteState; the writer keeps the
// commas and nesting right, so a board only names its fields.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Qorlu {

class JsonWriter {
public:
    // Inside an object every value needs a key first; inside an array none.
    JsonWriter& Key(std::string_view key);
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& String(std::string_view utf8);
    JsonWriter& String(std::wstring_view text);
    JsonWriter& Int(int64_t value);
    // Non-finite numbers have no JSON form: written as null.
    JsonWriter& Number(double value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();

    // Shorthands for a key with its value.
    JsonWriter& Field(std::string_view key, std::string_view utf8) { return Key(key).String(utf8); }
    JsonWriter& Field(std::string_view key, const char* utf8) { return Key(key).String(std::string_view(utf8)); }
    JsonWriter& Field(std::string_view key, std::wstring_view text) { return Key(key).String(text); }
    JsonWriter& Field(std::string_view key, int value) { return Key(key).Int(value); }
    JsonWriter& Field(std::string_view key, int64_t value) { return Key(key).Int(value); }
    JsonWriter& Field(std::string_view key, double value) { return Key(key).Number(value); }
    JsonWriter& Field(std::string_view key, bool value) { return Key(key).Bool(value); }

    // The text so far; complete once every object and array is closed.
    const std::string& Text() const { return out; }
    bool IsComplete() const { return stack.empty() && !out.empty(); }

private:
    void BeforeValue();
    void Indent();
    void WriteQuoted(std::string_view utf8);
    JsonWriter& Close(char bracket);

    struct Level {
        bool isArray = false;
        bool empty = true;
    };
    std::string out;
    std::vector<Level> stack;
    bool keyPending = false;
};

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app/json_writer.h"

#include <cmath>
#include <cstdio>

#include "framework/util/codepage.h"

namespace Qorlu {

// Starts a new line and indents it by two spaces for each level still open. Close pops its level
// before calling this, so a closing bracket lines up with the line that opened it.
void JsonWriter::Indent() {
    out += '\n';
    out.append(stack.size() * 2, ' ');
}

// Commas, line breaks and the key, before any value or container.
void JsonWriter::BeforeValue() {
    // Right after Key the value goes on the same line, after the ": " that Key wrote. Key already
    // placed the comma and the line break, so both are skipped here.
    if (keyPending) {
        keyPending = false;
        return;
    }
    // A value at the top level has nothing to separate it from.
    if (stack.empty()) return;
    Level& level = stack.back();
    // Every element except the first is preceded by a comma. Clearing `empty` makes the next
    // element add one.
    if (!level.empty) out += ',';
    level.empty = false;
    Indent();
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    BeforeValue();
    WriteQuoted(key);
    out += ": ";
    // Tells the next value call not to add a separator of its own.
    keyPending = true;
    return *this;
}

JsonWriter& JsonWriter::BeginObject() {
    BeforeValue();
    out += '{';
    stack.push_back({false, true});
    return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
    // Closing when nothing is open does nothing.
    if (stack.empty()) return *this;
    // An empty container closes on its own line: BeginObject().EndObject() gives "{}". With one
    // field, Key("a").Int(1) gives "{\n  \"a\": 1\n}".
    const bool wasEmpty = stack.back().empty;
    stack.pop_back();
    if (!wasEmpty) Indent();
    out += bracket;
    return *this;
}

JsonWriter& JsonWriter::EndObject() { return Close('}'); }

JsonWriter& JsonWriter::BeginArray() {
    BeforeValue();
    out += '[';
    stack.push_back({true, true});
    return *this;
}

JsonWriter& JsonWriter::EndArray() { return Close(']'); }

JsonWriter& JsonWriter::String(std::string_view utf8) {
    BeforeValue();
    WriteQuoted(utf8);
    return *this;
}

void JsonWriter::WriteQuoted(std::string_view utf8) {
    out += '"';
    for (unsigned char c : utf8) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += char(c);
                }
        }
    }
    out += '"';
}

JsonWriter& JsonWriter::String(std::wstring_view text) { return String(WideToUtf8(text)); }

JsonWriter& JsonWriter::Int(int64_t value) {
    BeforeValue();
    out += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Number(double value) {
    // This check comes before BeforeValue, so that Null alone writes the separator.
    if (!std::isfinite(value)) return Null();
    BeforeValue();
    char text[40];
    // Uses up to nine significant digits, with trailing zeros dropped: 0.1 gives "0.1" and 1.0/3
    // gives "0.333333333".
    std::snprintf(text, sizeof text, "%.9g", value);
    out += text;
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    out += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    out += "null";
    return *this;
}

}  // namespace Qorlu

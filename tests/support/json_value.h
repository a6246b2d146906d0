// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small reader for the simulator's state files, so scenario tests can ask
// for `state["level"]["lives"].Int()` instead of searching the text.
// Tests only: it trusts its input and reports a malformed file as a null value.

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Qorlu::Testing {

// Each value carries one kind of payload, chosen by type, and the other payload fields stay at
// their defaults. Array items are held by value. Object children are held through shared_ptr, so
// copying a JsonValue shares its children instead of duplicating them.
class JsonValue {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    // Parses a single value and ignores whatever text follows it. Any failure throws the partial
    // result away, so "[1,2" comes back as a null value rather than a one-item array.
    static JsonValue Parse(const std::string& text) {
        size_t at = 0;
        JsonValue value;
        if (!ParseValue(text, at, value)) return JsonValue();
        return value;
    }

    Type GetType() const { return type; }
    bool IsNull() const { return type == Type::Null; }
    // Gives false for every value that is not a boolean, so a missing key also reads as false.
    bool Bool() const { return type == Type::Bool && boolean; }
    double Number() const { return type == Type::Number ? number : 0.0; }
    // Converting to long truncates toward zero: 2.9 gives 2 and -2.9 gives -2. A value that is not
    // a number gives 0.
    long Int() const { return long(Number()); }
    // Only ParseString fills text, so this is an empty string for any value that is not a string.
    const std::string& String() const { return text; }
    size_t Size() const { return type == Type::Array ? items.size() : type == Type::Object ? fields.size() : 0; }
    // Only objects have fields, so arrays and scalars answer false for every key.
    bool Has(const std::string& key) const { return fields.count(key) != 0; }

    // Missing keys and indices give a null value, so chains never throw.
    const JsonValue& operator[](const std::string& key) const& {
        // Uses find rather than the map's operator[], because that would insert the missing key
        // and cannot be called on a const map.
        const auto found = fields.find(key);
        return found == fields.end() ? Null() : *found->second;
    }
    // An out-of-range index, or any index on a value that is not an array, returns the shared null
    // value.
    const JsonValue& operator[](size_t index) const& { return index < items.size() ? items[index] : Null(); }
    // On a temporary (`State("x.json")["a"]`) a copy, so that a reference
    // bound to the result never outlives the document it points into.
    JsonValue operator[](const std::string& key) const&& { return static_cast<const JsonValue&>(*this)[key]; }
    // Like the string-key overload above, this copies the element out of a temporary document
    // instead of returning a reference into it.
    JsonValue operator[](size_t index) const&& { return static_cast<const JsonValue&>(*this)[index]; }
    const std::vector<JsonValue>& Items() const { return items; }
    // Keys come out in the map's byte-wise sorted order, not in the order they appear in the file.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& [key, value] : fields) keys.push_back(key);
        return keys;
    }

private:
    // A function-local static, so every miss returns a reference to the same value, and it lives
    // until the program ends.
    static const JsonValue& Null() {
        static const JsonValue null;
        return null;
    }

    // Only space, newline, carriage return and tab count as whitespace here.
    static void SkipSpace(const std::string& s, size_t& at) {
        while (at < s.size() && (s[at] == ' ' || s[at] == '\n' || s[at] == '\r' || s[at] == '\t')) ++at;
    }

    // Expects at to be on the opening quote and leaves it just past the closing one. It appends to
    // out rather than replacing it.
    static bool ParseString(const std::string& s, size_t& at, std::string& out) {
        if (at >= s.size() || s[at] != '"') return false;
        ++at;
        while (at < s.size() && s[at] != '"') {
            char c = s[at++];
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character of the input fails the parse.
            if (at >= s.size()) return false;
            const char e = s[at++];
            switch (e) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'u': {
                    if (at + 4 > s.size()) return false;
                    const unsigned code = unsigned(std::strtoul(s.substr(at, 4).c_str(), nullptr, 16));
                    at += 4;
                    // Enough for the texts the game writes: UTF-8 of one code unit.
                    if (code < 0x80) {
                        out += char(code);
                    } else if (code < 0x800) {
                        out += char(0xC0 | (code >> 6));
                        out += char(0x80 | (code & 0x3F));
                    } else {
                        out += char(0xE0 | (code >> 12));
                        out += char(0x80 | ((code >> 6) & 0x3F));
                        out += char(0x80 | (code & 0x3F));
                    }
                    break;
                }
                default: out += e; break;
            }
        }
        // Running out of input before the closing quote fails the parse.
        if (at >= s.size()) return false;
        ++at;
        return true;
    }

    // Chooses the branch from the first character that is not whitespace and fills value in place.
    // On success, at ends just past the value; on failure, the caller discards the whole parse.
    static bool ParseValue(const std::string& s, size_t& at, JsonValue& value) {
        SkipSpace(s, at);
        if (at >= s.size()) return false;
        const char c = s[at];
        if (c == '{') {
            value.type = Type::Object;
            ++at;
            SkipSpace(s, at);
            // An empty object, "{}", succeeds without entering the member loop.
            if (at < s.size() && s[at] == '}') return ++at, true;
            while (true) {
                SkipSpace(s, at);
                std::string key;
                // After a comma the next thing must be a key, so a trailing comma before '}' fails
                // here.
                if (!ParseString(s, at, key)) return false;
                SkipSpace(s, at);
                if (at >= s.size() || s[at] != ':') return false;
                ++at;
                auto child = std::make_shared<JsonValue>();
                if (!ParseValue(s, at, *child)) return false;
                // A repeated key replaces the earlier value: the last one in the file wins.
                value.fields[key] = child;
                SkipSpace(s, at);
                if (at < s.size() && s[at] == ',') {
                    ++at;
                    continue;
                }
                if (at < s.size() && s[at] == '}') return ++at, true;
                // Anything other than ',' or '}' after a member is malformed.
                return false;
            }
        }
        if (c == '[') {
            value.type = Type::Array;
            ++at;
            SkipSpace(s, at);
            // An empty array, "[]", succeeds here.
            if (at < s.size() && s[at] == ']') return ++at, true;
            while (true) {
                JsonValue item;
                if (!ParseValue(s, at, item)) return false;
                value.items.push_back(std::move(item));
                SkipSpace(s, at);
                if (at < s.size() && s[at] == ',') {
                    ++at;
                    continue;
                }
                if (at < s.size() && s[at] == ']') return ++at, true;
                // Anything other than ',' or ']' after an item is malformed.
                return false;
            }
        }
        if (c == '"') {
            value.type = Type::String;
            return ParseString(s, at, value.text);
        }
        // Literals are matched by comparing a prefix at the current position.
        if (s.compare(at, 4, "true") == 0) return value.type = Type::Bool, value.boolean = true, at += 4, true;
        if (s.compare(at, 5, "false") == 0) return value.type = Type::Bool, value.boolean = false, at += 5, true;
        if (s.compare(at, 4, "null") == 0) return value.type = Type::Null, at += 4, true;
        char* end = nullptr;
        // strtod consumes as many characters as form a number and sets end where it stopped. If
        // end equals the start, no number was there and the input is malformed.
        value.number = std::strtod(s.c_str() + at, &end);
        if (end == s.c_str() + at) return false;
        value.type = Type::Number;
        // Turns the end pointer back into an index into s.
        at = size_t(end - s.c_str());
        return true;
    }

    // A default-constructed value is null, which is what Null() and every failed parse return.
    Type type = Type::Null;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    std::vector<JsonValue> items;
    // Shared pointers make copies of an object cheap, because copies share the same child values.
    std::map<std::string, std::shared_ptr<JsonValue>> fields;
};

}  // namespace Qorlu::Testing

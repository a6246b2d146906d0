// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/xml/nesting_check.h"

#include <cctype>

namespace Qorlu {
namespace {

bool IsQuote(char ch) { return ch == '"' || ch == '\''; }

bool IsXmlSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; }

// The parser's test for the first character of an element name; bytes from
// 127 up count as letters in its legacy encoding.
bool StartsElementName(char ch) {
    auto byte = static_cast<unsigned char>(ch);
    return byte >= 127 || std::isalpha(byte) || ch == '_';
}

// Position just past `terminator` at or after pos, or npos.
size_t SkipPast(std::string_view text, size_t pos, std::string_view terminator) {
    size_t found = text.find(terminator, pos);
    return found == std::string_view::npos ? found : found + terminator.size();
}

// A processing instruction or declaration ends at its first '>' for the
// parser unless one of its quoted values hides that '>'; the parser only
// opens quotes after '=', and if no quoted run contains white space its
// quoting and a plain left-to-right pairing agree. Anything else is refused.
bool InstructionEndsAtFirstBracket(std::string_view instruction) {
    char open = 0;
    for (char ch : instruction) {
        if (open != 0) {
            if (ch == open)
                open = 0;
            else if (IsXmlSpace(ch))
                return false;
        } else if (IsQuote(ch)) {
            open = ch;
        }
    }
    return open == 0;
}

}  // namespace

bool XmlNestingWithin(std::string_view text, int maxDepth) {
    constexpr auto npos = std::string_view::npos;
    int depth = 0;
    size_t pos = 0;
    while ((pos = text.find('<', pos)) != npos) {
        std::string_view rest = text.substr(pos);
        if (rest.starts_with("<!--")) {
            pos = SkipPast(text, pos + 4, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            pos = SkipPast(text, pos + 9, "]]>");
        } else if (rest.starts_with("<?")) {
            size_t end = text.find('>', pos);
            if (end == npos) return true;  // unterminated: the parser stops here
            if (!InstructionEndsAtFirstBracket(text.substr(pos, end - pos))) return false;
            pos = end + 1;
        } else if (rest.starts_with("</")) {
            // A stray end tag at the top level is skipped by the parser.
            if (depth > 0) --depth;
            pos = SkipPast(text, pos, ">");
        } else if (rest.size() > 1 && StartsElementName(rest[1])) {
            if (++depth > maxDepth) return false;
            // Inside a start tag quotes protect '>' and "/>".
            size_t i = pos + 1;
            char prev = 0;
            for (; i < text.size(); ++i) {
                char ch = text[i];
                if (IsQuote(ch)) {
                    i = text.find(ch, i + 1);
                    if (i == npos) return true;
                    prev = ch;
                    continue;
                }
                if (ch == '>') break;
                prev = ch;
            }
            if (i >= text.size()) return true;
            if (prev == '/') --depth;
            pos = i + 1;
        } else {
            // "<!DOCTYPE ...>" and other unknown markup run to the first '>'.
            pos = SkipPast(text, pos, ">");
        }
        if (pos == npos) return true;
    }
    return true;
}

}  // namespace Qorlu

// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/fonts/desc_parser.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Qorlu {

namespace {

// Separators end a token in ParseToList; a comma counts like white space.
bool IsSeparator(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L','; }
// Unlike IsSeparator, no comma: LoadDescriptorText drops only these before a command's first
// character.
bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n'; }
bool IsQuote(wchar_t c) { return c == L'\'' || c == L'"'; }

// The value of a hexadecimal digit, or -1 for any other character, which StringToInt takes as a
// failure.
int HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

}  // namespace

// --- Data elements -----------------------------------------------------------

std::unique_ptr<DataElement> SingleDataElementW::Duplicate() const {
    return std::make_unique<SingleDataElementW>(string);
}

// The base is built as a list, then the assignment deep-copies the items.
ListDataElement::ListDataElement(const ListDataElement& other) : DataElement(true) { *this = other; }

ListDataElement& ListDataElement::operator=(const ListDataElement& other) {
    if (this == &other) return *this;
    std::vector<std::unique_ptr<DataElement>> copy;
    copy.reserve(other.list.size());
    // Each item is deep-copied through Duplicate into a new vector, which replaces `list` only
    // once the whole copy is built.
    for (const auto& item : other.list) copy.push_back(item->Duplicate());
    list = std::move(copy);
    return *this;
}

std::unique_ptr<DataElement> ListDataElement::Duplicate() const { return std::make_unique<ListDataElement>(*this); }

// --- Text helpers ------------------------------------------------------------

bool DescParserW::IsImmediate(const std::wstring& token) {
    if (token.empty()) return false;
    wchar_t c = token[0];
    // Only the first character decides, so "-x" or "+" alone count as immediate and fail later in
    // the number conversions.
    return (c >= L'0' && c <= L'9') || c == L'-' || c == L'+' || IsQuote(c);
}

std::wstring DescParserW::Unquote(const std::wstring& token) {
    if (token.empty() || !IsQuote(token[0])) return token;
    wchar_t quote = token[0];
    size_t end = token.size();
    // A missing closing quote is tolerated: "'ab" gives "ab".
    if (end >= 2 && token[end - 1] == quote) --end;
    std::wstring result;
    for (size_t i = 1; i < end; ++i) {
        result += token[i];
        // A doubled quote is kept once: 'it''s' gives it's, the second quote being skipped by the
        // extra step.
        if (token[i] == quote && i + 1 < end && token[i + 1] == quote) ++i;
    }
    return result;
}

std::wstring DescParserW::ToUpper(std::wstring text) {
    // Names and tags are compared ASCII-case-insensitively, independent of the locale.
    for (wchar_t& c : text)
        if (c >= L'a' && c <= L'z') c = wchar_t(c - L'a' + L'A');
    return text;
}

bool DescParserW::StringToInt(const std::wstring& text, int* value) {
    if (text.size() >= 2 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X')) {
        // One to eight hex digits, so "0x" alone and anything wider than 32 bits fail; a sign is
        // not taken here, and "-0x1" fails on the x in the decimal path.
        if (text.size() == 2 || text.size() > 10) return false;
        uint32_t result = 0;
        for (size_t i = 2; i < text.size(); ++i) {
            int digit = HexDigit(text[i]);
            if (digit < 0) return false;
            result = result * 16 + uint32_t(digit);
        }
        *value = int(result);  // 0xFFFFFFFF reads as -1, as a 32-bit pattern
        return true;
    }
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == L'-') {
        negative = true;
        ++i;
    }
    // An empty text or a lone "-" is no number.
    if (i == text.size()) return false;
    int64_t result = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < L'0' || text[i] > L'9') return false;
        result = result * 10 + (text[i] - L'0');
        // The limit is INT_MAX + 1 so that "-2147483648" can be read; "2147483648" passes here and
        // is refused after the sign below.
        if (result > int64_t(std::numeric_limits<int>::max()) + 1) return false;
    }
    if (negative) result = -result;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min()) return false;
    *value = int(result);
    return true;
}

bool DescParserW::StringToDouble(const std::wstring& text, double* value) {
    std::string narrow;
    for (wchar_t c : text) {
        // Only ASCII characters reach from_chars; any other character fails the whole text.
        if (c <= 0 || c > 0x7F) return false;
        narrow += char(c);
    }
    const char* begin = narrow.data();
    const char* end = begin + narrow.size();
    // A leading plus is skipped before from_chars; "+-1" is refused so that it does not read as
    // -1.
    if (begin != end && *begin == '+') {
        ++begin;
        if (begin != end && *begin == '-') return false;
    }
    double result = 0;
    auto [ptr, ec] = std::from_chars(begin, end, result);
    // The whole text must be read and the value finite: "1.5x", "1e999" (out of range) and "inf"
    // all fail.
    if (ec != std::errc() || ptr != end || !std::isfinite(result)) return false;
    *value = result;
    return true;
}

std::wstring DescParserW::DecodeDescriptorBytes(const std::vector<uint8_t>& bytes) {
    std::wstring text;
    bool littleEndian = bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE;
    bool bigEndian = bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF;
    if (littleEndian || bigEndian) {
        text.reserve(bytes.size() / 2);
        // The byte-order mark is skipped and an odd last byte dropped; each 16-bit unit becomes
        // one character, so a surrogate pair stays two.
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            unsigned unit = littleEndian ? bytes[i] | (bytes[i + 1] << 8) : (bytes[i] << 8) | bytes[i + 1];
            text += wchar_t(unit);
        }
    } else {
        // Without a mark each byte becomes the character of the same value.
        text.assign(bytes.begin(), bytes.end());
    }
    return text;
}

// --- Reading commands --------------------------------------------------------

bool DescParserW::Error(const std::wstring& message) {
    error = message;
    return false;
}

DataElement* DescParserW::Dereference(const std::wstring& name) {
    // Keys are stored upper-cased by SetDefine, so lookups ignore ASCII case.
    auto it = defines.find(ToUpper(name));
    return it == defines.end() ? nullptr : it->second.get();
}

bool DescParserW::LoadDescriptorText(std::wstring_view text) {
    error.clear();
    currentLine.clear();
    currentLineNum = 0;

    int lineNum = 1;
    bool atLineStart = true;
    bool lineIndented = false;
    bool inComment = false;
    wchar_t quote = 0;

    // An empty command is skipped; when one fails, currentLine and currentLineNum are kept, so
    // they still tell which command failed and where it began.
    auto endCommand = [&]() {
        bool ok = currentLine.empty() || ParseCommand();
        if (ok) {
            currentLine.clear();
            currentLineNum = 0;
        }
        return ok;
    };
    auto append = [&](wchar_t c) {
        // The line number is taken at the command's first character, not where it ends.
        if (currentLine.empty()) currentLineNum = lineNum;
        currentLine += c;
    };

    for (size_t i = 0; i < text.size(); ++i) {
        wchar_t c = text[i];
        // Carriage returns are dropped everywhere, so CRLF text reads like LF text.
        if (c == L'\r') continue;
        // A comment runs to the end of its line, and neither it nor its newline reaches the
        // command.
        if (inComment) {
            if (c == L'\n') {
                inComment = false;
                atLineStart = true;
                lineIndented = false;
                ++lineNum;
            }
            continue;
        }
        if (c == L'\n') {
            ++lineNum;
            atLineStart = true;
            lineIndented = false;
            // Inside a command the newline is kept as a separator for the tokenizer; before any
            // text it is dropped.
            if (!currentLine.empty()) currentLine += c;
            continue;
        }
        // Inside quotes a new line is not a line start, so "#" and indentation there are text.
        if (atLineStart && quote != 0) atLineStart = false;
        if (atLineStart) {
            if (c == L' ' || c == L'\t') {
                lineIndented = true;
                continue;
            }
            atLineStart = false;
            if (c == L'#') {
                inComment = true;
                continue;
            }
            // With CMDSEP_NO_INDENT an unindented, non-comment line first ends the pending
            // command; its own character then starts the next one, while indented lines continue
            // it.
            if ((flags & CMDSEP_NO_INDENT) && !lineIndented && !endCommand()) return false;
        }
        if (c == L'\\') {
            // The tokenizer resolves escapes; passing the pair on keeps an
            // escaped quote or semicolon from ending anything here.
            append(c);
            while (i + 1 < text.size() && text[i + 1] == L'\r') ++i;
            if (i + 1 < text.size()) {
                // An escaped newline stays in the command's text but still counts as a line.
                if (text[i + 1] == L'\n') ++lineNum;
                currentLine += text[++i];
            }
            continue;
        }
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (IsQuote(c)) {
            quote = c;
        } else if (c == L';' && (flags & CMDSEP_SEMICOLON)) {
            if (!endCommand()) return false;
            continue;
        } else if (currentLine.empty() && IsBlank(c)) {
            continue;
        }
        // Quote characters are appended too, so the tokenizer sees the same quotes.
        append(c);
    }
    // The last command needs no separator after it.
    return endCommand();
}

bool DescParserW::ParseCommand() {
    ListDataElement command;
    size_t pos = 0;
    if (!ParseToList(currentLine, pos, command, 0)) return false;
    // Text of separators only (a lone comma, say) yields no command and succeeds.
    if (command.list.empty()) return true;
    if (command.list[0]->isList) return Error(L"Missing Command");
    // Cleared for each command, so ParamError judges only this command's lookups.
    dereferenceFailed = false;
    return HandleCommand(command);
}

bool DescParserW::ParseToList(const std::wstring& text, size_t& pos, ListDataElement& out, int depth) {
    std::wstring token;
    wchar_t quote = 0;
    auto flush = [&]() {
        if (token.empty()) return;
        out.list.push_back(std::make_unique<SingleDataElementW>(std::move(token)));
        token.clear();
    };

    while (pos < text.size()) {
        wchar_t c = text[pos++];
        // A backslash makes the next character plain token text, even a quote, separator or
        // parenthesis; a backslash at the very end is dropped.
        if (c == L'\\') {
            if (pos < text.size()) token += text[pos++];
            continue;
        }
        // Inside quotes every character is token text, and the quotes stay in the token so that
        // IsImmediate and Unquote see them later.
        if (quote != 0) {
            token += c;
            if (c == quote) quote = 0;
            continue;
        }
        if (IsQuote(c)) {
            quote = c;
            token += c;
        } else if (IsSeparator(c)) {
            flush();
        } else if (c == L'(') {
            // A list may not follow a token directly: "a(b)" fails, "a (b)" gives a token and a
            // list.
            if (!token.empty()) return Error(L"Unexpected List Start");
            // Checked before recursing, so hostile nesting can go no deeper than kMaxListDepth
            // levels of calls.
            if (depth + 1 > kMaxListDepth) return Error(L"List Nesting Too Deep");
            auto child = std::make_unique<ListDataElement>();
            if (!ParseToList(text, pos, *child, depth + 1)) return false;
            out.list.push_back(std::move(child));
        } else if (c == L')') {
            if (depth == 0) return Error(L"Unexpected List End");
            flush();
            // Returns with `pos` just past the parenthesis, so the caller carries on after the
            // list.
            return true;
        } else {
            token += c;
        }
    }
    if (quote == L'\'') return Error(L"Unterminated Single Quotes");
    if (quote == L'"') return Error(L"Unterminated Double Quotes");
    if (depth > 0) return Error(L"Unterminated List");
    flush();
    return true;
}

// --- Values ------------------------------------------------------------------

const DataElement* DescParserW::ResolveName(const std::wstring& name) {
    const DataElement* element = Dereference(name);
    if (!element) {
        dereferenceFailed = true;
        // The flag lets ParamError keep this message instead of replacing it.
        Error(L"Unable to Dereference \"" + name + L"\"");
    }
    return element;
}

bool DescParserW::ParamError() {
    // Returns false without touching `error` when a missing define already set it.
    if (dereferenceFailed) return false;
    return Error(L"Invalid Paramater Type");
}

bool DescParserW::DataToName(const DataElement* element, std::wstring* name) {
    if (!element || element->isList) return false;
    *name = ToUpper(Unquote(static_cast<const SingleDataElementW*>(element)->string));
    return !name->empty();
}

bool DescParserW::DataToString(const DataElement* element, std::wstring* value) {
    if (!element || element->isList) return false;
    const std::wstring& token = static_cast<const SingleDataElementW*>(element)->string;
    // Immediates are used unquoted; any other token names a define, whose own token is unquoted
    // too, so a define of 'a' gives a.
    if (IsImmediate(token)) {
        *value = Unquote(token);
        return true;
    }
    const DataElement* defined = ResolveName(token);
    if (!defined || defined->isList) return false;
    *value = Unquote(static_cast<const SingleDataElementW*>(defined)->string);
    return true;
}

bool DescParserW::DataToInt(const DataElement* element, int* value) {
    std::wstring text;
    // Quotes are dropped before the number is read, so '12' reads as 12.
    return DataToString(element, &text) && StringToInt(text, value);
}

bool DescParserW::DataToDouble(const DataElement* element, double* value) {
    std::wstring text;
    return DataToString(element, &text) && StringToDouble(text, value);
}

bool DescParserW::DataToList(const DataElement* element, const ListDataElement** list) {
    if (!element) return false;
    if (!element->isList) {
        const std::wstring& token = static_cast<const SingleDataElementW*>(element)->string;
        // An immediate token is never a list; a name must refer to a list define.
        if (IsImmediate(token)) return false;
        element = ResolveName(token);
        if (!element || !element->isList) return false;
    }
    *list = static_cast<const ListDataElement*>(element);
    return true;
}

namespace {

template <typename T, typename Convert>
bool ConvertItems(const ListDataElement* list, std::vector<T>* values, Convert convert) {
    for (const auto& item : list->list) {
        T value{};
        // Stops at the first item that fails, leaving the items before it in `values`.
        if (!convert(item.get(), &value)) return false;
        values->push_back(std::move(value));
    }
    return true;
}

}  // namespace

bool DescParserW::DataToStringVector(const DataElement* element, std::vector<std::wstring>* values) {
    // Cleared first, so on success the vector holds just this element's items.
    values->clear();
    const ListDataElement* list = nullptr;
    return DataToList(element, &list) &&
           ConvertItems(list, values, [this](const DataElement* e, std::wstring* v) { return DataToString(e, v); });
}

bool DescParserW::DataToIntVector(const DataElement* element, std::vector<int>* values) {
    values->clear();
    const ListDataElement* list = nullptr;
    return DataToList(element, &list) &&
           ConvertItems(list, values, [this](const DataElement* e, int* v) { return DataToInt(e, v); });
}

bool DescParserW::DataToDoubleVector(const DataElement* element, std::vector<double>* values) {
    values->clear();
    const ListDataElement* list = nullptr;
    return DataToList(element, &list) &&
           ConvertItems(list, values, [this](const DataElement* e, double* v) { return DataToDouble(e, v); });
}

// --- Defines -----------------------------------------------------------------

std::unique_ptr<DataElement> DescParserW::Resolve(const DataElement& value, int depth, size_t& budget) {
    if (depth > kMaxListDepth) {
        Error(L"List Nesting Too Deep");
        return nullptr;
    }
    if (!value.isList) {
        const std::wstring& token = static_cast<const SingleDataElementW&>(value).string;
        // A name is replaced by a copy of its define, counted at the same depth as the name
        // itself.
        if (!IsImmediate(token)) {
            const DataElement* defined = ResolveName(token);
            return defined ? Resolve(*defined, depth, budget) : nullptr;
        }
        // Each token costs one plus its length ('ab' costs 5) and each list costs 1, all from the
        // shared budget.
        size_t cost = 1 + token.size();
        if (cost > budget) {
            Error(L"Define Too Large");
            return nullptr;
        }
        budget -= cost;
        return std::make_unique<SingleDataElementW>(token);
    }
    if (budget == 0) {
        Error(L"Define Too Large");
        return nullptr;
    }
    --budget;
    auto copy = std::make_unique<ListDataElement>();
    for (const auto& item : static_cast<const ListDataElement&>(value).list) {
        auto resolved = Resolve(*item, depth + 1, budget);
        // One failing item drops the whole copy.
        if (!resolved) return nullptr;
        copy->list.push_back(std::move(resolved));
    }
    return copy;
}

bool DescParserW::SetDefine(const std::wstring& name, const DataElement& value) {
    std::wstring key = ToUpper(name);
    // An existing name may be redefined even at kMaxDefines; only a new name is refused there.
    if (defines.size() >= kMaxDefines && defines.find(key) == defines.end()) return Error(L"Too Many Defines");
    // The budget is what is left of kMaxDefineElements for all defines together: with 10 left, a
    // value costing 12 fails.
    size_t budget = kMaxDefineElements - defineElements;
    size_t before = budget;
    auto resolved = Resolve(value, 0, budget);
    if (!resolved) return false;
    // Only a define that resolved completely is charged for what it used.
    defineElements += before - budget;
    defines[key] = std::move(resolved);
    return true;
}

bool DescParserW::HandleDefine(const ListDataElement& command) {
    if (command.list.size() != 3) return Error(L"Invalid Number of Parameters");
    const DataElement* name = command.list[1].get();
    // The name must be a single token that is not immediate, so a define named 5 or 'x' fails.
    if (name->isList || IsImmediate(static_cast<const SingleDataElementW*>(name)->string)) return ParamError();
    return SetDefine(static_cast<const SingleDataElementW*>(name)->string, *command.list[2]);
}

}  // namespace Qorlu

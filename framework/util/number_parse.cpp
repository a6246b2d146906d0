// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/util/number_parse.h"

#include <locale.h>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <string>

namespace Qorlu {
namespace {

bool IsCSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r'; }

// The C locale as an object, so strtod_l never sees the process locale.
locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

// strtod needs a terminated string; the copy is as long as the input.
template <typename Parser>
auto ParseTerminated(std::string_view text, Parser parse) {
    std::string copy(text);
    return parse(copy.c_str(), CLocale());
}

}  // namespace

int ParseInt(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size() && IsCSpace(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';

    // Accumulate the magnitude towards the limit so it never overflows.
    long long limit = negative ? -(long long)INT_MIN : INT_MAX;
    long long value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        value = value * 10 + (text[pos] - '0');
        if (value > limit) value = limit;
    }
    return int(negative ? -value : value);
}

double ParseDouble(std::string_view text) {
    return ParseTerminated(text, [](const char* s, locale_t loc) { return strtod_l(s, nullptr, loc); });
}

float ParseFloat(std::string_view text) {
    return ParseTerminated(text, [](const char* s, locale_t loc) { return strtof_l(s, nullptr, loc); });
}

}  // namespace Qorlu

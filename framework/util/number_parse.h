// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number reading for data files with the C run-time's forgiving rules
// (atoi/atof): leading white space is skipped, the longest valid prefix is
// read, anything else reads as 0. Always the C locale's rules ('.' is the
// decimal point), whatever locale the process runs in. Only the given view
// is read; it need not be null-terminated.

#include <string_view>

namespace Qorlu {

// Decimal integer with optional sign. Values beyond the int range saturate
// at INT_MIN / INT_MAX instead of wrapping.
int ParseInt(std::string_view text);

// Decimal or hexadecimal floating-point number, "inf" and "nan" as strtod
// reads them. Values beyond the type's range give +-infinity, tiny ones 0.
double ParseDouble(std::string_view text);
float ParseFloat(std::string_view text);

}  // namespace Qorlu

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/DecimalSeparator.h"

#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#include <string_view>

namespace quorvel {
namespace {

// The name LC_NUMERIC resolves to, as setlocale(LC_NUMERIC, "") finds it.
std::string_view NumericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
            return value;
    return "C";
}

// The C and POSIX locales, in any encoding, write numbers with ".": no need
// to load a locale to know that.
bool IsCLocale(std::string_view name) { return name == "C" || name == "POSIX" || name.starts_with("C."); }

} // namespace

bool IsUsableDecimalSeparator(char separator) {
    const auto code = static_cast<unsigned char>(separator);
    if (code <= 32 || code >= 127)
        return false;
    if (separator >= '0' && separator <= '9')
        return false;
    return std::strchr("+-eE", separator) == nullptr;
}

char LocaleDecimalSeparator() {
    if (IsCLocale(NumericLocaleName()))
        return '.';
    locale_t userLocale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (userLocale == static_cast<locale_t>(nullptr))
        return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, userLocale);
    char separator = '.';
    if (radix != nullptr && std::strlen(radix) == 1 && IsUsableDecimalSeparator(radix[0]))
        separator = radix[0];
    freelocale(userLocale);
    return separator;
}

} // namespace quorvel

#include "run/DecimalSeparator.h"

#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace quorvel {

bool IsUsableDecimalSeparator(char separator) {
    const auto code = static_cast<unsigned char>(separator);
    if (code <= 32 || code >= 127)
        return false;
    if (separator >= '0' && separator <= '9')
        return false;
    return std::strchr("+-eE", separator) == nullptr;
}

char LocaleDecimalSeparator() {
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

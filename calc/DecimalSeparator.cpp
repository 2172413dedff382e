#include "DecimalSeparator.h"

#include <atomic>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace quorvel {
namespace {
std::atomic<char> currentSeparator{'.'};

// The locale the user chose for numbers, looked up like setlocale(LC_NUMERIC, "")
// would, but without changing the process's own C locale.
char SeparatorOfUserLocale() {
    locale_t userLocale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (userLocale == static_cast<locale_t>(nullptr))
        return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, userLocale);
    char separator = '.';
    // The report is single-byte text: a multibyte separator cannot be written.
    if (radix != nullptr && std::strlen(radix) == 1 && IsUsableDecimalSeparator(radix[0]))
        separator = radix[0];
    freelocale(userLocale);
    return separator;
}
} // namespace

char DecimalSeparator() { return currentSeparator.load(std::memory_order_relaxed); }

void SetDecimalSeparator(char separator) {
    currentSeparator.store(separator, std::memory_order_relaxed);
}

void LoadDecimalSeparatorFromLocale() { SetDecimalSeparator(SeparatorOfUserLocale()); }

bool IsUsableDecimalSeparator(char separator) {
    const auto code = static_cast<unsigned char>(separator);
    if (code <= 32 || code >= 127)
        return false;
    if (separator >= '0' && separator <= '9')
        return false;
    return std::strchr("+-eE", separator) == nullptr;
}

} // namespace quorvel

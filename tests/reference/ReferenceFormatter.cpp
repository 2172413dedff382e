// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/ReferenceFormatter.h"

#include "tests/reference/ExactDecimal.h"

#include <algorithm>
#include <cmath>

namespace quorvel::reference {
namespace {

// Adds one unit at the last digit; returns true when the carry ran past the
// first digit (the string is then "1" followed by zeros, one longer).
bool Increment(std::string& digits) {
    // Works from the last digit: "199" becomes "200" and returns false, while "99" becomes "100"
    // and returns true.
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

void DropTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
}

} // namespace

std::string ReferenceFormat(double value, int precision, int digits, char separator) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    // Out-of-range settings are clamped, so a precision of 30 acts as 18 and a digits value of -5
    // acts as 0.
    precision = std::clamp(precision, 2, 18);
    digits = std::clamp(digits, 0, 18);

    const Decimal exact = ExactDouble(value);
    std::string d = exact.digits;
    // k counts the integer digits: 123.45 expands to "12345" x 10^-2, so k is 3; for 0.0625 k is
    // -1.
    auto k = static_cast<int>(static_cast<std::int64_t>(d.size()) + exact.exponent);
    // The sign is kept only for a non-zero value, so -0.0 prints without a minus.
    bool negative = std::signbit(value) && !d.empty();
    if (d.size() > 18) { // round the exact expansion to 18 digits, ties to even
        const std::string rest = d.substr(18);
        d.resize(18);
        // half is -1 below a half, 1 above it and 0 on an exact tie.
        const int half =
            rest[0] != '5' ? (rest[0] > '5' ? 1 : -1) : (rest.find_first_not_of('0', 1) != std::string::npos ? 1 : 0);
        if (half > 0 || (half == 0 && (d.back() - '0') % 2 == 1))
            if (Increment(d)) {
                // After a carry past the first digit, d has 19 digits; the extra zero is dropped
                // and the point moves one place.
                d.pop_back();
                ++k;
            }
    }
    DropTrailingZeros(d);

    // reach is how many significant digits fall at or above the last decimal shown; below zero,
    // the value rounds to zero.
    const int reach = k + digits;
    if (d.empty() || reach < 0) { // zero, or below the last decimal shown
        d.clear();
        k = 0;
        negative = false;
    } else {
        // Keeps the smaller of reach and precision, then rounds half up on the next digit: 0.125
        // with two decimals gives "13", shown as 0.13.
        const auto n = static_cast<std::size_t>(std::min(reach, precision));
        const bool up = n < d.size() && d[n] >= '5';
        d.resize(std::min(n, d.size()));
        if (up && Increment(d)) {
            d.assign(1, '1'); // (GCC 12 warns falsely about assigning a literal here)
            ++k;
        }
        DropTrailingZeros(d);
        if (d.empty())
            negative = false;
    }

    auto at = [&](int i) { return i < static_cast<int>(d.size()) ? d[static_cast<std::size_t>(i)] : '0'; };
    std::string out = negative ? "-" : "";
    // Switches to scientific form when the integer digits exceed precision: 123456 at precision 5
    // becomes 1.2346E05.
    if (k > precision) {
        out += d.substr(0, 1);
        if (d.size() > 1) {
            out += separator;
            out += d.substr(1);
        }
        std::string exponent = std::to_string(std::abs(k - 1));
        // The exponent is zero-padded to the digits width only up to 4: 1e7 gives E0007 with
        // digits 4 but E7 with digits 5.
        if (digits <= 4)
            while (static_cast<int>(exponent.size()) < digits)
                exponent.insert(exponent.begin(), '0');
        return out + "E" + (k - 1 < 0 ? "-" : "") + exponent;
    }
    out += k <= 0 ? "0" : "";
    for (int i = 0; i < k; ++i)
        out += at(i);
    if (digits > 0) {
        out += separator;
        int written = 0;
        // For k below zero, writes the zeros between the separator and the first significant
        // digit, capped at the decimals shown.
        for (; k < 0 && written < std::min(-k, digits); ++written)
            out += '0';
        for (int i = std::max(k, 0); written < digits; ++i, ++written)
            out += at(i);
    }
    return out;
}

} // namespace quorvel::reference

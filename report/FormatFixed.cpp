// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/FormatFixed.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace quorvel {
namespace {

constexpr int MaxDigits = 18;

// 0.d1 d2 ... x 10^k, at most 18 digits, no trailing zeros; empty for zero.
struct DecimalForm {
    char digits[MaxDigits + 8];
    int length = 0;
    int k = 0;
    bool negative = false;
};

void DropTrailingZeros(DecimalForm& form) {
    while (form.length > 0 && form.digits[form.length - 1] == '0')
        --form.length;
    if (form.length == 0)
        form.negative = false;
}

// The 18 most significant digits of the exact stored value, rounded to
// nearest with ties to even (to_chars is exact for a given precision).
DecimalForm EighteenDigits(double value) {
    DecimalForm form;
    form.negative = std::signbit(value);
    char buffer[40];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, MaxDigits - 1)
            .ptr;
    // buffer: d.ddddddddddddddddde[+-]xx
    form.digits[0] = buffer[0];
    std::copy(buffer + 2, buffer + 2 + (MaxDigits - 1), form.digits + 1);
    form.length = MaxDigits;
    const char* exponentText = buffer + 2 + (MaxDigits - 1) + 1; // after 'e'
    if (*exponentText == '+')
        ++exponentText;
    int exponent = 0;
    std::from_chars(exponentText, end, exponent);
    form.k = exponent + 1;
    DropTrailingZeros(form);
    return form;
}

// Keeps the first n digits increased by one unit in the last place.
void RoundUpAt(DecimalForm& form, int n) {
    int last = n - 1;
    while (last >= 0 && form.digits[last] == '9')
        --last;
    if (last < 0) {
        form.digits[0] = '1';
        form.length = 1;
        ++form.k;
    } else {
        ++form.digits[last];
        form.length = last + 1;
    }
}

// Cuts the digit string after digit n, rounding half away from zero on the
// next digit alone.
void CutAndRound(DecimalForm& form, int n) {
    if (n < form.length && form.digits[n] >= '5')
        RoundUpAt(form, n);
    else
        form.length = std::min(form.length, n);
    DropTrailingZeros(form);
}

constexpr int MaxExactPowerOfTen = 27; // 5^27 < 2^64: 10^27 is exact in long double

constexpr std::array<long double, MaxExactPowerOfTen + 1> PowersOfTen = [] {
    std::array<long double, MaxExactPowerOfTen + 1> powers{};
    long double power = 1;
    for (long double& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// The value of an integral long double in [1, 2^63), read from its bits:
// cheaper than a conversion, which reloads the x87 control word.
std::uint64_t IntegerValue(long double integral) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &integral, sizeof bytes);
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    const int exponent = (signAndExponent & 0x7fff) - 16383;
    return significand >> (63 - exponent);
}

// Fast path for the cut: scale the value so that its first n digits form
// the integer part x (one correctly rounded extended operation, relative
// error below 2^-64), then decide the rounding by the fraction of x. The
// exact 18-digit route can only decide differently when the exact fraction
// lies within 10^(n-18) of one half, so fractions within twice that go the
// exact way; so do values whose digit count the estimate got wrong.
bool CutByScaling(double magnitude, int precision, int digits, DecimalForm& form) {
    if (magnitude < std::numeric_limits<double>::min())
        return false;
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    // magnitude lies in [2^(e-1), 2^e): its decimal exponent is k or k + 1.
    int k = static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398119521)) + 1;
    if (k > MaxExactPowerOfTen || k < -MaxExactPowerOfTen)
        return false;
    const long double extended = magnitude;
    if (k >= 0 ? extended >= PowersOfTen[static_cast<std::size_t>(k)]
               : extended * PowersOfTen[static_cast<std::size_t>(-k)] >= 1)
        ++k;

    const int reach = k + digits;
    if (reach <= 0)
        return false; // rounds to zero or one unit: rare, exact way
    const int n = std::min(reach, precision);
    const int shift = n - k;
    if (shift > MaxExactPowerOfTen || shift < -MaxExactPowerOfTen)
        return false;
    const long double x = shift >= 0 ? extended * PowersOfTen[static_cast<std::size_t>(shift)]
                                     : extended / PowersOfTen[static_cast<std::size_t>(-shift)];
    const long double lower = PowersOfTen[static_cast<std::size_t>(n - 1)];
    const long double upper = PowersOfTen[static_cast<std::size_t>(n)];
    if (x < lower || x >= upper)
        return false;
    // x + 2^63 rounds x to the nearest integer in the 64-bit significand;
    // the fraction is then exact and the rounding away from a half is the
    // nearest integer itself.
    constexpr long double TwoTo63 = 9223372036854775808.0L;
    const long double nearest = (x + TwoTo63) - TwoTo63;
    const long double margin = 2 * upper / PowersOfTen[18];
    if (std::fabs(std::fabs(x - nearest) - 0.5L) <= margin)
        return false;
    std::uint64_t integer = IntegerValue(nearest);
    if (integer == IntegerValue(upper)) {
        integer = 1;
        form.length = 1;
        ++k;
    } else {
        form.length = n;
    }
    for (int i = form.length - 1; i >= 0; --i, integer /= 10)
        form.digits[i] = static_cast<char>('0' + integer % 10);
    form.k = k;
    DropTrailingZeros(form);
    return true;
}

char DigitAt(const DecimalForm& form, int index) { return index < form.length ? form.digits[index] : '0'; }

void AppendFixedForm(std::string& out, const DecimalForm& form, int digits, char separator) {
    if (form.negative)
        out += '-';
    if (form.k <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < form.k; ++i)
            out += DigitAt(form, i);
    }
    if (digits == 0)
        return;
    out += separator;
    int written = 0;
    if (form.k < 0) {
        const int zeros = std::min(-form.k, digits);
        out.append(static_cast<std::size_t>(zeros), '0');
        written = zeros;
    }
    for (int index = std::max(form.k, 0); written < digits; ++index, ++written)
        out += DigitAt(form, index);
}

void AppendScientificForm(std::string& out, const DecimalForm& form, int digits, char separator) {
    if (form.negative)
        out += '-';
    out += form.digits[0];
    if (form.length > 1) {
        out += separator;
        out.append(form.digits + 1, static_cast<std::size_t>(form.length - 1));
    }
    out += 'E';
    int exponent = form.k - 1;
    if (exponent < 0) {
        out += '-';
        exponent = -exponent;
    }
    char text[12];
    const auto end = std::to_chars(text, text + sizeof text, exponent).ptr;
    const auto width = static_cast<int>(end - text);
    if (digits <= 4 && width < digits)
        out.append(static_cast<std::size_t>(digits - width), '0');
    out.append(text, end);
}

} // namespace

void AppendFixed(std::string& out, double value, int precision, int digits, char separator) {
    if (std::isnan(value)) {
        out += "NAN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-INF" : "INF";
        return;
    }
    precision = std::clamp(precision, 2, MaxDigits);
    digits = std::clamp(digits, 0, MaxDigits);

    DecimalForm form;
    if (value != 0) {
        form.negative = std::signbit(value);
        if (!CutByScaling(std::fabs(value), precision, digits, form)) {
            form = EighteenDigits(value);
            const int reach = form.k + digits; // digits up to the requested decimal place
            if (reach < 0)
                form = DecimalForm{};
            else
                CutAndRound(form, std::min(reach, precision));
        }
    }

    if (form.k > precision)
        AppendScientificForm(out, form, digits, separator);
    else
        AppendFixedForm(out, form, digits, separator);
}

std::string FormatFixed(double value, int precision, int digits, char decimalSeparator) {
    std::string text;
    AppendFixed(text, value, precision, digits, decimalSeparator);
    return text;
}

} // namespace quorvel

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/NumberReader.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <system_error>

namespace quorvel {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// More significant digits than any double needs to decide its rounding;
// digits past this are folded into one sticky non-zero digit.
constexpr std::size_t KeptDigits = 780;

// Magnitudes whose leading digit lies past these decimal positions are
// certainly beyond the double range (overflow) or below half its smallest
// subnormal (zero), whatever the digits are.
constexpr std::int64_t OverflowPosition = 310;
constexpr std::int64_t UnderflowPosition = -330;

// Significant digits of the mantissa and the power of ten that scales them.
struct DecimalNumber {
    std::array<char, KeptDigits + 32> text; // digits, then "e<exponent>"; filled as read
    std::size_t digitCount = 0;
    std::uint64_t leadingValue = 0; // the first 19 significant digits as an integer
    bool stickyDigit = false;

    void AddDigit(char digit) {
        if (digitCount == 0 && digit == '0')
            return; // leading zero
        if (digitCount < 19)
            leadingValue = leadingValue * 10 + static_cast<std::uint64_t>(digit - '0');
        if (digitCount < KeptDigits)
            text[digitCount++] = digit;
        else if (digit != '0')
            stickyDigit = true;
    }
};

} // namespace

std::optional<double> ReadNumber(std::string_view text, char decimalSeparator) {
    std::size_t pos = 0;
    const std::size_t end = text.size();
    while (pos < end && text[pos] == ' ')
        ++pos;

    bool negative = false;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    DecimalNumber number;
    std::int64_t droppedIntegerDigits = 0; // integer digits past KeptDigits
    std::int64_t fractionDigits = 0;       // fraction digits kept in the digit string
    bool mantissaSeen = false;

    for (; pos < end && IsDigit(text[pos]); ++pos) {
        mantissaSeen = true;
        if (number.digitCount >= KeptDigits)
            ++droppedIntegerDigits;
        number.AddDigit(text[pos]);
    }
    if (pos < end && text[pos] == decimalSeparator) {
        mantissaSeen = true;
        ++pos;
        for (; pos < end && IsDigit(text[pos]); ++pos) {
            // Leading zeros of a pure fraction only shift the exponent.
            if (number.digitCount < KeptDigits)
                ++fractionDigits;
            number.AddDigit(text[pos]);
        }
    }
    if (!mantissaSeen)
        return std::nullopt;

    std::int64_t exponentPart = 0;
    if (pos < end && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool exponentNegative = false;
        if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
            exponentNegative = text[pos] == '-';
            ++pos;
        }
        for (; pos < end && IsDigit(text[pos]); ++pos) {
            if (exponentPart >= 500)
                return std::nullopt; // a digit after the one that reached 500
            exponentPart = exponentPart * 10 + (text[pos] - '0');
        }
        if (exponentNegative)
            exponentPart = -exponentPart;
    }

    while (pos < end && text[pos] == ' ')
        ++pos;
    if (pos != end)
        return std::nullopt;

    const double zero = negative ? -0.0 : 0.0;
    if (number.digitCount == 0)
        return zero;

    const std::int64_t scale = exponentPart - fractionDigits + droppedIntegerDigits;

    // Exact fast path: at most 15 digits and a power of ten up to 10^22 are
    // both exact doubles, so one multiplication or division rounds correctly.
    if (number.digitCount <= 15 && scale >= -22 && scale <= 22) {
        constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const auto mantissa = static_cast<double>(number.leadingValue);
        const double value = scale >= 0 ? mantissa * PowersOfTen[static_cast<std::size_t>(scale)]
                                        : mantissa / PowersOfTen[static_cast<std::size_t>(-scale)];
        return negative ? -value : value;
    }

    if (number.stickyDigit)
        number.text[number.digitCount++] = '1';
    const auto digits = static_cast<std::int64_t>(number.digitCount);
    // value = 0.d1d2... x 10^position
    const std::int64_t position = scale + digits - (number.stickyDigit ? 1 : 0);
    if (position > OverflowPosition)
        return std::nullopt;
    if (position < UnderflowPosition)
        return zero;

    char* const first = number.text.data();
    char* cursor = first + number.digitCount;
    *cursor++ = 'e';
    const std::int64_t writtenExponent = scale - (number.stickyDigit ? 1 : 0);
    cursor = std::to_chars(cursor, first + number.text.size(), writtenExponent).ptr;

    double value = 0;
    const auto result = std::from_chars(first, cursor, value, std::chars_format::scientific);
    if (result.ec == std::errc::result_out_of_range)
        return position > 0 ? std::nullopt : std::optional<double>(zero);
    if (result.ec != std::errc())
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace quorvel

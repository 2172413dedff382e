// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/ReferenceReader.h"

#include "tests/reference/ExactDecimal.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace quorvel::reference {
namespace {

struct Parsed {
    bool negative = false;
    // Digits are kept unstripped; MakeDecimal later removes leading and trailing zeros.
    std::string digits;        // all mantissa digits, separator removed
    std::int64_t exponent = 0; // exponent part minus fraction digits
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Only spaces count as blanks. A lone sign is rejected, but a lone separator sets mantissa and
// reads as zero. A text that ends right after 'e' or its sign is accepted with exponent zero.
std::optional<Parsed> Parse(std::string_view text, char separator) {
    enum class State { LeadingBlanks, Integer, Fraction, ExponentSign, ExponentDigits, TrailingBlanks };
    Parsed parsed;
    State state = State::LeadingBlanks;
    bool mantissa = false, exponentNegative = false;
    std::int64_t exponentPart = 0, fractionDigits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (state) {
        case State::LeadingBlanks:
            if (c == ' ')
                continue;
            state = State::Integer;
            if (c == '+' || c == '-') {
                parsed.negative = c == '-';
                continue;
            }
            [[fallthrough]];
        case State::Integer:
            if (IsDigit(c)) {
                parsed.digits += c;
                mantissa = true;
            } else if (c == separator) {
                mantissa = true;
                state = State::Fraction;
            } else if (mantissa && (c == 'e' || c == 'E')) {
                state = State::ExponentSign;
            } else if (mantissa && c == ' ') {
                state = State::TrailingBlanks;
            } else {
                return std::nullopt;
            }
            break;
        case State::Fraction:
            if (IsDigit(c)) {
                parsed.digits += c;
                ++fractionDigits;
            } else if (c == 'e' || c == 'E') {
                state = State::ExponentSign;
            } else if (c == ' ') {
                state = State::TrailingBlanks;
            } else {
                return std::nullopt;
            }
            break;
        case State::ExponentSign:
            state = State::ExponentDigits;
            if (c == '+' || c == '-') {
                exponentNegative = c == '-';
                break;
            }
            [[fallthrough]];
        case State::ExponentDigits:
            if (IsDigit(c)) {
                if (exponentPart >= 500)
                    return std::nullopt; // only while below 500 is a digit taken
                // Stops taking digits once the part reaches 500: "1e500" is read, "1e5000" is
                // rejected.
                exponentPart = exponentPart * 10 + (c - '0');
            } else if (c == ' ') {
                state = State::TrailingBlanks;
            } else {
                return std::nullopt;
            }
            break;
        case State::TrailingBlanks:
            if (c != ' ')
                return std::nullopt;
            break;
        }
    }
    if (!mantissa)
        return std::nullopt;
    // For "12.5e3", the digits are "125" with one fraction digit, so the exponent is 3 - 1 = 2,
    // giving 12500.
    parsed.exponent = (exponentNegative ? -exponentPart : exponentPart) - fractionDigits;
    return parsed;
}

// Gives the exact midpoint by aligning both mantissas to the smaller exponent, adding, and halving
// through exponent - 1. For 1 and its upper neighbour this is (2^53 + 1) x 2^-53.
Decimal Midpoint(double low, double high) {
    std::uint64_t lowMantissa = 0, highMantissa = 0;
    int lowExponent = 0, highExponent = 0;
    if (low == 0) {
        Decompose(high, highMantissa, highExponent);
        return ExactBinary(highMantissa, highExponent - 1);
    }
    Decompose(low, lowMantissa, lowExponent);
    Decompose(high, highMantissa, highExponent);
    const int common = std::min(lowExponent, highExponent);
    const std::uint64_t sum = (lowMantissa << (lowExponent - common)) + (highMantissa << (highExponent - common));
    return ExactBinary(sum, common - 1);
}

// Decompose gives subnormals more mantissa bits than their true spacing, so the ulp exponent is
// floored at -1074 and the mantissa shifted down to that bit before testing it.
bool IsEven(double value) {
    if (value == 0)
        return true;
    std::uint64_t mantissa = 0;
    int exponent = 0;
    Decompose(value, mantissa, exponent);
    // The last bit of the 53-bit significand, at the value's own ulp.
    const int ulpExponent = std::max(std::ilogb(value) - 52, -1074);
    return ((mantissa >> (ulpExponent - exponent)) & 1) == 0;
}

} // namespace

std::optional<double> ReferenceRead(std::string_view text, char separator) {
    const auto parsed = Parse(text, separator);
    if (!parsed)
        return std::nullopt;
    // A zero value keeps the sign written in the text, so "-0" reads as -0.0.
    const double zero = parsed->negative ? -0.0 : 0.0;
    const Decimal value = MakeDecimal(parsed->digits, parsed->exponent);
    if (value.digits.empty())
        return zero;

    // A first guess from the C library; exact comparisons then decide.
    const std::int64_t position = static_cast<std::int64_t>(value.digits.size()) + value.exponent;
    double candidate = 0;
    // Values past 10^320 start from the largest double. Below 10^-330 the guess stays 0, and the
    // loop then only steps up.
    if (position > 320)
        candidate = std::numeric_limits<double>::max();
    else if (position > -330)
        candidate =
            std::strtod((value.digits.substr(0, 40) + "e" +
                         std::to_string(value.exponent + static_cast<std::int64_t>(value.digits.size()) -
                                        static_cast<std::int64_t>(std::min<std::size_t>(value.digits.size(), 40))))
                            .c_str(),
                        nullptr);
    if (std::isinf(candidate))
        candidate = std::numeric_limits<double>::max();

    constexpr double Largest = std::numeric_limits<double>::max();
    for (;;) {
        const bool atTop = candidate == Largest;
        // Past the largest double, the boundary is (2^54 - 1) x 2^970, which is 2^1024 - 2^970,
        // midway between it and 2^1024.
        const Decimal upper = atTop ? ExactBinary((std::uint64_t{1} << 54) - 1, 970) // half way to 2^1024
                                    : Midpoint(candidate, std::nextafter(candidate, 2 * Largest));
        const int above = Compare(value, upper);
        // Steps up while the value lies above the upper midpoint, or exactly on it when the
        // candidate's last bit is odd.
        if (above > 0 || (above == 0 && !IsEven(candidate))) {
            if (atTop)
                return std::nullopt; // rounds beyond the largest double
            candidate = std::nextafter(candidate, 2 * Largest);
            continue;
        }
        // Zero has no positive lower neighbour to test, and the sign is applied only at the end.
        if (candidate > 0) {
            const double below = std::nextafter(candidate, 0.0);
            const int under = Compare(value, Midpoint(below, candidate));
            // Steps down when the value lies below the lower midpoint, or on it with an odd
            // candidate. The loop ends once the candidate is the correctly rounded double.
            if (under < 0 || (under == 0 && !IsEven(candidate))) {
                candidate = below;
                continue;
            }
        }
        break;
    }
    return parsed->negative ? -candidate : candidate;
}

} // namespace quorvel::reference

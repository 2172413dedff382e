// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// Exact decimal arithmetic for the reference implementations in the tests:
// slow, simple and independent of the product's own conversions.
namespace quorvel::reference {

// value = digits x 10^exponent, digits without leading zeros ("" for zero).
struct Decimal {
    std::string digits;
    std::int64_t exponent = 0;
};

// digits x 10^exponent with leading and trailing zeros taken off.
Decimal MakeDecimal(std::string digits, std::int64_t exponent);

// The exact value mantissa x 2^binaryExponent.
Decimal ExactBinary(std::uint64_t mantissa, int binaryExponent);

// The exact value of a finite double's magnitude.
Decimal ExactDouble(double value);

// Compares two non-negative decimals: negative, zero or positive.
int Compare(const Decimal& a, const Decimal& b);

// Splits a finite positive double into mantissa x 2^exponent.
void Decompose(double value, std::uint64_t& mantissa, int& exponent);

} // namespace quorvel::reference

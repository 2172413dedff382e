// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/ExactDecimal.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorvel::reference {
namespace {

// Non-negative big integer, base 10^9, least significant limb first.
class BigInteger {
public:
    // The do-while makes zero one limb holding 0, so ToString always has a back() to read.
    explicit BigInteger(std::uint64_t value) {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % Base));
            value /= Base;
        } while (value != 0);
    }
    // A limb is below 10^9 and the factor fits in 32 bits, so limb times factor plus carry stays
    // within 64 bits.
    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % Base);
            carry = product / Base;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % Base));
            carry /= Base;
        }
    }
    // The top limb is written unpadded and every lower limb padded to nine digits; limbs {5, 1}
    // give "1000000005".
    std::string ToString() const {
        std::string text = std::to_string(limbs_.back());
        for (auto limb = limbs_.rbegin() + 1; limb != limbs_.rend(); ++limb) {
            const std::string part = std::to_string(*limb);
            text += std::string(9 - part.size(), '0') + part;
        }
        return text;
    }

private:
    static constexpr std::uint64_t Base = 1000000000;
    std::vector<std::uint32_t> limbs_;
};

} // namespace

// An empty or all-zero string gives zero (empty digits). Trailing zeros move into the exponent:
// ("01200", -1) becomes ("12", 1).
Decimal MakeDecimal(std::string digits, std::int64_t exponent) {
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return {};
    digits.erase(0, first);
    while (digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    return {digits, exponent};
}

// For a negative exponent k, multiplies by 5^k and uses 10^-k, so 3 x 2^-2 becomes 75 x 10^-2,
// which is 0.75.
Decimal ExactBinary(std::uint64_t mantissa, int binaryExponent) {
    BigInteger value(mantissa);
    if (binaryExponent >= 0) {
        for (int i = 0; i < binaryExponent; ++i)
            value.MultiplyBy(2);
        return MakeDecimal(value.ToString(), 0);
    }
    for (int i = 0; i < -binaryExponent; ++i)
        value.MultiplyBy(5); // m / 2^k = m * 5^k / 10^k
    return MakeDecimal(value.ToString(), binaryExponent);
}

// frexp gives a fraction in [0.5, 1), and scaling it by 2^53 gives an integer mantissa in [2^52,
// 2^53). Subnormals are normalised the same way, so their exponent goes below -1074.
void Decompose(double value, std::uint64_t& mantissa, int& exponent) {
    int binaryExponent = 0;
    const double fraction = std::frexp(value, &binaryExponent);
    mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent = binaryExponent - 53;
}

Decimal ExactDouble(double value) {
    // Only the magnitude is expanded; callers handle the sign. Zero returns empty digits.
    value = std::fabs(value);
    if (value == 0)
        return {};
    std::uint64_t mantissa = 0;
    int exponent = 0;
    Decompose(value, mantissa, exponent);
    return ExactBinary(mantissa, exponent);
}

int Compare(const Decimal& a, const Decimal& b) {
    // Zero sorts below any non-zero value, and two zeros compare equal.
    if (a.digits.empty() || b.digits.empty())
        return static_cast<int>(!a.digits.empty()) - static_cast<int>(!b.digits.empty());
    // Position of the leading digit decides first.
    const std::int64_t positionA = static_cast<std::int64_t>(a.digits.size()) + a.exponent;
    const std::int64_t positionB = static_cast<std::int64_t>(b.digits.size()) + b.exponent;
    if (positionA != positionB)
        return positionA < positionB ? -1 : 1;
    const std::size_t length = std::max(a.digits.size(), b.digits.size());
    // Once the leading places match, padding to equal length makes string order equal to numeric
    // order.
    const std::string paddedA = a.digits + std::string(length - a.digits.size(), '0');
    const std::string paddedB = b.digits + std::string(length - b.digits.size(), '0');
    return paddedA.compare(paddedB) < 0 ? -1 : (paddedA == paddedB ? 0 : 1);
}

} // namespace quorvel::reference

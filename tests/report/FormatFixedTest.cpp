// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/FormatFixed.h"
#include "tests/reference/ReferenceFormatter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace quorvel {
namespace {

// The expected text always uses '.'; the test derives the comma form from it.
struct FormatCase {
    double value;
    int precision, digits;
    std::string text; // with "." as separator
};

// Lets gtest print a readable case when a table row fails.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.value << " (" << c.precision << ", " << c.digits << ") -> " << c.text;
}

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, WithPointAndWithComma) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.precision, c.digits, '.'), c.text);
    std::string withComma = c.text;
    // Every '.' in the expected text is the separator, so replacing each one gives the comma form.
    std::replace(withComma.begin(), withComma.end(), '.', ',');
    EXPECT_EQ(FormatFixed(c.value, c.precision, c.digits, ','), withComma);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatTable,
    ::testing::Values(
        FormatCase{6.5, 5, 2, "6.50"}, FormatCase{20, 6, 1, "20.0"}, FormatCase{0.7, 6, 1, "0.7"},
        FormatCase{0.7, 5, 3, "0.700"}, FormatCase{-1, 5, 3, "-1.000"}, FormatCase{0.125, 5, 2, "0.13"},
        FormatCase{0.0625, 5, 3, "0.063"}, FormatCase{60.25, 5, 1, "60.3"}, FormatCase{2.675, 5, 2, "2.67"},
        FormatCase{9.995, 5, 2, "9.99"}, FormatCase{9.9951, 5, 2, "10.00"}, FormatCase{99.96, 5, 1, "100.0"},
        FormatCase{0.005, 5, 2, "0.01"}, FormatCase{-0.006, 5, 2, "-0.01"}, FormatCase{-0.004, 5, 2, "0.00"},
        FormatCase{-0.0, 6, 1, "0.0"}, FormatCase{0.0004, 5, 3, "0.000"}, FormatCase{1234.567, 5, 2, "1234.60"},
        FormatCase{12345.678, 5, 2, "12346.00"}, FormatCase{99999.49, 5, 2, "99999.00"},
        FormatCase{123.4567, 5, 3, "123.460"}, FormatCase{123456.7, 6, 1, "123457.0"},
        FormatCase{99999.5, 5, 2, "1E05"}, FormatCase{123456, 5, 2, "1.2346E05"}, FormatCase{100000, 5, 3, "1E005"},
        FormatCase{-250000, 5, 1, "-2.5E5"}, FormatCase{1234567, 6, 1, "1.23457E6"}, FormatCase{999999.5, 6, 1, "1E6"},
        FormatCase{1.5e12, 5, 2, "1.5E12"},
        // Beyond the table: digits 0, tiny values, the largest double,
        // clamped settings and the exponent padding limit.
        FormatCase{0.5, 5, 0, "1"}, FormatCase{0.4, 5, 0, "0"}, FormatCase{-0.5, 5, 0, "-1"},
        FormatCase{5e-324, 5, 3, "0.000"}, FormatCase{1e-19, 18, 18, "0.000000000000000000"},
        FormatCase{1.7976931348623157e308, 6, 1, "1.79769E308"}, FormatCase{123456, 1, 2, "1.2E05"},
        FormatCase{1234.5, 30, 2, "1234.50"}, FormatCase{1e7, 2, 5, "1E7"}, FormatCase{1e7, 2, 4, "1E0007"},
        FormatCase{0.1, 18, 18, "0.100000000000000006"}));

TEST(FormatFixed, SpecialValues) {
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN(), 5, 2, '.'), "NAN");
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 5, 2, '.'), "INF");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 5, 2, '.'), "-INF");
}

} // namespace
} // namespace quorvel

namespace quorvel {
namespace {

TEST(FormatFixed, AgreesWithAnIndependentFormatterOnManyValues) {
    // A fixed seed makes every run draw the same values, so a failure repeats.
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> exponent(-25, 25);
    std::uniform_int_distribution<int> precisionOf(2, 18), digitsOf(0, 8), decimals(0, 4);
    for (int i = 0; i < 200000; ++i) {
        // Magnitudes spread evenly in log scale from 10^-25 to 10^25.
        double value = std::pow(10.0, exponent(random));
        if (i % 3 == 0) // values with few decimals sit on rounding boundaries
            value = std::round(value * std::pow(10.0, decimals(random))) / std::pow(10.0, decimals(random));
        if (i % 2 == 0)
            value = -value;
        const int precision = precisionOf(random), digits = digitsOf(random);
        // ASSERT stops at the first mismatch and prints the value in hexfloat, which reproduces it
        // exactly.
        ASSERT_EQ(FormatFixed(value, precision, digits, '.'), reference::ReferenceFormat(value, precision, digits, '.'))
            << std::hexfloat << value << " (" << precision << ", " << digits << ")";
    }
}

} // namespace
} // namespace quorvel

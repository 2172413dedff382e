/*
 * Checks FormatFixed(value, precision, digits) two ways: against a table of exact texts, each run
 * once with '.' and once with ',' as the decimal separator, and against ReferenceFormat, a slow
 * formatter built on plain strings, over 200000 pseudo-random values. As the reference shows, the
 * value keeps at most min(integer digits + digits, precision) significant digits, rounded half up
 * on its exact decimal digits, and is printed with exactly `digits` decimals. It switches to
 * exponent form once the integer part needs more than precision digits. The separator is global
 * state set by SetDecimalSeparator, so each test sets it before formatting, and the table fixture
 * puts '.' back afterwards.
 */
#include "DecimalSeparator.h"
#include "FormatFixed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <limits>
#include <string>

namespace quorvel {
namespace {

struct FormatCase {
    double value;
    int precision, digits;
    // The expected text uses '.'. The comma version is made by swapping every '.' for ','.
    std::string text; // with "." as separator
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.value << " (" << c.precision << ", " << c.digits << ") -> " << c.text;
}

class FormatTable : public ::testing::TestWithParam<FormatCase> {
protected:
    // The separator outlasts the test, so '.' is put back for the tests that follow.
    void TearDown() override { SetDecimalSeparator('.'); }
};

TEST_P(FormatTable, WithPointAndWithComma) {
    const FormatCase& c = GetParam();
    SetDecimalSeparator('.');
    EXPECT_EQ(FormatFixed(c.value, c.precision, c.digits), c.text);
    std::string withComma = c.text;
    std::replace(withComma.begin(), withComma.end(), '.', ',');
    SetDecimalSeparator(',');
    EXPECT_EQ(FormatFixed(c.value, c.precision, c.digits), withComma);
}

// Worked examples. For 1234.567 with (5, 2), six digits would be needed but only five are kept, so
// 1234.6 prints as "1234.60". 99999.5 rounds up to six integer digits, which is more than 5, so it
// prints "1E05" with the exponent padded to `digits`. 2.675 gives "2.67" because the nearest
// double lies just below 2.675.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatTable,
    ::testing::Values(
        FormatCase{6.5, 5, 2, "6.50"}, FormatCase{20, 6, 1, "20.0"}, FormatCase{0.7, 6, 1, "0.7"},
        FormatCase{0.7, 5, 3, "0.700"}, FormatCase{-1, 5, 3, "-1.000"}, FormatCase{0.125, 5, 2, "0.13"},
        FormatCase{0.0625, 5, 3, "0.063"}, FormatCase{60.25, 5, 1, "60.3"},
        FormatCase{2.675, 5, 2, "2.67"}, FormatCase{9.995, 5, 2, "9.99"},
        FormatCase{9.9951, 5, 2, "10.00"}, FormatCase{99.96, 5, 1, "100.0"},
        FormatCase{0.005, 5, 2, "0.01"}, FormatCase{-0.006, 5, 2, "-0.01"},
        FormatCase{-0.004, 5, 2, "0.00"}, FormatCase{-0.0, 6, 1, "0.0"},
        FormatCase{0.0004, 5, 3, "0.000"}, FormatCase{1234.567, 5, 2, "1234.60"},
        FormatCase{12345.678, 5, 2, "12346.00"}, FormatCase{99999.49, 5, 2, "99999.00"},
        FormatCase{123.4567, 5, 3, "123.460"}, FormatCase{123456.7, 6, 1, "123457.0"},
        FormatCase{99999.5, 5, 2, "1E05"}, FormatCase{123456, 5, 2, "1.2346E05"},
        FormatCase{100000, 5, 3, "1E005"}, FormatCase{-250000, 5, 1, "-2.5E5"},
        FormatCase{1234567, 6, 1, "1.23457E6"}, FormatCase{999999.5, 6, 1, "1E6"},
        FormatCase{1.5e12, 5, 2, "1.5E12"},
        // Beyond the table: digits 0, tiny values, the largest double,
        // clamped settings and the exponent padding limit.
        FormatCase{0.5, 5, 0, "1"}, FormatCase{0.4, 5, 0, "0"}, FormatCase{-0.5, 5, 0, "-1"},
        FormatCase{5e-324, 5, 3, "0.000"}, FormatCase{1e-19, 18, 18, "0.000000000000000000"},
        FormatCase{1.7976931348623157e308, 6, 1, "1.79769E308"},
        FormatCase{123456, 1, 2, "1.2E05"}, FormatCase{1234.5, 30, 2, "1234.50"},
        FormatCase{1e7, 2, 5, "1E7"}, FormatCase{1e7, 2, 4, "1E0007"},
        FormatCase{0.1, 18, 18, "0.100000000000000006"}));

TEST(FormatFixed, SpecialValues) {
    // NaN and the infinities print as upper-case words, and minus infinity keeps its sign.
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN(), 5, 2), "NAN");
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 5, 2), "INF");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 5, 2), "-INF");
}

} // namespace
} // namespace quorvel

namespace quorvel {
namespace {

// An independent slow formatter: 18 digits from printf (exact, ties to
// even), then the cut, the choice of form and both forms on plain strings.
std::string ReferenceFormat(double value, int precision, int digits) {
    char buffer[64];
    // "%.17e" gives 18 significant digits. The leading digit is at buffer[0], and the next 17 come
    // after the point at buffer + 2.
    std::snprintf(buffer, sizeof buffer, "%.17e", std::fabs(value));
    std::string d = std::string(1, buffer[0]) + std::string(buffer + 2, 17);
    // k is the position of the decimal point within d. For 123.4 the exponent is 2, so k = 3, and
    // for 0.0625 it is -1.
    int k = std::atoi(std::strchr(buffer, 'e') + 1) + 1;
    bool negative = std::signbit(value);
    // Zero keeps no digits and loses its sign, which is why -0.0 prints "0.0".
    if (value == 0) {
        d.clear();
        k = 0;
        negative = false;
    }
    while (!d.empty() && d.back() == '0')
        d.pop_back();
    // reach counts the significant digits that fall at or before the last decimal shown. For
    // 0.0004 with 3 decimals, k = -3 and reach = 0.
    const int reach = k + digits;
    // With reach below zero, even the first digit lies more than one place past the last decimal
    // shown, so the value rounds to zero. For example, 5e-324 with 3 decimals gives "0.000".
    if (reach < 0) {
        d.clear();
        k = 0;
        negative = false;
    } else if (!d.empty()) {
        // Keeps at most precision significant digits. Rounding is half up, and it looks only at
        // the first digit that is dropped.
        const auto n = static_cast<std::size_t>(std::min(reach, precision));
        const bool up = n < d.size() && d[n] >= '5';
        d.resize(std::min(n, d.size()));
        if (up) {
            std::size_t i = d.size();
            // A carry removes trailing nines. If every digit was a nine, d becomes "1" one place
            // higher. For example, 99.96 with one decimal: d = "999" becomes "1", k = 3, giving
            // "100.0".
            while (i > 0 && d[i - 1] == '9')
                d.pop_back(), --i;
            if (i == 0)
                d = "1", ++k;
            else
                ++d[i - 1];
        }
        while (!d.empty() && d.back() == '0')
            d.pop_back();
        // When everything rounds away, the sign goes too, so -0.004 with two decimals prints
        // "0.00".
        if (d.empty())
            negative = false;
    }
    // Places past the kept digits read as '0'. That is how 12346 with two decimals gets its zeros
    // to make "12346.00".
    auto at = [&](int i) { return i < static_cast<int>(d.size()) ? d[static_cast<std::size_t>(i)] : '0'; };
    std::string out = negative ? "-" : "";
    // Exponent form is used once the integer part would need more than precision digits. The
    // mantissa is the kept digits with a point after the first, and the exponent is k - 1.
    if (k > precision) {
        out += d.substr(0, 1);
        if (d.size() > 1)
            out += "." + d.substr(1);
        std::string e = std::to_string(k - 1);
        // The exponent is padded with zeros to `digits` only up to 4. For 1e7 with 4 decimals this
        // gives "1E0007", and with 5 it gives "1E7".
        if (digits <= 4)
            while (static_cast<int>(e.size()) < digits)
                e = "0" + e;
        return out + "E" + e;
    }
    if (k <= 0)
        out += "0";
    for (int i = 0; i < k; ++i)
        out += at(i);
    if (digits > 0) {
        out += ".";
        int written = 0;
        // For k below zero, the decimals start with min(-k, digits) zeros. For 0.0625 there is one
        // zero, then 6 and 3, giving "0.063".
        for (; k < 0 && written < std::min(-k, digits); ++written)
            out += "0";
        for (int i = std::max(k, 0); written < digits; ++i, ++written)
            out += at(i);
    }
    return out;
}

TEST(FormatFixed, AgreesWithAnIndependentFormatterOnManyValues) {
    SetDecimalSeparator('.');
    // The fixed seed means a failing value shows up again on every run.
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> exponent(-25, 25);
    std::uniform_int_distribution<int> precisionOf(2, 18), digitsOf(0, 8), decimals(0, 4);
    for (int i = 0; i < 200000; ++i) {
        // Magnitudes span 10^-25 to 10^25 and so cross both the zero cut-off and the switch to
        // exponent form.
        double value = std::pow(10.0, exponent(random));
        if (i % 3 == 0) // values with few decimals sit on rounding boundaries
            value = std::round(value * std::pow(10.0, decimals(random))) / std::pow(10.0, decimals(random));
        // Every second value is negated so both signs are tested.
        if (i % 2 == 0)
            value = -value;
        const int precision = precisionOf(random), digits = digitsOf(random);
        // ASSERT stops at the first mismatch. The hexfloat form shows the exact double that
        // failed.
        ASSERT_EQ(FormatFixed(value, precision, digits), ReferenceFormat(value, precision, digits))
            << std::hexfloat << value << " (" << precision << ", " << digits << ")";
    }
}

} // namespace
} // namespace quorvel

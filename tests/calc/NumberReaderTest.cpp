// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/NumberReader.h"
#include "tests/reference/ReferenceReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace quorvel {
namespace {

// An empty expected value means the text must be rejected.
struct ReadCase {
    std::string text;
    std::optional<double> expected; // empty: rejected
};

// Quotes make empty and blank-only texts visible in test names and failure messages.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class NumberSyntax : public ::testing::TestWithParam<ReadCase> {};

TEST_P(NumberSyntax, ReadsOrRejects) {
    const ReadCase& c = GetParam();
    const auto value = ReadNumber(c.text, '.');
    ASSERT_EQ(value.has_value(), c.expected.has_value());
    if (value) {
        EXPECT_EQ(*value, *c.expected);
        // == treats -0.0 and 0.0 as equal, so the sign bit is compared on its own.
        EXPECT_EQ(std::signbit(*value), std::signbit(*c.expected));
    }
}

const double Rejected = std::numeric_limits<double>::quiet_NaN();
// V maps the NaN marker to an empty optional, so rejected rows and accepted rows are written the
// same way in the table.
std::optional<double> V(double v) { return std::isnan(v) ? std::nullopt : std::optional<double>(v); }

// Blanks around the number are allowed but tabs are not. A lone separator reads as zero. An
// exponent marker with no digits is ignored, so "1e" is 1. Overflow is rejected, while underflow
// gives a zero that keeps its sign. A zero mantissa gives 0 whatever the exponent. 2.5e-324 rounds
// up to the smallest subnormal, while 2.4e-324 rounds down to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberSyntax,
    ::testing::Values(
        ReadCase{"6.5", 6.5}, ReadCase{" 6.5 ", 6.5}, ReadCase{"6.5\t", V(Rejected)}, ReadCase{"\t6.5", V(Rejected)},
        ReadCase{"", V(Rejected)}, ReadCase{"   ", V(Rejected)}, ReadCase{"+", V(Rejected)},
        ReadCase{"- ", V(Rejected)}, ReadCase{"e5", V(Rejected)}, ReadCase{"6.5.1", V(Rejected)},
        ReadCase{"6,5", V(Rejected)}, ReadCase{"1,000", V(Rejected)}, ReadCase{"--6.5", V(Rejected)},
        ReadCase{"+-6.5", V(Rejected)}, ReadCase{".", 0.0}, ReadCase{"-.", -0.0}, ReadCase{"-0", -0.0},
        ReadCase{".5", 0.5}, ReadCase{"5.", 5.0}, ReadCase{"+6.5", 6.5}, ReadCase{"6.5E1", 65.0},
        ReadCase{"6.5e+1", 65.0}, ReadCase{"1e", 1.0}, ReadCase{"1e+", 1.0}, ReadCase{"1E-", 1.0},
        ReadCase{"1e308", 1e308}, ReadCase{"1e309", V(Rejected)}, ReadCase{"1e5000", V(Rejected)},
        ReadCase{"1e-400", 0.0}, ReadCase{"-1e-400", -0.0}, ReadCase{"1e4999", V(Rejected)}, ReadCase{"1e-4999", 0.0},
        ReadCase{"0e4999", 0.0}, ReadCase{"1e0000000002", 100.0}, ReadCase{"1e-05", 1e-5},
        ReadCase{"1e 5", V(Rejected)}, ReadCase{"1 e5", V(Rejected)}, ReadCase{"6 5", V(Rejected)},
        ReadCase{"\xef\xbc\x96", V(Rejected)}, // full-width 6
        ReadCase{"inf", V(Rejected)}, ReadCase{"nan", V(Rejected)}, ReadCase{"0x10", V(Rejected)}, ReadCase{".e5", 0.0},
        ReadCase{"-6.5", -6.5}, ReadCase{"007.50", 7.5}, ReadCase{"1.7976931348623157e308", 1.7976931348623157e308},
        ReadCase{"1.7976931348623159e308", V(Rejected)}, // rounds beyond the largest double
        ReadCase{"4.9406564584124654e-324", 4.9406564584124654e-324}, ReadCase{"2.5e-324", 4.9406564584124654e-324},
        ReadCase{"2.4e-324", 0.0}, ReadCase{"2.2250738585072011e-308", 2.2250738585072011e-308}));

TEST(NumberReader, UsesTheGivenSeparatorOnly) {
    // The separator is a parameter. With ',' given, a comma works like the point did, and a point
    // is rejected.
    EXPECT_EQ(ReadNumber("6,5", ','), 6.5);
    EXPECT_EQ(ReadNumber(",5", ','), 0.5);
    EXPECT_EQ(ReadNumber("-,", ','), -0.0);
    EXPECT_FALSE(ReadNumber("6.5", ','));
}

TEST(NumberReader, RoundsLongDigitStringsCorrectly) {
    // 0.1 written with many digits, and a tie decided by a digit far behind.
    EXPECT_EQ(ReadNumber("0.1000000000000000055511151231257827021181583404541015625", '.'), 0.1);
    // Exactly half way between 1 and the next double rounds to even (1);
    // anything behind the 5, however far, rounds up.
    const std::string half = "1.00000000000000011102230246251565404236316680908203125";
    // This text lies exactly half way between 1 and the next double, so the tie goes to the even
    // neighbour, 1.
    EXPECT_EQ(ReadNumber(half, '.'), 1.0);
    // One nonzero digit a thousand places behind the half breaks the tie upwards.
    EXPECT_EQ(ReadNumber(half + std::string(1000, '0') + "1", '.'), std::nextafter(1.0, 2.0));
    EXPECT_EQ(ReadNumber(std::string(2000, '0') + "12.5", '.'), 12.5);
    EXPECT_EQ(ReadNumber("1" + std::string(300, '0'), '.'), 1e300);
    // A 1 followed by 400 zeros is above the largest double, so it is rejected.
    EXPECT_FALSE(ReadNumber("1" + std::string(400, '0'), '.'));
    // The digits give 1e-401, and the exponent 500 brings that to 1e99, so a long fraction must
    // not underflow before the exponent is applied.
    EXPECT_EQ(ReadNumber("0." + std::string(400, '0') + "1e500", '.'), 1e99);
}

TEST(NumberReader, AgreesWithTheExactReferenceOnRandomTexts) {
    // A fixed seed makes every run check the same 20000 texts.
    std::mt19937_64 random(1215);
    std::uniform_int_distribution<int> length(1, 30), digit(0, 9), exponent(-340, 320), choice(0, 9);
    for (int i = 0; i < 20000; ++i) {
        std::string text = choice(random) < 2 ? "-" : "";
        const int digits = length(random);
        // When point equals digits, no point is inserted, so some texts are plain integers.
        const int point = std::uniform_int_distribution<int>(0, digits)(random);
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + digit(random));
        }
        // About four texts in five get an exponent between -340 and 320, which reaches past both
        // ends of the double range.
        if (choice(random) < 8)
            text += "e" + std::to_string(exponent(random));
        const auto product = ReadNumber(text, '.');
        const auto reference = reference::ReferenceRead(text, '.');
        ASSERT_EQ(product.has_value(), reference.has_value()) << text;
        if (product) {
            // Compared byte for byte, so rounding and the sign of zero must match the reference
            // exactly.
            ASSERT_EQ(std::memcmp(&*product, &*reference, sizeof(double)), 0) << text;
        }
    }
}

} // namespace
} // namespace quorvel

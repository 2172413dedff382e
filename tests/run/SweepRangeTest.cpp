// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/AnalysisCommands.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

struct RangeCase {
    std::string text;
    char separator;
    std::uint64_t count; // 0: refused
    std::string why;     // the start of the reason when refused
};

TEST(SweepRange, ReadsOrRefusesWithAReason) {
    const RangeCase cases[] = {
        {"10:20:5", '.', 3, ""},
        {"1:2:0.1", '.', 11, ""},     // 2 included
        {"0,5:1,5:0,25", ',', 5, ""}, // the separator in force
        {"7:7:1", '.', 1, ""},
        {"10:20:3", '.', 4, ""},           // 19 is the last below 20
        {"0.1:0.7:0.2", '.', 4, ""},       // (0.7 - 0.1) / 0.2 is 2.9999999999999996 in doubles
        {"1:1666666:1", '.', 1666666, ""}, // 9,999,996 rows
        {"1:1666667:1", '.', 0, "the range gives more than 10000000 rows"},
        {"10:20:0", '.', 0, "the step of the range must be above zero"},
        {"10:20:-1", '.', 0, "the step of the range must be above zero"},
        {"20:10:1", '.', 0, "the range ends below its start"},
        {"10:20", '.', 0, "the range must be FROM:TO:STEP"},
        {"10:20:1:2", '.', 0, "the range must be FROM:TO:STEP"},
        {"10:2x:1", '.', 0, "\"2x\" in the range is not a number"},
        {"1.5:2:1", ',', 0, "\"1.5\" in the range is not a number"},
        {"0:1e308:1e-300", '.', 0, "the range gives more than"},
    };
    for (const RangeCase& c : cases) {
        std::string why;
        const auto range = ReadSweepRange(c.text, c.separator, why);
        EXPECT_EQ(range ? range->count : 0, c.count) << c.text;
        if (c.count == 0) {
            EXPECT_TRUE(why.starts_with(c.why)) << c.text << ": " << why;
        }
    }
}

// The k-th diameter comes from k, so that no error piles up over the range.
TEST(SweepRange, DiametersAreComputedFromTheirIndex) {
    std::string why;
    const auto range = ReadSweepRange("0:100000:0.1", '.', why);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->count, 1000001u);
    EXPECT_EQ(range->Diameter(1000000), 100000.0);
    double added = 0;
    for (int k = 0; k < 1000000; ++k)
        added += 0.1;
    EXPECT_NE(added, range->Diameter(1000000)); // what repeated addition would have given
}

} // namespace
} // namespace quorvel

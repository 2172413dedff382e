// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ComputeRule.h"
#include "calc/FloatingPointError.h"

#include "tests/support/DefaultCase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace quorvel {
namespace {

using Kind = FloatingPointError::Kind;

using test::DefaultCase;

// True when value shows as `expected` to four significant digits.
::testing::AssertionResult FourDigits(double value, double expected) {
    // unit is one step in the fourth significant digit of expected. For 213.5, floor(log10) is 2,
    // so unit is 0.1 and anything within 0.05 passes. When expected is 0, log10 gives minus
    // infinity, unit becomes 0, and only an exact match passes.
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - 3);
    if (std::fabs(value - expected) <= 0.5 * unit)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << value << " is not " << expected << " to four digits";
}

// Expected results of one rule. ldNew is compared exactly and the other four to four digits.
struct RuleResult {
    ScaleUpRule rule;
    double ldNew, depth, rpm, output, power;
};

void ExpectResult(const ScaleUpCase& c, const RuleResult& r) {
    SCOPED_TRACE(std::string(RuleName(r.rule)));
    EXPECT_EQ(c.LdNew, r.ldNew);
    EXPECT_TRUE(FourDigits(c.DepthNew, r.depth));
    EXPECT_TRUE(FourDigits(c.RpmNew, r.rpm));
    EXPECT_TRUE(FourDigits(c.OutputNew, r.output));
    EXPECT_TRUE(FourDigits(c.PowerNew, r.power));
}

// One record is reused for every rule without a reset, so each ComputeRule call must overwrite
// every result field from the inputs alone. DefaultCase has L/D 29 on both sides, which is why the
// Pearson and Lutterbeck rows are equal.
TEST(ComputeRule, DefaultInputsGiveTheTableOfResults) {
    const RuleResult table[] = {
        {ScaleUpRule::Conventional, 29, 0.6076, 26.22, 213.5, 70.11},
        {ScaleUpRule::Maddock, 29, 0.6076, 39.83, 324.3, 106.5},
        {ScaleUpRule::Pearson, 29, 0.6327, 24.18, 205.0, 67.33},
        {ScaleUpRule::Fischer, 29, 0.7183, 36.63, 352.6, 115.8},
        {ScaleUpRule::Yoshida, 29, 0.7489, 49.09, 492.7, 161.8},
        {ScaleUpRule::Lutterbeck, 29, 0.6327, 24.18, 205.0, 67.33},
    };
    ScaleUpCase c = DefaultCase();
    for (const RuleResult& r : table) {
        ComputeRule(c, r.rule);
        ExpectResult(c, r);
        // The ratio is checked bit for bit as new diameter over existing diameter.
        EXPECT_EQ(c.DiameterRatio, 15.0 / 6.5);
    }
}

TEST(ComputeRule, PearsonExponentsAndLutterbeckAgreeAtEqualLd) {
    ScaleUpCase pearson = DefaultCase();
    ComputeRule(pearson, ScaleUpRule::Pearson);
    // With n 0.7 the factor is exactly (1 - 0.7) * 0.5. The exponents are checked as fractions
    // over 31, to within 1e-15.
    EXPECT_EQ(pearson.PearsonS, (1 - 0.7) * 0.5);
    EXPECT_NEAR(pearson.ExpDepth, 17.0 / 31, 1e-15);
    EXPECT_NEAR(pearson.ExpRpm, -34.0 / 31, 1e-15);
    EXPECT_NEAR(pearson.ExpOutput, 45.0 / 31, 1e-15);
    EXPECT_EQ(pearson.ExpPower, pearson.ExpOutput);

    // With equal L/D, omega is exactly 0 and every Lutterbeck value equals Pearson's.
    ScaleUpCase lutterbeck = DefaultCase();
    // Compared with EXPECT_EQ, so at equal L/D Lutterbeck must give Pearson's doubles bit for bit,
    // not merely close ones.
    ComputeRule(lutterbeck, ScaleUpRule::Lutterbeck);
    EXPECT_EQ(lutterbeck.ExpDepth, pearson.ExpDepth);
    EXPECT_EQ(lutterbeck.ExpRpm, pearson.ExpRpm);
    EXPECT_EQ(lutterbeck.ExpOutput, pearson.ExpOutput);
    EXPECT_EQ(lutterbeck.DepthNew, pearson.DepthNew);
    EXPECT_EQ(lutterbeck.PowerNew, pearson.PowerNew);
}

TEST(ComputeRule, ExistingLd24ChangesLutterbeckOnly) {
    ScaleUpCase c = DefaultCase();
    // After this change Maddock reports the existing L/D of 24 with unchanged results, while
    // Lutterbeck reports the entered 29 and gets new exponents.
    c.LdOrig = 24;
    ComputeRule(c, ScaleUpRule::Maddock);
    ExpectResult(c, {ScaleUpRule::Maddock, 24, 0.6076, 39.83, 324.3, 106.5});
    ComputeRule(c, ScaleUpRule::Lutterbeck);
    ExpectResult(c, {ScaleUpRule::Lutterbeck, 29, 0.7019, 23.74, 223.3, 73.34});
    EXPECT_TRUE(FourDigits(c.ExpDepth, 0.6725));
    EXPECT_TRUE(FourDigits(-c.ExpRpm, 1.1187));
    EXPECT_TRUE(FourDigits(c.ExpOutput, 1.5538));
    EXPECT_EQ(c.ExpPower, c.ExpOutput);
}

TEST(ComputeRule, EqualDiametersKeepTheExistingValues) {
    ScaleUpCase c = DefaultCase();
    // Making the existing diameter equal the new one makes the ratio exactly 1. Lutterbeck is left
    // out because it divides by ln 1 and fails, as the failure table shows.
    c.DiameterOrig = 15;
    for (ScaleUpRule rule : {ScaleUpRule::Conventional, ScaleUpRule::Maddock, ScaleUpRule::Pearson,
                             ScaleUpRule::Fischer, ScaleUpRule::Yoshida}) {
        ComputeRule(c, rule);
        EXPECT_EQ(c.DiameterRatio, 1.0);
        EXPECT_EQ(c.DepthNew, c.DepthOrig);
        EXPECT_EQ(c.RpmNew, c.RpmOrig);
        EXPECT_EQ(c.OutputNew, c.OutputOrig);
        EXPECT_EQ(c.PowerNew, c.PowerOrig);
    }
}

// Two negative diameters still give the positive ratio 15/6.5. A zero speed stays zero and a
// negative output keeps its sign.
TEST(ComputeRule, SignsOfExistingValuesAndDiametersCarryThrough) {
    ScaleUpCase c = DefaultCase();
    c.RpmOrig = 0;
    c.OutputOrig = -60.9;
    c.DiameterOrig = -6.5;
    c.DiameterNew = -15;
    ComputeRule(c, ScaleUpRule::Conventional);
    EXPECT_EQ(c.RpmNew, 0.0);
    EXPECT_TRUE(FourDigits(c.OutputNew, -213.5));
    EXPECT_TRUE(FourDigits(c.DepthNew, 0.6076));
}

// For every rule the power exponent equals the output exponent, so both ratios agree to 1e-15.
TEST(ComputeRule, PowerScalesWithTheOutputFactor) {
    ScaleUpCase c = DefaultCase();
    for (ScaleUpRule rule : AllScaleUpRules) {
        ComputeRule(c, rule);
        EXPECT_NEAR(c.PowerNew / c.PowerOrig, c.OutputNew / c.OutputOrig, 1e-15);
    }
}

// The failure table: the error kind and what the record holds afterwards.
constexpr double Untouched = 777.0;

// inputs edits a default record into a failing one. holds checks which fields the rule wrote
// before it threw.
struct FailureCase {
    std::string name;
    std::function<void(ScaleUpCase&)> inputs;
    ScaleUpRule rule;
    Kind kind;
    std::function<void(const ScaleUpCase&)> holds;
};

void PrintTo(const FailureCase& f, std::ostream* os) { *os << f.name; }

class FailureTable : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailureTable, RaisesAtTheFailingOperation) {
    const FailureCase& f = GetParam();
    ScaleUpCase c = DefaultCase();
    f.inputs(c);
    // Every result field is set to the marker after the inputs are applied, so holds can tell
    // which fields were written before the throw.
    for (double* field : {&c.DiameterRatio, &c.LdNew, &c.ExpDepth, &c.ExpRpm, &c.ExpOutput, &c.ExpPower, &c.DepthNew,
                          &c.RpmNew, &c.OutputNew, &c.PowerNew, &c.PearsonS})
        *field = Untouched;
    try {
        ComputeRule(c, f.rule);
        // Reached only when the rule returns instead of throwing.
        FAIL() << "no error raised";
    } catch (const FloatingPointError& error) {
        EXPECT_EQ(error.kind(), f.kind) << error.what();
    }
    // Runs after the catch, so the record is checked exactly as the throw left it.
    f.holds(c);
}

// The rule threw before storing even the ratio.
void NothingStored(const ScaleUpCase& c) {
    EXPECT_EQ(c.DiameterRatio, Untouched);
    EXPECT_EQ(c.LdNew, Untouched);
    EXPECT_EQ(c.ExpDepth, Untouched);
    EXPECT_EQ(c.DepthNew, Untouched);
}

// The ratio and exponents were stored, but the throw came before the first scaled value.
void RatioAndExponentsStoredOnly(const ScaleUpCase& c) {
    EXPECT_NE(c.DiameterRatio, Untouched);
    EXPECT_NE(c.ExpPower, Untouched);
    EXPECT_EQ(c.DepthNew, Untouched);
    EXPECT_EQ(c.PowerNew, Untouched);
}

// One failure case per row group, laid out by hand.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, FailureTable,
    ::testing::Values(
        FailureCase{"ZeroExistingDiameter", [](ScaleUpCase& c) { c.DiameterOrig = 0; },
                    ScaleUpRule::Conventional, Kind::DivisionByZero, NothingStored},
        FailureCase{"BothDiametersZero", [](ScaleUpCase& c) { c.DiameterOrig = 0; c.DiameterNew = 0; },
                    ScaleUpRule::Maddock, Kind::InvalidOperation, NothingStored},
        FailureCase{"RatioTooLargeForDouble",
                    [](ScaleUpCase& c) { c.DiameterNew = 1e308; c.DiameterOrig = 0.5; },
                    ScaleUpRule::Fischer, Kind::Overflow, NothingStored},
        FailureCase{"ZeroNewDiameter", [](ScaleUpCase& c) { c.DiameterNew = 0; },
                    ScaleUpRule::Yoshida, Kind::DivisionByZero,
                    [](const ScaleUpCase& c) {
                        // A zero new diameter divides cleanly into a ratio of 0. The division by
                        // zero comes later, after the exponents are stored.
                        EXPECT_EQ(c.DiameterRatio, 0.0);
                        RatioAndExponentsStoredOnly(c);
                    }},
        FailureCase{"RatioRoundsToZero", [](ScaleUpCase& c) { c.DiameterNew = 1e-300; c.DiameterOrig = 1e300; },
                    ScaleUpRule::Conventional, Kind::DivisionByZero, RatioAndExponentsStoredOnly},
        FailureCase{"DiametersOfOppositeSigns", [](ScaleUpCase& c) { c.DiameterOrig = -6.5; },
                    ScaleUpRule::Conventional, Kind::InvalidOperation,
                    [](const ScaleUpCase& c) {
                        // The negative ratio is stored. The invalid operation is raising it to a
                        // fractional power.
                        EXPECT_EQ(c.DiameterRatio, -15 / 6.5);
                        RatioAndExponentsStoredOnly(c);
                    }},
        FailureCase{"ScaledValueTooLarge", [](ScaleUpCase& c) { c.OutputOrig = 1e308; },
                    ScaleUpRule::Maddock, Kind::Overflow,
                    [](const ScaleUpCase& c) {
                        // Depth and speed scale normally. Only the output, 1e308 times a factor
                        // above 1, overflows, and power is never reached.
                        EXPECT_NE(c.RpmNew, Untouched); // depth and speed were stored
                        EXPECT_EQ(c.OutputNew, Untouched);
                        EXPECT_EQ(c.PowerNew, Untouched);
                    }},
        FailureCase{"FactorBeyondExtendedRange", [](ScaleUpCase& c) { c.PowerLawN = -1.0 / 3; },
                    ScaleUpRule::Pearson, Kind::Overflow,
                    [](const ScaleUpCase& c) {
                        // n = -1/3 makes the factor (1 - n) / 2 = 2/3. The exponents then grow to
                        // about 1e15, and the ratio raised to them overflows.
                        EXPECT_EQ(c.PearsonS, 0.6666666666666666);
                        EXPECT_NEAR(c.ExpDepth, 3.0e15, 0.1e15);
                        EXPECT_NEAR(c.ExpRpm, -6.0e15, 0.1e15);
                        EXPECT_NEAR(c.ExpOutput, -3.0e15, 0.1e15);
                        EXPECT_EQ(c.DepthNew, Untouched);
                    }},
        FailureCase{"LutterbeckNearOneThirdToo", [](ScaleUpCase& c) { c.PowerLawN = -1.0 / 3; },
                    ScaleUpRule::Lutterbeck, Kind::Overflow,
                    [](const ScaleUpCase& c) { EXPECT_EQ(c.DepthNew, Untouched); }},
        FailureCase{"ZeroExistingLength", [](ScaleUpCase& c) { c.LdOrig = 0; },
                    ScaleUpRule::Lutterbeck, Kind::DivisionByZero, NothingStored},
        FailureCase{"BothLengthsZero", [](ScaleUpCase& c) { c.LdOrig = 0; c.LdNewInput = 0; },
                    ScaleUpRule::Lutterbeck, Kind::InvalidOperation, NothingStored},
        FailureCase{"ZeroLengthRatio", [](ScaleUpCase& c) { c.LdNewInput = 0; },
                    ScaleUpRule::Lutterbeck, Kind::DivisionByZero, NothingStored},
        FailureCase{"NegativeLengthRatio", [](ScaleUpCase& c) { c.LdNewInput = -29; },
                    ScaleUpRule::Lutterbeck, Kind::InvalidOperation, NothingStored},
        FailureCase{"EqualDiametersOtherLd", [](ScaleUpCase& c) { c.DiameterOrig = 15; c.LdOrig = 24; },
                    ScaleUpRule::Lutterbeck, Kind::DivisionByZero, NothingStored},
        FailureCase{"EqualDiametersEqualLd", [](ScaleUpCase& c) { c.DiameterOrig = 15; },
                    ScaleUpRule::Lutterbeck, Kind::InvalidOperation, NothingStored}));
// clang-format on

TEST(ComputeRule, NearOneThirdWithRatioOneKeepsFactorOne) {
    ScaleUpCase c = DefaultCase();
    // The same n that overflows in the failure table, but with a ratio of exactly 1. One to any
    // finite power is 1, so every value is kept.
    c.PowerLawN = -1.0 / 3;
    c.DiameterOrig = 15;
    ComputeRule(c, ScaleUpRule::Pearson);
    EXPECT_EQ(c.DepthNew, c.DepthOrig);
    EXPECT_EQ(c.PowerNew, c.PowerOrig);
}

} // namespace
} // namespace quorvel

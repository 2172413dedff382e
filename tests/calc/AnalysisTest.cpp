// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/Analysis.h"
#include "calc/ComputeRule.h"

#include "tests/support/DefaultCase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace quorvel {
namespace {

using test::DefaultCase;

// Distance in units in the last place between two finite doubles of one sign.
std::int64_t UlpsBetween(double a, double b) {
    std::int64_t ia = 0, ib = 0;
    std::memcpy(&ia, &a, sizeof a);
    std::memcpy(&ib, &b, sizeof b);
    return ia > ib ? ia - ib : ib - ia;
}

constexpr std::int64_t FewUlps = 4;

// Cases spread over the plausible range and well past it.
std::vector<ScaleUpCase> Cases() {
    std::vector<ScaleUpCase> cases;
    const double diameters[][2] = {{6.5, 15}, {2.5, 25}, {12, 13}, {20, 6}, {4.5, 120}, {0.3, 3000}};
    const double ns[] = {0.7, 0.3, 1.0, 0.45};
    const double lds[][2] = {{29, 29}, {24, 30}, {36, 20}};
    for (const auto& d : diameters)
        for (double n : ns)
            for (const auto& ld : lds) {
                ScaleUpCase c = DefaultCase();
                c.DiameterOrig = d[0];
                c.DiameterNew = d[1];
                c.PowerLawN = n;
                c.LdOrig = ld[0];
                c.LdNewInput = ld[1];
                c.RpmOrig = 37 + d[0];
                c.DepthOrig = 0.05 * d[0];
                cases.push_back(c);
            }
    return cases;
}

// The textbook criteria the rules are built on, checked from the scaled
// machines alone.
TEST(Analysis, EachRuleKeepsItsCriterionConstant) {
    for (const ScaleUpCase& c : Cases()) {
        const Analysis a = Analyse(c, {}, std::nullopt);
        const DerivedQuantities& before = a.existingQuantities;
        for (const RuleAnalysis& rule : a.rules) {
            SCOPED_TRACE(std::string(RuleName(rule.rule)) + " from " + std::to_string(c.DiameterOrig) + " to " +
                         std::to_string(c.DiameterNew) + ", n " + std::to_string(c.PowerLawN));
            ASSERT_TRUE(rule.error.empty()) << rule.error;
            EXPECT_LE(UlpsBetween(*rule.quantities.specificEnergy, *before.specificEnergy), FewUlps);
            if (rule.rule == ScaleUpRule::Maddock || rule.rule == ScaleUpRule::Yoshida) {
                EXPECT_LE(UlpsBetween(*rule.quantities.shearRate, *before.shearRate), FewUlps);
            }
            if (rule.rule == ScaleUpRule::Conventional) {
                EXPECT_LE(UlpsBetween(*rule.quantities.tipSpeed, *before.tipSpeed), FewUlps);
            }
        }
    }
}

// The analysis is the report's calculation: the same doubles, bit for bit,
// as the report's run leaves in its record rule after rule.
TEST(Analysis, RuleValuesAreTheReportsOwn) {
    ScaleUpCase report = DefaultCase();
    const Analysis a = Analyse(DefaultCase(), {}, std::nullopt);
    for (const RuleAnalysis& rule : a.rules) {
        ComputeRule(report, rule.rule);
        const Machine printed = ScaledMachine(report);
        const double exponents[] = {report.ExpDepth, report.ExpRpm, report.ExpOutput, report.ExpPower};
        const double analysed[] = {rule.record.ExpDepth, rule.record.ExpRpm, rule.record.ExpOutput,
                                   rule.record.ExpPower};
        EXPECT_EQ(std::memcmp(&rule.machine, &printed, sizeof printed), 0) << RuleName(rule.rule);
        EXPECT_EQ(std::memcmp(analysed, exponents, sizeof exponents), 0) << RuleName(rule.rule);
    }
}

TEST(Analysis, QuantitiesAgainstHandValues) {
    const Machine m{6.5, 29, 0.4, 60.5, 60.9, 20};
    const DerivedQuantities q = Derive(m);
    EXPECT_DOUBLE_EQ(*q.tipSpeed, M_PI * 0.065 * 60.5 / 60);
    EXPECT_DOUBLE_EQ(*q.shearRate, M_PI * 6.5 * 60.5 / (60 * 0.4));
    EXPECT_DOUBLE_EQ(*q.specificEnergy, 20 / 60.9);
    EXPECT_DOUBLE_EQ(*q.torque, 20 * 60000 / (2 * M_PI * 60.5));
    EXPECT_DOUBLE_EQ(*q.specificOutput, 60.9 / 60.5);
    const Machine doubled{13, 29, 0.8, 60.5, 60.9, 20};
    EXPECT_DOUBLE_EQ(*ResidenceTimeRatio(m, doubled), 8);
}

TEST(Analysis, QuantitiesThatCannotBeComputedAreEmpty) {
    const DerivedQuantities stopped = Derive({6.5, 29, 0.4, 0, 60.9, 20});
    EXPECT_FALSE(stopped.torque);
    EXPECT_FALSE(stopped.specificOutput);
    EXPECT_EQ(*stopped.tipSpeed, 0);
    const DerivedQuantities empty = Derive({6.5, 29, 0, 60, 0, 20});
    EXPECT_FALSE(empty.shearRate);
    EXPECT_FALSE(empty.specificEnergy);
    const DerivedQuantities huge = Derive({1e308, 29, 1e-308, 1e308, 1, 1});
    EXPECT_FALSE(huge.shearRate); // beyond a double: empty, not infinite
    EXPECT_FALSE(ResidenceTimeRatio({6.5, 29, 0.4, 60, 0, 20}, {15, 29, 0.6, 30, 200, 70}));
}

TEST(Analysis, LimitsExceededOnlyAbove) {
    const Machine m{15, 29, 0.6, 40, 300, 100};
    const DerivedQuantities q = Derive(m);
    MachineLimits atLimit{40, 100, *q.torque, *q.tipSpeed};
    EXPECT_FALSE(CheckLimits(m, q, atLimit).Any());
    MachineLimits below{std::nextafter(40.0, 0.0), 99.9, *q.torque * 0.999, *q.tipSpeed * 0.999};
    const ExceededLimits exceeded = CheckLimits(m, q, below);
    for (Limit limit : AllLimits)
        EXPECT_TRUE(exceeded.Has(limit));
    EXPECT_FALSE(CheckLimits(m, q, {}).Any()); // no limit given, none checked
    const Machine stopped{15, 29, 0.6, 0, 300, 100};
    EXPECT_FALSE(CheckLimits(stopped, Derive(stopped), {std::nullopt, std::nullopt, 1.0, std::nullopt}).Any());
}

// Forward from the solved diameter gives the target back, for every rule: to
// a few ulps, plus, for Lutterbeck, the grain of its own arithmetic, whose
// output exponent is rounded to a double and depends on the diameter. One
// ulp of the exponent moves the output by ulp(e) |ln X| relative, and
// neighbouring diameters can straddle the target by that much.
std::int64_t ExponentGrainInUlps(const RuleAnalysis& rule, double target) {
    if (rule.rule != ScaleUpRule::Lutterbeck)
        return 0;
    const double e = rule.record.ExpOutput;
    const double relative = (std::nextafter(e, HUGE_VAL) - e) * std::fabs(std::log(rule.record.DiameterRatio));
    return static_cast<std::int64_t>(std::ceil(relative * target / (std::nextafter(target, HUGE_VAL) - target)));
}

TEST(Analysis, TargetOutputRoundTrips) {
    for (const ScaleUpCase& c : Cases()) {
        for (double factor : {3.7, 0.4, 1.0001, 250.0}) {
            const double target = c.OutputOrig * factor;
            const Analysis a = Analyse(c, {}, target);
            for (const RuleAnalysis& rule : a.rules) {
                SCOPED_TRACE(std::string(RuleName(rule.rule)) + " target " + std::to_string(target) + ", n " +
                             std::to_string(c.PowerLawN) + ", L/D " + std::to_string(c.LdOrig) + " to " +
                             std::to_string(c.LdNewInput));
                ASSERT_TRUE(rule.error.empty()) << rule.error;
                EXPECT_LE(UlpsBetween(rule.machine.output, target), FewUlps + ExponentGrainInUlps(rule, target));
            }
        }
    }
}

TEST(Analysis, TargetWithoutSolutionIsThatRulesError) {
    // n = -0.2 makes Pearson's output exponent zero, and Lutterbeck's
    // output independent of the diameter; the fixed rules still answer.
    ScaleUpCase c = DefaultCase();
    c.PowerLawN = -0.2;
    const Analysis a = Analyse(c, {}, 500.0);
    for (const RuleAnalysis& rule : a.rules) {
        const bool noSolution = rule.rule == ScaleUpRule::Pearson || rule.rule == ScaleUpRule::Lutterbeck;
        EXPECT_EQ(rule.error.empty(), !noSolution) << RuleName(rule.rule) << ": " << rule.error;
    }
    for (double target : {0.0, -5.0})
        for (const RuleAnalysis& rule : Analyse(DefaultCase(), {}, target).rules)
            EXPECT_EQ(rule.error, "the target output must be above zero");
}

TEST(Analysis, FloatingPointErrorIsThatRulesErrorOnly) {
    ScaleUpCase c = DefaultCase();
    c.DiameterNew = c.DiameterOrig; // Lutterbeck divides by ln 1
    const Analysis a = Analyse(c, {}, std::nullopt);
    for (const RuleAnalysis& rule : a.rules)
        EXPECT_EQ(rule.error.empty(), rule.rule != ScaleUpRule::Lutterbeck) << RuleName(rule.rule);
    EXPECT_EQ(a.rules[5].error, "Invalid floating point operation");
}

} // namespace
} // namespace quorvel

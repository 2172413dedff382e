// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/Analysis.h"

#include "calc/ComputeRule.h"
#include "calc/ExtendedArithmetic.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace quorvel {
namespace {

using extended::Extended;
// Pi is held in extended precision so that every derived quantity is rounded to double only once,
// at the end.
constexpr Extended Pi = std::numbers::pi_v<Extended>;

// A quotient in extended precision, kept only when it is a finite double.
std::optional<double> Quotient(Extended numerator, Extended denominator) {
    // A zero denominator gives an empty result rather than an infinity. So does a finite extended
    // quotient too large for a double. For example, a speed of 0 rpm leaves the torque and the
    // specific output empty.
    if (denominator == 0)
        return std::nullopt;
    const auto value = static_cast<double>(numerator / denominator);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> ResidenceMeasure(const Machine& m) {
    const Extended d = m.diameter;
    // The measure is D^2 H L/D / Q. It is empty when the output is zero.
    return Quotient(d * d * m.depth * m.ld, m.output);
}

// A missing value or a missing limit never exceeds. Only a value strictly above the limit counts.
bool Exceeds(std::optional<double> value, std::optional<double> limit) { return value && limit && *value > *limit; }

// The output exponent of a rule whose exponent does not depend on X.
Extended ConstantOutputExponent(const ScaleUpCase& inputs, ScaleUpRule rule) {
    // The rule runs on a copy at a diameter ratio of one, so ln X is zero and no scaled value can
    // overflow. A zero existing diameter still makes ComputeRule throw, and the throw propagates.
    ScaleUpCase probe = inputs;
    probe.DiameterNew = inputs.DiameterOrig; // any diameter: only the exponents are wanted
    probe.DiameterRatio = 1;
    ComputeRule(probe, rule);
    return probe.ExpOutput;
}

// ln X for Lutterbeck, in closed form (see the header).
Extended LutterbeckLogRatio(const ScaleUpCase& inputs, Extended logOutputRatio) {
    using namespace extended;
    const Extended a = Ln(Div(inputs.LdNewInput, inputs.LdOrig));
    const Extended kappa = Sub(1, inputs.PowerLawN);
    const Extended c = Div(Sub(2, kappa), Sub(4, Mul(3, kappa)));
    const Extended slope = Sub(2, c);
    // The slope is zero when c = 2, which happens at kappa = 1.2, that is n = -0.2. At kappa = 4/3
    // the Div for c throws DivisionByZeroError instead.
    if (slope == 0)
        throw std::domain_error("no diameter gives this output under this rule");
    return Div(Sub(logOutputRatio, Mul(Sub(1, c), a)), slope);
}

// The output the rule itself gives at `diameter`.
double OutputAt(const ScaleUpCase& inputs, ScaleUpRule rule, double diameter) {
    // Each call runs the whole rule in its own double arithmetic and may throw FloatingPointError.
    ScaleUpCase probe = inputs;
    probe.DiameterNew = diameter;
    ComputeRule(probe, rule);
    return probe.OutputNew;
}

// The closed form is exact in real numbers; the rule's own arithmetic rounds
// its exponents to doubles on the way, so its output moves by a few units in
// the last place, not quite monotonically, from one double diameter to the
// next. Of the neighbouring doubles the one whose output, by the rule
// itself, is nearest the target is taken.
double PolishDiameter(const ScaleUpCase& inputs, ScaleUpRule rule, double target, double diameter) {
    // Up to 32 doubles above and 32 below the estimate are tried, so there are at most 65 rule
    // evaluations. Search stops as soon as a miss of zero is found, and ties keep the earlier
    // candidate because the comparison is strict.
    constexpr int Reach = 32;
    double best = diameter;
    double bestMiss = std::fabs(OutputAt(inputs, rule, best) - target);
    for (const double direction : {HUGE_VAL, -HUGE_VAL}) {
        double next = diameter;
        for (int step = 0; step < Reach && bestMiss > 0; ++step) {
            next = std::nextafter(next, direction);
            const double miss = std::fabs(OutputAt(inputs, rule, next) - target);
            if (miss < bestMiss) {
                best = next;
                bestMiss = miss;
            }
        }
    }
    return best;
}

} // namespace

Machine ExistingMachine(const ScaleUpCase& c) {
    // The brace order must follow Machine's fields: diameter, ld, depth, rpm, output, power.
    return {c.DiameterOrig, c.LdOrig, c.DepthOrig, c.RpmOrig, c.OutputOrig, c.PowerOrig};
}

Machine ScaledMachine(const ScaleUpCase& c) {
    return {c.DiameterNew, c.LdNew, c.DepthNew, c.RpmNew, c.OutputNew, c.PowerNew};
}

DerivedQuantities Derive(const Machine& m) {
    const Extended d = m.diameter, n = m.rpm;
    DerivedQuantities q;
    // Dividing D by 100 turns cm into m. For D = 6.5 cm and N = 60.5 rpm: pi · 0.065 · 60.5 / 60 ≈
    // 0.206 m/s.
    q.tipSpeed = Quotient(Pi * (d / 100) * n, 60);
    // D and H are both in cm, so the units cancel. A zero depth or speed leaves the value empty.
    q.shearRate = Quotient(Pi * d * n, 60 * static_cast<Extended>(m.depth));
    q.specificEnergy = Quotient(m.power, m.output);
    // kW times 1000 gives W, and dividing by 2 pi N / 60 rad/s gives N m.
    q.torque = Quotient(static_cast<Extended>(m.power) * 1000 * 60, 2 * Pi * n);
    q.specificOutput = Quotient(m.output, n);
    return q;
}

std::optional<double> ResidenceTimeRatio(const Machine& existing, const Machine& scaled) {
    const auto before = ResidenceMeasure(existing), after = ResidenceMeasure(scaled);
    if (!before || !after)
        return std::nullopt;
    return Quotient(*after, *before);
}

ExceededLimits CheckLimits(const Machine& m, const DerivedQuantities& q, const MachineLimits& limits) {
    ExceededLimits result;
    // The list order must match the Limit enumerators, because Has indexes this array by the
    // enum's value.
    result.exceeded = {Exceeds(m.rpm, limits.maxRpm), Exceeds(m.power, limits.maxPower),
                       Exceeds(q.torque, limits.maxTorque), Exceeds(q.tipSpeed, limits.maxTipSpeed)};
    return result;
}

RuleAnalysis AnalyseRule(const ScaleUpCase& inputs, ScaleUpRule rule, const MachineLimits& limits) {
    RuleAnalysis result;
    result.rule = rule;
    result.record = inputs;
    try {
        // Only FloatingPointError is caught. The record keeps whatever ComputeRule stored before
        // the failure, while machine, quantities and limits stay at their defaults.
        ComputeRule(result.record, rule);
    } catch (const FloatingPointError& error) {
        result.error = error.what();
        return result;
    }
    result.machine = ScaledMachine(result.record);
    result.quantities = Derive(result.machine);
    // The comparison is with the untouched inputs, not with the record that ComputeRule has
    // overwritten.
    result.residenceTimeRatio = ResidenceTimeRatio(ExistingMachine(inputs), result.machine);
    result.limits = CheckLimits(result.machine, result.quantities, limits);
    return result;
}

double DiameterForOutput(const ScaleUpCase& inputs, ScaleUpRule rule, double targetOutput) {
    using namespace extended;
    // Written as !(x > 0) so that a NaN target is rejected as well.
    if (!(targetOutput > 0))
        throw std::domain_error("the target output must be above zero");
    if (!(inputs.OutputOrig > 0))
        throw std::domain_error("the existing output must be above zero");
    const Extended logOutputRatio = Ln(Div(targetOutput, inputs.OutputOrig));
    Extended logRatio = 0;
    if (rule == ScaleUpRule::Lutterbeck) {
        logRatio = LutterbeckLogRatio(inputs, logOutputRatio);
    } else {
        const Extended exponent = ConstantOutputExponent(inputs, rule);
        if (exponent == 0)
            throw std::domain_error("no diameter gives this output under this rule");
        logRatio = Div(logOutputRatio, exponent);
    }
    // Example: Conventional has e = 1.5, so doubling the output from 60.9 to 121.8 gives X =
    // 2^(2/3) ≈ 1.587 and D ≈ 6.5 · 1.587 ≈ 10.32 cm before polishing.
    return PolishDiameter(inputs, rule, targetOutput, Store(Mul(Exp(logRatio), inputs.DiameterOrig)));
}

RuleAnalysis AnalyseRuleForOutput(const ScaleUpCase& inputs, ScaleUpRule rule, double targetOutput,
                                  const MachineLimits& limits) {
    ScaleUpCase atTarget = inputs;
    try {
        atTarget.DiameterNew = DiameterForOutput(inputs, rule, targetOutput);
    } catch (const std::exception& error) {
        RuleAnalysis failed;
        failed.rule = rule;
        failed.record = inputs;
        failed.error = error.what();
        return failed;
    }
    return AnalyseRule(atTarget, rule, limits);
}

Analysis Analyse(const ScaleUpCase& inputs, const MachineLimits& limits, std::optional<double> targetOutput) {
    Analysis analysis;
    analysis.existing = ExistingMachine(inputs);
    analysis.existingQuantities = Derive(analysis.existing);
    // Slot i of rules always holds the result for AllScaleUpRules[i].
    for (std::size_t i = 0; i < AllScaleUpRules.size(); ++i)
        analysis.rules[i] = targetOutput ? AnalyseRuleForOutput(inputs, AllScaleUpRules[i], *targetOutput, limits)
                                         : AnalyseRule(inputs, AllScaleUpRules[i], limits);
    return analysis;
}

} // namespace quorvel

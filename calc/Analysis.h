// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/ScaleUpCase.h"
#include "calc/ScaleUpRule.h"

#include <array>
#include <optional>
#include <string>

// What an engineer asks of a scale-up beyond the report: the quantities the
// scale-up criteria are stated in, the new machine's limits, the diameter
// that gives a wanted output, for every rule.
namespace quorvel {

// One extruder's operating point.
struct Machine {
    double diameter = 0; // cm
    double ld = 0;       // L/D
    double depth = 0;    // cm, metering-zone channel depth
    double rpm = 0;      // screw speed
    double output = 0;   // kg/hr
    double power = 0;    // kW
};

Machine ExistingMachine(const ScaleUpCase& scaleUpCase);
// The larger machine as the last ComputeRule left it in the record.
Machine ScaledMachine(const ScaleUpCase& scaleUpCase);

// The quantities the textbook scale-up criteria keep constant or watch. A
// quantity that cannot be computed (a zero speed for the torque, say) is
// empty, never an infinity or NaN.
struct DerivedQuantities {
    // Screw tip speed, m/s: pi (D/100) N / 60. Shear-sensitive melts degrade
    // above a maximum; the Conventional rule keeps it constant.
    std::optional<double> tipSpeed;
    // Metering-channel shear rate, 1/s: pi D N / (60 H). Governs melt
    // viscosity and mixing; Maddock and Yoshida keep it constant.
    std::optional<double> shearRate;
    // Specific energy, kWh/kg: P / Q. Energy put into each kilogram of melt,
    // which sets its temperature; every rule keeps it constant.
    std::optional<double> specificEnergy;
    // Drive torque, N m: P 1000 60 / (2 pi N). What the gearbox and the screw
    // shank must carry.
    std::optional<double> torque;
    // Specific output, kg/hr per rpm: Q / N. The screw's pumping per turn.
    std::optional<double> specificOutput;
};

DerivedQuantities Derive(const Machine& machine);

// Residence-time ratio of the larger machine to the existing one:
// (D^2 H L/D / Q)_new / (D^2 H L/D / Q)_existing. The time the melt spends
// in the screw, which decides its thermal history.
std::optional<double> ResidenceTimeRatio(const Machine& existing, const Machine& scaled);

// Optional limits of the larger machine; an empty one is not checked.
struct MachineLimits {
    std::optional<double> maxRpm;      // rpm
    std::optional<double> maxPower;    // kW, the motor
    std::optional<double> maxTorque;   // N m
    std::optional<double> maxTipSpeed; // m/s
};

enum class Limit { Rpm, Power, Torque, TipSpeed };
inline constexpr std::array<Limit, 4> AllLimits{Limit::Rpm, Limit::Power, Limit::Torque, Limit::TipSpeed};

// Which limits a machine exceeds. A value exactly at its limit does not
// exceed it; a quantity that cannot be computed exceeds nothing.
struct ExceededLimits {
    std::array<bool, AllLimits.size()> exceeded{};
    bool Has(Limit limit) const { return exceeded[static_cast<std::size_t>(limit)]; }
    bool Any() const { return Has(Limit::Rpm) || Has(Limit::Power) || Has(Limit::Torque) || Has(Limit::TipSpeed); }
};

ExceededLimits CheckLimits(const Machine& machine, const DerivedQuantities& quantities, const MachineLimits& limits);

// One rule's larger machine with everything derived from it.
struct RuleAnalysis {
    ScaleUpRule rule = ScaleUpRule::Conventional;
    std::string error;  // empty, or why the rule has no result
    ScaleUpCase record; // as ComputeRule left it: exponents and scaled values
    Machine machine;
    DerivedQuantities quantities;
    std::optional<double> residenceTimeRatio;
    ExceededLimits limits;
};

struct Analysis {
    Machine existing;
    DerivedQuantities existingQuantities;
    std::array<RuleAnalysis, AllScaleUpRules.size()> rules;
};

// One rule at the case's new diameter, by ComputeRule itself: the same
// doubles the report prints. A floating-point error becomes the error.
RuleAnalysis AnalyseRule(const ScaleUpCase& inputs, ScaleUpRule rule, const MachineLimits& limits);

// The new diameter at which `rule` gives `targetOutput`. Throws
// std::domain_error when there is none, FloatingPointError on the way.
//
// The output scales as Q X^e. For the four fixed rules and Pearson, e is a
// constant of the rule and X = (Q*/Q)^(1/e). For Lutterbeck e depends on X
// through the length ratio: with a = ln(L/D_new / L/D), u = ln X and
// c = (2 - k) / (4 - 3k), k = 1 - n, the rule's own algebra gives
// e u = (2 - c) u + (1 - c) a, which is linear in u, so it is solved in
// closed form: u = (ln(Q*/Q) - (1 - c) a) / (2 - c).
double DiameterForOutput(const ScaleUpCase& inputs, ScaleUpRule rule, double targetOutput);

// The rule at the diameter that gives `targetOutput`; no solution is the
// rule's error and leaves the other rules alone.
RuleAnalysis AnalyseRuleForOutput(const ScaleUpCase& inputs, ScaleUpRule rule, double targetOutput,
                                  const MachineLimits& limits);

// All six rules, at the case's new diameter or, given a target output, at
// the diameter that gives it.
Analysis Analyse(const ScaleUpCase& inputs, const MachineLimits& limits, std::optional<double> targetOutput);

} // namespace quorvel

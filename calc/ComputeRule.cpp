// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ComputeRule.h"

#include "calc/ExtendedArithmetic.h"

namespace quorvel {
namespace {
using namespace extended;

// These are the powers of the diameter ratio X applied to depth, speed, output and power.
struct FixedExponents {
    double depth, rpm, output, power;
};

// In each of the four fixed rules, output and power share one exponent.
constexpr FixedExponents ExponentsOf(ScaleUpRule rule) {
    switch (rule) {
    case ScaleUpRule::Conventional: return {0.5, -1.0, 1.5, 1.5};
    case ScaleUpRule::Maddock: return {0.5, -0.5, 2.0, 2.0};
    case ScaleUpRule::Fischer: return {0.7, -0.6, 2.1, 2.1};
    case ScaleUpRule::Yoshida: return {0.75, -0.25, 2.5, 2.5};
    default: return {0, 0, 0, 0};
    }
}

// 0/0 throws InvalidOperationError, and a non-zero diameter over zero throws DivisionByZeroError.
double DiameterQuotient(const ScaleUpCase& c) { return Store(Div(c.DiameterNew, c.DiameterOrig)); }

void ComputeFixedRule(ScaleUpCase& c, ScaleUpRule rule) {
    c.DiameterRatio = DiameterQuotient(c);
    c.LdNew = c.LdOrig;
    const FixedExponents e = ExponentsOf(rule);
    c.ExpDepth = e.depth;
    c.ExpRpm = e.rpm;
    c.ExpOutput = e.output;
    c.ExpPower = e.power;
    ScaleValues(c);
}

void ComputePearson(ScaleUpCase& c) {
    // s = (1 - n) / 2. With n = 0.4, s = 0.3, so the depth exponent is 0.7/1.1 ≈ 0.636, the speed
    // exponent ≈ -1.273 and the output exponent 1.5/1.1 ≈ 1.364.
    c.PearsonS = Store(Mul(Sub(1, c.PowerLawN), 0.5L));
    const Extended s = c.PearsonS;
    c.DiameterRatio = DiameterQuotient(c);
    c.LdNew = c.LdOrig;
    // The denominator is formed afresh for each exponent.
    c.ExpDepth = Store(Div(Sub(1, s), Sub(2, Mul(3, s))));
    c.ExpRpm = Store(Div(-Sub(2, Mul(2, s)), Sub(2, Mul(3, s))));
    c.ExpOutput = Store(Div(Sub(3, Mul(5, s)), Sub(2, Mul(3, s))));
    c.ExpPower = c.ExpOutput;
    ScaleValues(c);
}

void ComputeLutterbeck(ScaleUpCase& c) {
    const Extended lengthRatio = Div(Mul(c.LdNewInput, c.DiameterNew), Mul(c.LdOrig, c.DiameterOrig));
    const Extended lnL = Ln(lengthRatio);
    // When the two diameters are equal, lnD is zero, so the next Div throws: DivisionByZero if the
    // L/D values differ, InvalidOperation if they match.
    const Extended lnD = Ln(Div(c.DiameterNew, c.DiameterOrig));
    // omega, kappa, psi and chi1 are each rounded to double before they are used again.
    const double omega = Store(Sub(Div(lnL, lnD), 1));
    const double kappa = Store(Sub(1, c.PowerLawN));
    const Extended numerator = Add(Add(Sub(2, kappa), omega), Mul(Sub(1, kappa), omega));
    const double psi = Store(Div(numerator, Sub(4, Mul(3, kappa))));
    const double chi1 = Store(Sub(Mul(2, psi), omega));
    // The ratio and L/D are written only after the exponents succeed, so a failure there leaves
    // them as they were.
    c.DiameterRatio = DiameterQuotient(c);
    c.LdNew = c.LdNewInput;
    c.ExpDepth = psi;
    c.ExpRpm = -chi1;
    c.ExpOutput = Store(Sub(Add(2, psi), chi1));
    c.ExpPower = c.ExpOutput;
    ScaleValues(c);
}

// The result is existing · X^exponent formed as an exponential of a logarithm. An overflowing exp
// throws, while an underflow quietly gives zero.
double Scaled(Extended lnX, double exponent, double existing) {
    const Extended factor = Exp(Mul(lnX, exponent));
    return Store(Mul(factor, existing));
}

} // namespace

void ScaleValues(ScaleUpCase& c) {
    // ln X is the same extended value for all four pairs; forming it once
    // gives the same results and the same error point.
    const Extended lnX = Ln(c.DiameterRatio);
    c.DepthNew = Scaled(lnX, c.ExpDepth, c.DepthOrig);
    c.RpmNew = Scaled(lnX, c.ExpRpm, c.RpmOrig);
    c.OutputNew = Scaled(lnX, c.ExpOutput, c.OutputOrig);
    c.PowerNew = Scaled(lnX, c.ExpPower, c.PowerOrig);
}

void ComputeRule(ScaleUpCase& c, ScaleUpRule rule) {
    switch (rule) {
    case ScaleUpRule::Pearson: ComputePearson(c); return;
    case ScaleUpRule::Lutterbeck: ComputeLutterbeck(c); return;
    default: ComputeFixedRule(c, rule); return;
    }
}

} // namespace quorvel

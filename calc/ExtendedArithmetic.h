// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/FloatingPointError.h"

#include <cmath>

// Arithmetic of the rules: 80-bit extended precision (long double on x86-64),
// rounded to double only where a value is stored. Every operation tests its
// result and raises the error the floating-point unit would trap on, so that
// an error leaves the rule at exactly the failing operation.
//
// Operands are always finite: inputs are finite and every overflow raises,
// so an infinite result means overflow and a NaN means invalid operation.
namespace quorvel::extended {

using Extended = long double;

inline Extended Checked(Extended result) {
    if (std::isnan(result))
        throw InvalidOperationError();
    if (std::isinf(result))
        throw OverflowError();
    return result;
}

inline Extended Add(Extended a, Extended b) { return Checked(a + b); }
inline Extended Sub(Extended a, Extended b) { return Checked(a - b); }
inline Extended Mul(Extended a, Extended b) { return Checked(a * b); }

inline Extended Div(Extended a, Extended b) {
    if (b == 0) {
        if (a == 0)
            throw InvalidOperationError();
        throw DivisionByZeroError();
    }
    return Checked(a / b);
}

inline Extended Ln(Extended x) {
    if (x == 0)
        throw DivisionByZeroError();
    if (x < 0)
        throw InvalidOperationError();
    return std::log(x);
}

// Underflow to zero is silent; only overflow raises.
inline Extended Exp(Extended t) { return Checked(std::exp(t)); }

// Rounds to the nearest double as a store does; too large a value overflows,
// too small a value becomes subnormal or zero silently.
inline double Store(Extended x) {
    const auto stored = static_cast<double>(x);
    if (std::isinf(stored))
        throw OverflowError();
    return stored;
}

} // namespace quorvel::extended

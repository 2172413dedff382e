// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quorvel {

// Writes value in fixed-point form with `digits` decimals (0..18), showing
// at most `precision` significant digits (2..18): decimal places past that
// limit print as zeros, and a value whose integer part needs more digits is
// written in short scientific form ("1.2346E05"). Rounding works on the
// exact stored value and goes half away from zero.
std::string FormatFixed(double value, int precision, int digits, char decimalSeparator);

// The same text appended to `out`, for callers that build a whole report.
void AppendFixed(std::string& out, double value, int precision, int digits, char decimalSeparator);

} // namespace quorvel

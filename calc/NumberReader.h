// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace quorvel {

// Converts one input text to the nearest double, or nothing when the text is
// not a number of the input syntax or does not fit in a double.
//
// Syntax: spaces, optional sign, digits with an optional decimal separator
// (at least one digit or the separator), an optional exponent ("E"/"e",
// optional sign, digits taken while the value built so far is below 500),
// trailing spaces.
//
// The conversion is correctly rounded (round to nearest, ties to even) for
// any number of digits; too small a magnitude becomes subnormal or zero.
std::optional<double> ReadNumber(std::string_view text, char decimalSeparator);

} // namespace quorvel

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/ScaleUpCase.h"
#include "run/InputTable.h"

#include <optional>

namespace quorvel {

// Reads the numeric inputs in reading order with `decimalSeparator`. Stops
// at the first text that is not a number and returns that input, leaving
// its field and all later ones untouched; returns nothing when all were
// read. Sets InputsValid to match.
std::optional<Input> ReadInputs(ScaleUpCase& scaleUpCase, const InputTexts& texts, char decimalSeparator);

// One more number read exactly as the inputs are, for fields beside them.
std::optional<double> ReadInputNumber(std::string_view text, char decimalSeparator);

} // namespace quorvel

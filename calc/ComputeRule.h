// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/ScaleUpCase.h"
#include "calc/ScaleUpRule.h"

namespace quorvel {

// Fills DiameterRatio, LdNew, the four exponents and the four scaled values
// (and PearsonS for Pearson). A floating-point error leaves at the failing
// operation with everything stored before it kept in the record.
void ComputeRule(ScaleUpCase& scaleUpCase, ScaleUpRule rule);

// The common last step: new value = exp(exponent * ln X) * existing value.
void ScaleValues(ScaleUpCase& scaleUpCase);

} // namespace quorvel

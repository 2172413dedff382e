// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/ScaleUpCase.h"
#include "calc/ScaleUpRule.h"

#include <string>

namespace quorvel {

// The report's sections as bytes, CR LF after every line. Numbers use the
// given decimal separator.
void AppendInputSection(std::string& out, const ScaleUpCase& scaleUpCase, char decimalSeparator);
void AppendRuleSection(std::string& out, const ScaleUpCase& scaleUpCase, ScaleUpRule rule, char decimalSeparator);

} // namespace quorvel

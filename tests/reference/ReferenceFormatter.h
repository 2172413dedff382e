// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quorvel::reference {

// The number format worked on the exact decimal expansion of the value:
// 18 significant digits rounded half to even, the cut at the requested
// place or precision, then the fixed or the short scientific form.
std::string ReferenceFormat(double value, int precision, int digits, char decimalSeparator);

} // namespace quorvel::reference

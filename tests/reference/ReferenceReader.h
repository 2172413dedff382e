// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace quorvel::reference {

// The input syntax read the slow way: a state machine over the text, the
// value kept as an exact decimal, and the double chosen by exact comparison
// with the midpoints between neighbouring doubles (ties to even).
std::optional<double> ReferenceRead(std::string_view text, char decimalSeparator);

} // namespace quorvel::reference

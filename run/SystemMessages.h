// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The system's own message texts, exactly as the user sees them.
namespace quorvel::messages {

inline constexpr std::string_view InputNotProper = "Input data is not proper, change and try again!";
inline constexpr std::string_view FileCanNotOpen = "File can not open!";
inline constexpr std::string_view CalculationFinished = "Calculation is successfully finished !";

} // namespace quorvel::messages

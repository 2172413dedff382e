// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quorvel {

// The text of the top-level error report: the error's message followed by a
// period, unless it is empty or already ends in a character whose code is at
// most that of the period (".", "!", ")" ...).
std::string ErrorReportText(std::string_view message);

} // namespace quorvel

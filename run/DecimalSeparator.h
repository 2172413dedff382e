// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorvel {

// A decimal separator must not be confused with the rest of the number
// syntax: not a digit, sign, blank, exponent letter or non-ASCII byte.
bool IsUsableDecimalSeparator(char separator);

// The decimal separator of the user's LC_NUMERIC locale, looked up as
// setlocale(LC_NUMERIC, "") would but without changing the process's own C
// locale. "." when none can be read, or when it is not a single usable
// character: the report is single-byte text.
char LocaleDecimalSeparator();

} // namespace quorvel

#pragma once

namespace quorvel {

// The process-wide decimal separator shared by input reading and the report.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// Reads the separator of the user's LC_NUMERIC locale ("." when none can be
// read, or when it is not a single ASCII character) and makes it current.
void LoadDecimalSeparatorFromLocale();

// A separator must not be confused with the rest of the number syntax.
bool IsUsableDecimalSeparator(char separator);

} // namespace quorvel

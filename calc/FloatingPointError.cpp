// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/FloatingPointError.h"

namespace quorvel {
namespace {
// Gives the text that what() returns for each kind. The last return is reached only by a value
// outside the three enumerators.
const char* MessageOf(FloatingPointError::Kind kind) {
    switch (kind) {
    case FloatingPointError::Kind::DivisionByZero: return "Floating point division by zero";
    case FloatingPointError::Kind::InvalidOperation: return "Invalid floating point operation";
    case FloatingPointError::Kind::Overflow: return "Floating point overflow";
    }
    return "Floating point error";
}
} // namespace

// The kind is kept as well, so a handler can tell errors apart without reading the message.
FloatingPointError::FloatingPointError(Kind kind) : std::runtime_error(MessageOf(kind)), kind_(kind) {}

} // namespace quorvel

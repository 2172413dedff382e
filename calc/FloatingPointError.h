// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

namespace quorvel {

// A floating-point condition that the rules treat as an error. Raised at the
// operation that meets it; underflow and inexact results are not errors.
class FloatingPointError : public std::runtime_error {
public:
    enum class Kind { DivisionByZero, InvalidOperation, Overflow };

    explicit FloatingPointError(Kind kind);
    Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

class DivisionByZeroError : public FloatingPointError {
public:
    DivisionByZeroError() : FloatingPointError(Kind::DivisionByZero) {}
};

class InvalidOperationError : public FloatingPointError {
public:
    InvalidOperationError() : FloatingPointError(Kind::InvalidOperation) {}
};

class OverflowError : public FloatingPointError {
public:
    OverflowError() : FloatingPointError(Kind::Overflow) {}
};

} // namespace quorvel

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/InputTable.h"

#include <QString>

#include <vector>

class QLineEdit;
class QWidget;

namespace quorvel::ui {

// What the comparison view reads from the main window: the texts of its
// inputs as they are typed, the labels that name them and the decimal
// separator in force.
class ComparisonSource {
public:
    virtual ~ComparisonSource() = default;
    virtual QString InputText(Input input) const = 0;
    virtual QString InputLabel(Input input) const = 0;
    virtual char DecimalSeparatorInForce() const = 0;
    // The edits the user types into; the view follows every change.
    virtual std::vector<QLineEdit*> EditableInputs() const = 0;
};

// The comparison module's one entry point: a new, hidden, top-level
// comparison window reading from `source`, which outlives it.
using CreateComparisonWindow = QWidget* (*)(ComparisonSource* source);
inline constexpr char CreateComparisonWindowSymbol[] = "quorvel_create_comparison_window";

} // namespace quorvel::ui

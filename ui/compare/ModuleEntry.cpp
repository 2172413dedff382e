// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The comparison module's entry point, looked up by name when F2 is first
// pressed, so that Qt Charts loads only then.
#include "ui/ComparisonSource.h"
#include "ui/compare/RuleComparisonWindow.h"

extern "C" Q_DECL_EXPORT QWidget* quorvel_create_comparison_window(quorvel::ui::ComparisonSource* source) {
    return new quorvel::ui::RuleComparisonWindow(*source);
}

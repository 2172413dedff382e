// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/AnalysisCommands.h"

#include <QTableWidget>

namespace quorvel::ui {

// The existing machine and the six rules, one row each, with the larger
// machine's figures and the quantities derived from them. Numbers show
// four significant digits with the separator in force; each cell's tooltip
// has the full value. A value past a limit is red, the limit in its
// tooltip; a rule without a result shows its error across its row.
class ComparisonTable : public QTableWidget {
public:
    explicit ComparisonTable(QWidget* parent);

    void Show(const Analysis& analysis, const MachineLimits& limits, char decimalSeparator);

    // Greys the figures while the inputs do not read; they stay as they were.
    void SetStale(bool stale);

    // The table as tab-separated text with full values, for a spreadsheet.
    QString AsTabSeparated() const;

    QSize sizeHint() const override;

    static constexpr int ColumnCount = 11;
};

} // namespace quorvel::ui

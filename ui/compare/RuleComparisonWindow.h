// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/AnalysisCommands.h"
#include "ui/ComparisonSource.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel::ui {
class ComparisonTable;
class RuleChart;

// "Rule comparison": the six rules side by side, recomputed as the main
// window's data is typed, with fields of its own for what the main window
// keeps fixed (the larger screw's diameter and L/D, the power-law index),
// the larger machine's limits and a target output. Writes nothing unless
// asked: the table to the clipboard or to CSV, the chart to SVG or PNG.
class RuleComparisonWindow : public QWidget {
public:
    explicit RuleComparisonWindow(ComparisonSource& source);

    // Reads everything again and shows it; a field that does not read is
    // named in the status line and the last good figures are greyed.
    void Recompute();

    // The exports behind the buttons, each written whole or not at all.
    // False with the system's text in `error` when the file cannot be
    // written; an earlier file stays as it was.
    bool SaveTable(const QString& path, QString& error) const;
    bool SaveChart(const QString& path, QString& error) const; // ".svg", else PNG
    void CopyTable() const;

    QLineEdit* NewDiameter;
    QLineEdit* NewLd;
    QLineEdit* PowerLawIndex;
    std::array<QLineEdit*, AnalysisInputTable.size()> AnalysisFields{}; // limits, target output
    QLabel* Status;
    ComparisonTable* Table;
    RuleChart* Chart;
    QPushButton* CopyButton;
    QPushButton* SaveTableButton;
    QPushButton* SaveChartButton;

private:
    AnalysisRequest Request() const;
    QString FieldName(const AnalysisResult& failure) const;
    void AskAndSaveTable();
    void AskAndSaveChart();

    ComparisonSource& source_;
    std::array<QLabel*, AnalysisInputTable.size()> analysisLabels_{};
    QLabel* newDiameterLabel_;
    QLabel* newLdLabel_;
    QLabel* powerLawLabel_;
};

} // namespace quorvel::ui

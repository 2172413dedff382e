// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/AnalysisCommands.h"

#include <QWidget>

#include <array>

class QChart;
class QChartView;
class QComboBox;
class QLineEdit;
class QLineSeries;
class QLogValueAxis;

namespace quorvel::ui {

// How one chosen quantity of each rule's larger machine scales with the new
// diameter, on log-log axes, one line per rule, the current new diameter
// marked. The legend's entries switch their lines on and off; hovering a
// line shows its value. The range defaults to the existing diameter up to
// four times the new one; typing FROM and TO changes it.
class RuleChart : public QWidget {
public:
    explicit RuleChart(QWidget* parent);

    // Redraws for `read` at its new diameter, numbers in the separator.
    void Show(const ReadAnalysis& read, double newDiameter, char decimalSeparator);
    void SetStale(bool stale);

    QComboBox* QuantityChoice;
    QLineEdit* RangeFrom; // empty: the existing diameter
    QLineEdit* RangeTo;   // empty: four times the new diameter
    QChartView* View;

    // The line of one rule, for the tests.
    QLineSeries* SeriesOf(ScaleUpRule rule) const { return series_[static_cast<std::size_t>(rule)]; }
    QLineSeries* Marker() const { return marker_; }

    static constexpr int Points = 41;

private:
    void Redraw();
    void ConnectLegend();

    QChart* chart_;
    std::array<QLineSeries*, AllScaleUpRules.size()> series_{};
    QLineSeries* marker_;
    QLogValueAxis* xAxis_;
    QLogValueAxis* yAxis_;
    std::optional<ReadAnalysis> read_;
    double newDiameter_ = 0;
    char separator_ = '.';
};

} // namespace quorvel::ui

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/compare/RuleChart.h"

#include "run/ReadInputs.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>

namespace quorvel::ui {
namespace {

// What the chart can show, by the outputs' own keys.
constexpr std::array<std::string_view, 7> ChartKeys{
    "output_kg_hr", "rpm", "power_kw", "torque_n_m", "shear_rate_1_s", "tip_speed_m_s", "specific_energy_kwh_kg"};

// Same conversion as the table's, by the view's length.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// "Screw speed (rpm)"
QString Caption(const Quantity& quantity) {
    QString name = Text(quantity.name);
    // Only the first character is upper-cased; the rest of the name keeps its case.
    name[0] = name[0].toUpper();
    return QStringLiteral("%1 (%2)").arg(name, Text(quantity.unit));
}

// Distinct colours for six lines, readable on white and in grey print.
const std::array<QColor, 6> RuleColours{QColor(0, 90, 181), QColor(220, 50, 32),  QColor(0, 150, 80),
                                        QColor(160, 90, 0), QColor(120, 40, 160), QColor(0, 160, 190)};

QString Readable(double value, char separator) { return QString::fromStdString(ReadableNumber(value, separator)); }

} // namespace

// chart_ is made without a parent; the QChartView built below takes ownership of it.
RuleChart::RuleChart(QWidget* parent) : QWidget(parent), chart_(new QChart) {
    QuantityChoice = new QComboBox(this);
    // Items follow ChartKeys, and Redraw and the hover tooltip map currentIndex back into
    // ChartKeys, so the two orders must stay the same.
    for (std::string_view key : ChartKeys)
        QuantityChoice->addItem(Caption(QuantityOf(key)));
    RangeFrom = new QLineEdit(this);
    RangeTo = new QLineEdit(this);
    for (QLineEdit* edit : {RangeFrom, RangeTo})
        edit->setMaximumWidth(90);

    xAxis_ = new QLogValueAxis;
    xAxis_->setTitleText(QStringLiteral("New ") + Caption(QuantityOf("diameter_cm")).toLower());
    xAxis_->setLabelFormat(QStringLiteral("%g"));
    xAxis_->setMinorTickCount(8);
    yAxis_ = new QLogValueAxis;
    yAxis_->setLabelFormat(QStringLiteral("%g"));
    yAxis_->setMinorTickCount(8);
    chart_->addAxis(xAxis_, Qt::AlignBottom);
    chart_->addAxis(yAxis_, Qt::AlignLeft);
    // One series per rule in AllScaleUpRules order, so SeriesOf can index by the rule. Each line
    // takes the i-th colour from RuleColours, which holds six.
    for (std::size_t i = 0; i < series_.size(); ++i) {
        auto* line = new QLineSeries;
        line->setName(QString::fromLatin1(RuleName(AllScaleUpRules[i]).data(),
                                          static_cast<qsizetype>(RuleName(AllScaleUpRules[i]).size())));
        line->setPen(QPen(RuleColours[i], 2));
        // The series must be in the chart, and the axes added above, before attachAxis can bind it
        // to them.
        chart_->addSeries(line);
        line->attachAxis(xAxis_);
        line->attachAxis(yAxis_);
        // The unit is looked up at hover time, so the tooltip follows the quantity now chosen; x
        // is the diameter in cm.
        connect(line, &QLineSeries::hovered, this, [this, line](const QPointF& point, bool state) {
            if (!state) {
                QToolTip::hideText();
                return;
            }
            const auto& quantity = QuantityOf(ChartKeys[static_cast<std::size_t>(QuantityChoice->currentIndex())]);
            QToolTip::showText(QCursor::pos(), QStringLiteral("%1: %2 %3 at %4 cm")
                                                   .arg(line->name(), Readable(point.y(), separator_),
                                                        Text(quantity.unit), Readable(point.x(), separator_)));
        });
        series_[i] = line;
    }
    // A two-point series drawn as a vertical dashed line at the new diameter; Redraw sets its ends
    // to the y range.
    marker_ = new QLineSeries;
    marker_->setName(QStringLiteral("New diameter"));
    marker_->setPen(QPen(Qt::black, 1, Qt::DashLine));
    chart_->addSeries(marker_);
    marker_->attachAxis(xAxis_);
    marker_->attachAxis(yAxis_);
    chart_->legend()->setAlignment(Qt::AlignRight);
    // The application's face, which the main window has loaded already,
    // rather than the chart theme's own.
    const QFont font = QApplication::font();
    chart_->legend()->setFont(font);
    for (QLogValueAxis* axis : {xAxis_, yAxis_}) {
        axis->setLabelsFont(font);
        axis->setTitleFont(font);
    }
    // Legend markers exist only for series already added, so this runs after every series is in
    // the chart.
    ConnectLegend();

    View = new QChartView(chart_, this);
    View->setRenderHint(QPainter::Antialiasing);
    View->setMinimumSize(560, 300);

    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel(QStringLiteral("Chart of"), this));
    controls->addWidget(QuantityChoice);
    controls->addSpacing(12);
    controls->addWidget(new QLabel(QStringLiteral("Diameters from"), this));
    controls->addWidget(RangeFrom);
    controls->addWidget(new QLabel(QStringLiteral("to"), this));
    controls->addWidget(RangeTo);
    controls->addWidget(new QLabel(QStringLiteral("cm"), this));
    controls->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(controls);
    layout->addWidget(View, 1);

    // Any change of quantity or range redraws; Redraw does nothing until Show has given it a
    // request.
    connect(QuantityChoice, &QComboBox::currentIndexChanged, this, [this] { Redraw(); });
    connect(RangeFrom, &QLineEdit::textChanged, this, [this] { Redraw(); });
    connect(RangeTo, &QLineEdit::textChanged, this, [this] { Redraw(); });
}

// A click on a legend entry shows or hides its line; the entry stays, dimmed.
void RuleChart::ConnectLegend() {
    for (QLegendMarker* marker : chart_->legend()->markers()) {
        // The new-diameter line gets no handler, so it cannot be switched off.
        if (marker->series() == marker_)
            continue;
        connect(marker, &QLegendMarker::clicked, this, [marker] {
            QAbstractSeries* series = marker->series();
            series->setVisible(!series->isVisible());
            // Qt Charts hides a legend entry along with its series, so the entry is shown again
            // here.
            marker->setVisible(true);
            QBrush label = marker->labelBrush();
            QColor colour = label.color();
            colour.setAlphaF(series->isVisible() ? 1.0f : 0.4f);
            label.setColor(colour);
            marker->setLabelBrush(label);
        });
    }
}

// The request is kept so that a later change of quantity or range can redraw without a new call.
void RuleChart::Show(const ReadAnalysis& read, double newDiameter, char decimalSeparator) {
    read_ = read;
    newDiameter_ = newDiameter;
    separator_ = decimalSeparator;
    const QString placeholderFrom = Readable(read.inputs.DiameterOrig, separator_);
    const QString placeholderTo = Readable(4 * newDiameter, separator_);
    // Placeholders show the defaults Redraw uses for empty fields: an existing diameter of 6 and a
    // new one of 12 give 6 and 48.
    RangeFrom->setPlaceholderText(placeholderFrom);
    RangeTo->setPlaceholderText(placeholderTo);
    Redraw();
}

void RuleChart::SetStale(bool stale) { View->setEnabled(!stale); }

void RuleChart::Redraw() {
    if (!read_)
        return;
    const Quantity& quantity = QuantityOf(ChartKeys[static_cast<std::size_t>(QuantityChoice->currentIndex())]);
    yAxis_->setTitleText(Caption(quantity));
    const auto bound = [this](const QLineEdit* edit, double fallback) {
        // Empty text, or text ReadInputNumber cannot read, falls back to the default.
        const auto typed = ReadInputNumber(edit->text().toStdString(), separator_);
        return edit->text().trimmed().isEmpty() || !typed ? fallback : *typed;
    };
    const double from = bound(RangeFrom, read_->inputs.DiameterOrig);
    const double to = bound(RangeTo, 4 * newDiameter_);
    std::array<QList<QPointF>, AllScaleUpRules.size()> points;
    // high stays 0 unless at least one point is kept, which the test after the loop relies on.
    double low = HUGE_VAL, high = 0;
    // A non-positive FROM, or a TO not above it, plots nothing: the lines are emptied and the
    // marker cleared.
    if (from > 0 && to > from) {
        // Points are evenly spaced in log. From 6 to 48, step = ln 8 / 40 ≈ 0.052, so each
        // diameter is about 1.053 times the last.
        const double step = std::log(to / from) / (Points - 1);
        for (int k = 0; k < Points; ++k) {
            // The last point is set to exactly TO rather than computed by exp, which may land
            // slightly off.
            const double diameter = k == Points - 1 ? to : from * std::exp(step * k);
            // A full analysis runs at each of the 41 diameters on every redraw.
            const Analysis analysis = AnalyseAtDiameter(*read_, diameter);
            for (std::size_t r = 0; r < points.size(); ++r) {
                const RuleAnalysis& rule = analysis.rules[r];
                const auto value = rule.error.empty() ? quantity.value(rule.machine, rule.quantities) : std::nullopt;
                if (!value || !(*value > 0) || !std::isfinite(*value))
                    continue; // a log axis shows positive values only
                points[r].append(QPointF(diameter, *value));
                low = std::min(low, *value);
                high = std::max(high, *value);
            }
        }
    }
    for (std::size_t r = 0; r < points.size(); ++r)
        series_[r]->replace(points[r]);
    if (high > 0) {
        // Powers of ten label a range of two decades or more; a shorter one
        // gets its ticks at powers of two, so that it still has several.
        xAxis_->setBase(to / from >= 100 ? 10 : 2);
        yAxis_->setBase(high / low >= 100 ? 10 : 2);
        xAxis_->setRange(from, to);
        // A 25% margin each way: values from 2 to 50 give a range of 1.6 to 62.5, and the marker
        // spans the same.
        yAxis_->setRange(low / 1.25, high * 1.25);
        marker_->replace({{newDiameter_, low / 1.25}, {newDiameter_, high * 1.25}});
    } else {
        marker_->clear();
    }
}

} // namespace quorvel::ui

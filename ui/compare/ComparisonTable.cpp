// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/compare/ComparisonTable.h"

#include <QHeaderView>

#include <array>
#include <vector>

namespace quorvel::ui {
namespace {

// Each cell keeps its full value as text, for copying.
constexpr int ExactRole = Qt::UserRole;

} // namespace

using Value = std::optional<double>;

// Converts by the view's explicit length, so the bytes need not end in a null.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// A column: one of the figures the tables show, or (none) the
// residence-time ratio after them.
struct Column {
    // Null marks the residence-time column, whose title and unit come from ResidenceTitle and
    // ResidenceUnit.
    const Quantity* quantity;
    QString Title() const { return Text(quantity != nullptr ? quantity->title : ResidenceTitle); }
    QString Unit() const { return Text(quantity != nullptr ? quantity->unit : ResidenceUnit); }
};

// Every quantity flagged inTables, in MachineQuantities order, then the residence column last.
// Show indexes this vector for each column below ColumnCount, so it must hold at least that many
// entries.
std::vector<Column> Columns() {
    std::vector<Column> columns;
    for (const Quantity& quantity : MachineQuantities())
        if (quantity.inTables)
            columns.push_back({&quantity});
    columns.push_back({nullptr});
    return columns;
}

// Row 0 is the existing machine and row i + 1 the i-th rule of AllScaleUpRules. Show fills rows
// from analysis.rules by the same index, so that list must follow this order.
ComparisonTable::ComparisonTable(QWidget* parent)
    : QTableWidget(1 + static_cast<int>(AllScaleUpRules.size()), ColumnCount, parent) {
    QStringList headers, rows{QStringLiteral("Existing")};
    for (const Column& column : Columns())
        headers << QStringLiteral("%1\n(%2)").arg(column.Title(), column.Unit());
    for (ScaleUpRule rule : AllScaleUpRules)
        rows << Text(RuleName(rule));
    setHorizontalHeaderLabels(headers);
    setVerticalHeaderLabels(rows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setDefaultSectionSize(40); // before the first fit
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every cell gets an item now, so Show and AsTabSeparated can call item() on any cell without
    // checking for null.
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setItem(row, column, item);
        }
}

void ComparisonTable::Show(const Analysis& analysis, const MachineLimits& limits, char separator) {
    // One layout pass after all cells are set, not one per cell.
    setUpdatesEnabled(false);
    // A rule that failed last time spanned its row; without clearing, a rule that now succeeds
    // would keep hiding its figures.
    clearSpans();
    const std::vector<Column> columns = Columns();
    const auto fill = [&](int row, const Machine& machine, const DerivedQuantities& q, Value residence,
                          const RuleAnalysis* rule) {
        for (int c = 0; c < ColumnCount; ++c) {
            const Column& column = columns[static_cast<std::size_t>(c)];
            QTableWidgetItem* cell = item(row, c);
            // The existing row passes no residence value, so its last cell gets ReadableNumber's
            // text for no value and the tooltip "cannot be computed".
            const Value value = column.quantity != nullptr ? column.quantity->value(machine, q) : residence;
            cell->setText(Text(ReadableNumber(value, separator)));
            // Holds the full-precision text that AsTabSeparated copies; it is empty when there is
            // no value.
            cell->setData(ExactRole, value ? Text(ExactNumber(*value, separator)) : QString());
            cell->setToolTip(value ? Text(ExactNumber(*value, separator)) + QLatin1Char(' ') + column.Unit()
                                   : QStringLiteral("cannot be computed"));
            const Quantity* quantity = column.quantity;
            // Only rule rows can be exceeded, since the existing row passes a null rule. The
            // column's quantity must also have a limit, and that rule's limits must include it.
            const bool exceeded =
                rule != nullptr && quantity != nullptr && quantity->limit && rule->limits.Has(*quantity->limit);
            // An empty QVariant clears the red left by an earlier call once the value is back
            // within its limit.
            cell->setData(Qt::ForegroundRole, exceeded ? QVariant(QColor(Qt::white)) : QVariant());
            cell->setData(Qt::BackgroundRole, exceeded ? QVariant(QColor(200, 0, 0)) : QVariant());
            if (exceeded)
                cell->setToolTip(cell->toolTip() + QStringLiteral(": above the limit of ") +
                                 Text(ExactNumber(*LimitValue(limits, *quantity->limit), separator)) +
                                 QLatin1Char(' ') + column.Unit());
        }
    };
    fill(0, analysis.existing, analysis.existingQuantities, std::nullopt, nullptr);
    for (std::size_t i = 0; i < analysis.rules.size(); ++i) {
        const RuleAnalysis& rule = analysis.rules[i];
        const int row = static_cast<int>(i) + 1;
        fill(row, rule.machine, rule.quantities, rule.residenceTimeRatio, &rule);
        // A failed rule shows its error across the row. ExactRole carries the error too, so a copy
        // gives it as the row's single field.
        if (!rule.error.empty()) {
            setSpan(row, 0, 1, ColumnCount);
            item(row, 0)->setText(Text(rule.error));
            item(row, 0)->setData(ExactRole, Text(rule.error));
            item(row, 0)->setToolTip(Text(rule.error));
            item(row, 0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        } else {
            // Restores right alignment for a rule that failed on an earlier call.
            item(row, 0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // Columns fit their contents the first time; afterwards they only widen,
    // so that the table does not jump while a number is typed.
    std::array<int, ColumnCount> before{};
    for (int column = 0; column < ColumnCount; ++column)
        before[static_cast<std::size_t>(column)] = columnWidth(column);
    // Example: a column 80 wide whose contents now need 60 stays 80, and one needing 95 grows to
    // 95.
    resizeColumnsToContents();
    for (int column = 0; column < ColumnCount; ++column)
        setColumnWidth(column, std::max(before[static_cast<std::size_t>(column)], columnWidth(column)));
    setUpdatesEnabled(true);
}

// A disabled table greys its cells and takes no selection, but keeps its last figures.
void ComparisonTable::SetStale(bool stale) { setEnabled(!stale); }

QSize ComparisonTable::sizeHint() const {
    // Just the rows: the table never scrolls.
    const int height = horizontalHeader()->sizeHint().height() + verticalHeader()->length() + 2 * frameWidth();
    return {QTableWidget::sizeHint().width(), height};
}

QString ComparisonTable::AsTabSeparated() const {
    QString text = QStringLiteral("Rule");
    for (const Column& column : Columns())
        text += QStringLiteral("\t%1 (%2)").arg(column.Title(), column.Unit());
    text += QLatin1Char('\n');
    for (int row = 0; row < rowCount(); ++row) {
        text += verticalHeaderItem(row)->text();
        // A failed row is recognised by the span Show gave it and contributes only its error.
        const bool failed = columnSpan(row, 0) > 1;
        for (int column = 0; column < (failed ? 1 : columnCount()); ++column)
            text += QLatin1Char('\t') + item(row, column)->data(ExactRole).toString();
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace quorvel::ui

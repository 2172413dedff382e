// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The peer of the rule comparison's first opening: a module with a Qt
// Charts window holding one empty chart, loaded and shown the same way.
#include "ui/ComparisonSource.h"

#include <QChart>
#include <QChartView>

extern "C" Q_DECL_EXPORT QWidget* quorvel_bench_create_empty_chart(quorvel::ui::ComparisonSource*) {
    auto* view = new QChartView(new QChart);
    view->setWindowTitle(QStringLiteral("Empty chart"));
    view->resize(690, 780);
    return view;
}

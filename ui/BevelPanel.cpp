// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BevelPanel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace quorvel::ui {

BevelPanel::BevelPanel(QWidget* parent, int width, bool innerBevel)
    : QFrame(parent), width_(width), innerBevel_(innerBevel) {
    // The palette's background is filled before paintEvent runs, so the bevels are drawn over a
    // painted area.
    setAutoFillBackground(true);
}

void BevelPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The outer bevel is raised across the whole rect. The inner one is inset by the same width
    // and sunken.
    qDrawShadePanel(&painter, rect(), palette(), false, width_);
    if (innerBevel_)
        qDrawShadePanel(&painter, rect().adjusted(width_, width_, -width_, -width_), palette(), true, width_);
}

} // namespace quorvel::ui

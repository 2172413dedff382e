// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/EtchedGroupBox.h"

#include <QPainter>
#include <qdrawutil.h>

namespace quorvel::ui {
namespace {

constexpr int CaptionLeft = 8;
constexpr int CaptionGap = 2; // blank either side of the caption on the line

} // namespace

EtchedGroupBox::EtchedGroupBox(QWidget* parent, const QFont& font, const QString& caption) : QGroupBox(parent) {
    setFont(font); // before the caption, so that it is measured once, in its own face
    setTitle(caption);
}

void EtchedGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect captionArea(CaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * CaptionGap, metrics.height());

    painter.save();
    painter.setClipRegion(QRegion(rect()).subtracted(captionArea));
    qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true, 1, 0);
    painter.restore();

    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(captionArea, Qt::AlignCenter | Qt::TextSingleLine, title());
}

} // namespace quorvel::ui

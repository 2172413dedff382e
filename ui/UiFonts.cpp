// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/UiFonts.h"

#include <QApplication>
#include <QLabel>

namespace quorvel::ui::fonts {

QFont Gothic(int pixelSize) {
    // IPAPGothic is metric-compatible with the proportional Gothic the
    // layout was drawn for; any sans face stands in where it is missing.
    QFont font(QStringLiteral("IPAPGothic"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

void UseGothicAsApplicationFont() { QApplication::setFont(Gothic(12)); }

void SetTextColour(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour); // the main window's background role is Button
    widget->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int pixelSize, QColor colour, QPoint at) {
    auto* label = new QLabel(text, parent);
    label->setFont(Gothic(pixelSize));
    SetTextColour(label, colour);
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace quorvel::ui::fonts

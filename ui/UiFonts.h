// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>

class QLabel;
class QWidget;

namespace quorvel::ui::fonts {

// The windows' Japanese proportional Gothic face at a pixel height.
QFont Gothic(int pixelSize);

// Makes the 12-pixel Gothic the application's font. Both windows are set
// in it, and a line edit lays out its text once in the application's font
// before its own is applied: so the desktop's face is not loaded for
// nothing at start-up. Message boxes are given the desktop's face.
void UseGothicAsApplicationFont();

// Gives a widget its own text colour, whatever background role it inherits.
void SetTextColour(QWidget* widget, QColor colour);

// A label in the Gothic face at `pixelSize`, in `colour`, sized to its text.
QLabel* MakeLabel(QWidget* parent, const QString& text, int pixelSize, QColor colour, QPoint at);

} // namespace quorvel::ui::fonts

#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>

class QLabel;
class QWidget;

namespace quorvel::ui::fonts {

// The windows' Japanese proportional Gothic face at a pixel height.
QFont Gothic(int pixelSize);

// Gives a widget its own text colour, whatever background role it inherits.
void SetTextColour(QWidget* widget, QColor colour);

// A label in the Gothic face at `pixelSize`, in `colour`, sized to its text.
QLabel* MakeLabel(QWidget* parent, const QString& text, int pixelSize, QColor colour, QPoint at);

} // namespace quorvel::ui::fonts

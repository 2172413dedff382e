// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

namespace quorvel::ui {

// A group box in the classic desktop look: an etched frame whose top edge
// runs through the middle of the caption, the caption breaking the line
// near the left. The controls inside are placed from the box's own top, so
// the frame must stay above them, wherever the current style would put it.
class EtchedGroupBox : public QGroupBox {
public:
    EtchedGroupBox(QWidget* parent, const QFont& font, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quorvel::ui

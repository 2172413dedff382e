// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

namespace quorvel::ui {

// A panel framed by a raised outer bevel and, optionally, a lowered inner
// bevel, each `width` pixels.
class BevelPanel : public QFrame {
public:
    BevelPanel(QWidget* parent, int width, bool innerBevel);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int width_;
    bool innerBevel_;
};

} // namespace quorvel::ui

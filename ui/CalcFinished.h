// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace quorvel::ui {
class BevelPanel;

// The completion dialog: tells that a run finished and its report was
// written. The main window creates it once, hidden, and shows it modally
// after every successful run.
class TFinishForm : public QDialog {
public:
    TFinishForm();

    // Shows the dialog modally and returns once it is closed, by OK, Enter,
    // Space, the close box or Alt+F4. Centred the first time; afterwards
    // where it was last closed.
    void ShowModal();

    BevelPanel* Panel1;
    QLabel* Label1;
    QPushButton* BitBtn1;
    QLabel* Label2;
    QLabel* Label3;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BitBtn1Click();
    bool shownBefore_ = false;
};

} // namespace quorvel::ui

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

namespace quorvel::test {

// What a modal window showed when it appeared.
struct SeenModal {
    QString className; // "QMessageBox" or "quorvel::ui::TFinishForm"
    QString title;
    QString text; // message boxes only
    bool errorIcon = false;
    QString fontFamily; // of a message box's text
};

// Watches for modal windows while a test drives the application, records
// each one and closes it (or lets `onShown` close it) so the run goes on.
class ModalWatcher : public QObject {
public:
    ModalWatcher();

    std::vector<SeenModal> seen;
    // Called once per new modal window; return true when it closed the window.
    std::function<bool(QWidget*)> onShown;

private:
    void Poll();
    QTimer timer_;
    QWidget* current_ = nullptr;
    int waitedPolls_ = 0;
};

// Closes a modal: OK of a message box, OK of the completion dialog.
void CloseModal(QWidget* modal);

} // namespace quorvel::test

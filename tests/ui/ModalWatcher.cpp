// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/ModalWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace quorvel::test {

ModalWatcher::ModalWatcher() {
    connect(&timer_, &QTimer::timeout, this, &ModalWatcher::Poll);
    timer_.start(5);
}

void ModalWatcher::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == current_ || !modal->isVisible())
        return;
    // Act only once the modal window has the keyboard focus, as a user would
    // (a slow build may get here before the activation has arrived).
    const QWidget* focus = QApplication::focusWidget();
    if ((focus == nullptr || !modal->isAncestorOf(focus)) && ++waitedPolls_ < 400)
        return;
    waitedPolls_ = 0;
    current_ = modal;
    SeenModal record{QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle(), {}, false, {}};
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        record.text = box->text();
        record.errorIcon = box->icon() == QMessageBox::Critical;
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            record.fontFamily = label->font().family();
    }
    seen.push_back(record);
    if (!onShown || !onShown(modal))
        CloseModal(modal);
    current_ = nullptr;
}

void CloseModal(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        box->button(QMessageBox::Ok)->click();
        return;
    }
    for (auto* button : modal->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("OK")) {
            button->click();
            return;
        }
}

} // namespace quorvel::test

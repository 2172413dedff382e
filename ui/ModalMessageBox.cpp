// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ModalMessageBox.h"

#include "run/ErrorReportText.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace quorvel::ui {
namespace {

void ShowCentred(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, MessageBoxTitle(), text, QMessageBox::Ok);
    // In the desktop's face, as the system's own message boxes are, not in
    // the Gothic of the application's windows.
    box.setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    box.setWindowModality(Qt::ApplicationModal);
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        box.move(std::max(0, area.x() + (area.width() - box.width()) / 2),
                 std::max(0, area.y() + (area.height() - box.height()) / 2));
    }
    box.exec();
}

} // namespace

// The application object holds the title it was given at start-up.
QString MessageBoxTitle() { return QCoreApplication::applicationName(); }

void ShowMessageBox(const QString& text) { ShowCentred(QMessageBox::NoIcon, text); }

void ShowErrorReport(const char* message) {
    ShowCentred(QMessageBox::Critical, QString::fromStdString(ErrorReportText(message)));
}

} // namespace quorvel::ui

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Baselines for start-up timing: a bare Qt 6 window of the main window's
// size, and with --with-label the same window showing one line of text, so
// that the cost of Qt's font system (fontconfig, one face) is seen apart.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("BareWindow"));
    window.resize(525, 443);
    if (argc > 1 && std::strcmp(argv[1], "--with-label") == 0)
        (new QLabel(QStringLiteral("Screw Diameter (cm)"), &window))->move(18, 179);
    window.show();
    return application.exec();
}

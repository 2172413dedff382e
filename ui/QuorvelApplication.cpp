// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QuorvelApplication.h"

#include "browser/ApplicationTitle.h"
#include "ui/UiFonts.h"

namespace quorvel::ui {

QuorvelApplication::QuorvelApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // With no arguments the title is built from an empty name. It is set first because every
    // message box takes its caption from the application name.
    const QString title = QString::fromStdString(browser::ApplicationTitle(argc > 0 ? argv[0] : ""));
    setApplicationName(title);
    fonts::UseGothicAsApplicationFont();
}

} // namespace quorvel::ui

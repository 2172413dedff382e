// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/DecimalSeparator.h"
#include "ui/QuorvelApplication.h"
#include "ui/TForm1.h"

// Program entry: no arguments are read; the main window is created (and
// with it, hidden, the completion dialog); the exit status is always 0.
int main(int argc, char** argv) {
    quorvel::ui::QuorvelApplication application(argc, argv);
    quorvel::ui::TForm1 Form1(quorvel::LocaleDecimalSeparator());
    Form1.show();
    application.exec();
    return 0;
}

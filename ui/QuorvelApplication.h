// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

namespace quorvel::ui {

// The application object: its title, the caption of every message box,
// comes from the executable's name. Errors of user commands are reported
// where the commands run (RunUserCommand).
class QuorvelApplication : public QApplication {
public:
    QuorvelApplication(int& argc, char** argv);
};

} // namespace quorvel::ui

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>

namespace quorvel::ui {

// The caption of every message box: the application title.
QString MessageBoxTitle();

// A modal box centred on the screen with the text and one OK button;
// returns when it is dismissed.
void ShowMessageBox(const QString& text);

// The top-level error report: error icon, one OK, the message followed by
// a period unless it already ends in one or a lower character.
void ShowErrorReport(const char* message);

// Performs one user command (OK, entering a directory, choosing a drive).
// An error that escapes it - an I/O error of the browser - is shown by the
// error report and the application carries on. This is the one place that
// catches them, so that no exception ever unwinds through the toolkit's own
// frames.
template <typename Command>
void RunUserCommand(Command&& command) noexcept {
    try {
        command();
    } catch (const std::exception& error) {
        ShowErrorReport(error.what());
    }
}

} // namespace quorvel::ui

#pragma once

#include <QString>

namespace quorvel::ui {

// The application title, the caption of every message box.
void SetMessageBoxTitle(const QString& title);
const QString& MessageBoxTitle();

// A modal box centred on the screen with the text and one OK button;
// returns when it is dismissed.
void ShowMessageBox(const QString& text);

// The top-level error report: error icon, one OK, the message followed by
// a period unless it already ends in one or a lower character.
void ShowErrorReport(const char* message);

} // namespace quorvel::ui

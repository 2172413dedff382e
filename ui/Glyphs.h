// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/Drives.h"

#include <QIcon>

// Small pictures drawn in code: button glyphs, folder pictures, app icon.
namespace quorvel::ui::glyphs {

QIcon CheckMark();                    // OK buttons
QIcon Door();                         // the Close button
QIcon OpenFolder();                   // root and path entries of the directory list
QIcon CurrentFolder();                // the current directory
QIcon ClosedFolder();                 // subdirectories
QIcon Application();                  // window icon
QIcon Drive(browser::DriveKind kind); // entries of the drive selector

} // namespace quorvel::ui::glyphs

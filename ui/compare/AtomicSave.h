// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QIODevice;

namespace quorvel::ui {

// Writes a file the user asked for whole or not at all: into a temporary
// file in the target's folder, renamed over the target once everything is
// written. On failure the target keeps what it held, the temporary file is
// gone, and `error` has the system's text. `write` returns false when it
// could not produce its bytes.
bool SaveAtomically(const QString& path, const std::function<bool(QIODevice&)>& write, QString& error);

} // namespace quorvel::ui

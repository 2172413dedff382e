// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/compare/AtomicSave.h"

#include <QSaveFile>

namespace quorvel::ui {

bool SaveAtomically(const QString& path, const std::function<bool(QIODevice&)>& write, QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    // A writer can fail while the device reports no error, so the device's text is used only when
    // it has one, else a generic sentence; cancelWriting drops the temporary file and leaves the
    // target as it was.
    if (!write(file)) {
        error = file.errorString().isEmpty() || file.error() == QFileDevice::NoError
                    ? QStringLiteral("The data could not be written")
                    : file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace quorvel::ui

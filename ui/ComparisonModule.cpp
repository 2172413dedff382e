// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ComparisonModule.h"

#include <QCoreApplication>
#include <QLibrary>

#include <stdexcept>

namespace quorvel::ui {

CreateComparisonWindow LoadComparisonModule() {
    static CreateComparisonWindow loaded = nullptr; // a module once loaded stays loaded
    if (loaded != nullptr)
        return loaded;
    const QString here = QCoreApplication::applicationDirPath();
    QString reasons;
    // Tries the executable's own folder first, then the module folder below it. QLibrary adds the
    // platform's library suffix to the base name.
    for (const QString& folder : {here, here + QStringLiteral("/" QUORVEL_MODULE_DIR)}) {
        QLibrary library(folder + QStringLiteral("/libquorvel_compare"));
        // resolve loads the library when needed. A null result means either the file or the symbol
        // was missing.
        if (auto create = reinterpret_cast<CreateComparisonWindow>(library.resolve(CreateComparisonWindowSymbol))) {
            loaded = create;
            return loaded;
        }
        // Each folder's loader error is joined with "; ", so the exception reports both failures.
        reasons += (reasons.isEmpty() ? QString() : QStringLiteral("; ")) + library.errorString();
    }
    // `loaded` is set only on success, so a failed call tries both folders again next time.
    throw std::runtime_error("The comparison view cannot be loaded: " + reasons.toStdString());
}

} // namespace quorvel::ui

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/Drives.h"

#include <QComboBox>

#include <map>
#include <string>
#include <vector>

namespace quorvel::ui {

// One entry per mounted file-system root, like drive letters: a picture of
// the drive's kind and, in lower case, the root with the volume label in
// square brackets (or a network drive's share) where it has one.
// Remembers the last directory visited on each drive.
class DriveComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveComboBox(QWidget* parent);

    // The root of the drive that holds `directory`.
    const std::string& RootOf(const std::string& directory) const;

    // Selects the drive `root` and remembers `directory` as its last one.
    void ShowDirectory(const std::string& directory, const std::string& root);

signals:
    // The user chose a drive: enter `directory` on it.
    void DriveChosen(const std::string& directory, const std::string& root);

private:
    void Choose(int index);

    std::vector<browser::Drive> drives_;
    std::map<std::string, std::string> lastDirectory_;
    int shownIndex_ = 0;
};

} // namespace quorvel::ui

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DriveComboBox.h"

#include "ui/Glyphs.h"

#include <QFile>

namespace quorvel::ui {

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent), drives_(browser::MountedDrives()) {
    setEditable(false);
    for (const browser::Drive& drive : drives_)
        addItem(glyphs::Drive(drive.kind),
                QFile::decodeName(QByteArray::fromStdString(browser::DriveCaption(drive))).toLower());
    connect(this, &QComboBox::activated, this, &DriveComboBox::Choose);
}

const std::string& DriveComboBox::RootOf(const std::string& directory) const {
    return drives_[browser::DriveOf(drives_, directory)].root;
}

void DriveComboBox::ShowDirectory(const std::string& directory, const std::string& root) {
    for (std::size_t i = 0; i < drives_.size(); ++i)
        if (drives_[i].root == root)
            shownIndex_ = static_cast<int>(i);
    lastDirectory_[root] = directory;
    setCurrentIndex(shownIndex_);
}

void DriveComboBox::Choose(int index) {
    const std::string& root = drives_[static_cast<std::size_t>(index)].root;
    const auto remembered = lastDirectory_.find(root);
    const std::string directory = remembered != lastDirectory_.end() ? remembered->second : root;
    // Until the directory list has entered the drive, the selection stays
    // with the drive shown: a drive that cannot be entered changes nothing.
    setCurrentIndex(shownIndex_);
    emit DriveChosen(directory, root);
}

} // namespace quorvel::ui

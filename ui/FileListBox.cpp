// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FileListBox.h"

#include "browser/FileSystem.h"
#include "ui/FixedHeightDelegate.h"

#include <QFile>

namespace quorvel::ui {

namespace {
// Row height for the file names, tighter than the 16 used by the directory list.
constexpr int ItemHeight = 12;
} // namespace

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new FixedHeightDelegate(ItemHeight, this));
    setUniformItemSizes(true);
}

void FileListBox::SetDirectory(const std::string& directory) {
    // An unchanged directory is not re-read. Update is the way to force a fresh read.
    if (directory == directory_)
        return;
    directory_ = directory;
    Update();
}

void FileListBox::Update() {
    // Both the chdir and the read can throw before clear runs, so a failure leaves the old names
    // in the list.
    browser::ChangeDirectory(directory_);
    const std::vector<std::string> names = browser::RegularFiles(directory_);
    clear();
    for (const std::string& name : names)
        addItem(QFile::decodeName(QByteArray::fromStdString(name))); // shown decoded, never read back
}

} // namespace quorvel::ui

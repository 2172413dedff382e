// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser/FileSystem.h"

#include <QListWidget>

#include <string>

namespace quorvel::ui {

// The directory list: the drive's root, the path down to the current
// directory, the current directory (selected) and its subdirectories. A
// double click asks to enter a directory; a single click only selects.
class DirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirectoryListBox(QWidget* parent);

    const std::string& Directory() const { return directory_; }
    const std::string& Root() const { return root_; }

    // Enters `path` under the drive `root`: reads it, makes it the process's
    // current directory and rebuilds the list. Throws SystemError and
    // leaves everything as it was when the directory cannot be entered.
    void SetDirectory(const std::string& path, const std::string& root);

    // The call that reads a directory: opendir unless a test says otherwise.
    void UseOpenDirectoryCall(browser::OpenDirectoryCall call) { openDirectory_ = call; }

signals:
    // A double click asks to enter this directory.
    void EnterRequested(const std::string& path);

private:
    void Rebuild(const std::vector<std::string>& subdirectories);

    std::string directory_;
    std::string root_;
    browser::OpenDirectoryCall openDirectory_ = ::opendir;
};

} // namespace quorvel::ui

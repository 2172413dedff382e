// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

#include <string>

namespace quorvel::ui {

// The names of the regular, non-hidden files of one directory, sorted
// regardless of case. Re-read only when its directory changes or on Update.
class FileListBox : public QListWidget {
public:
    explicit FileListBox(QWidget* parent);

    const std::string& Directory() const { return directory_; }
    void SetDirectory(const std::string& directory);

    // Makes its directory current again and re-reads it. Throws
    // SystemError, keeping the previous content, when it cannot.
    void Update();

private:
    std::string directory_;
};

} // namespace quorvel::ui

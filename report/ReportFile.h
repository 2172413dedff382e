// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/FileCalls.h"

#include <string>
#include <string_view>

namespace quorvel {

// The report file of one report step: opened, written and closed within the
// step. Other processes may read it meanwhile.
class ReportFile {
public:
    enum class OpenMode {
        CreateOrTruncate, // the input section starts the file
        AppendExisting,   // a rule section extends it; never creates
    };

    explicit ReportFile(const FileCalls& calls) : calls_(calls) {}
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;
    ~ReportFile(); // closes a file still open, silently

    // False when the file cannot be opened: missing, a directory, no access,
    // a read-only file (no write permission bit at all, for anyone, root
    // included, like a read-only attribute), or neither a regular file nor a
    // character device (a FIFO, a socket). Nothing stays open then.
    bool Open(const std::string& name, OpenMode mode);

    // Writes all bytes. A failure closes the file and throws SystemError (ReportIoError).
    void Write(std::string_view bytes);

    // Closes the file; a failing close throws SystemError (ReportIoError).
    void Close();

private:
    FileCalls calls_;
    int descriptor_ = -1;
};

} // namespace quorvel

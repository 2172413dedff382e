// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace quorvel {

// A file-system call failed with an errno: a write or close of the report,
// or a directory the folder browser could not enter or read. The message is
// complete as it stands; the factories below give the two texts the user
// sees.
class SystemError : public std::runtime_error {
public:
    SystemError(int errorNumber, const std::string& message) : std::runtime_error(message), errorNumber_(errorNumber) {}
    int errorNumber() const noexcept { return errorNumber_; }

private:
    int errorNumber_;
};

// "I/O error 28: No space left on device": a write or close of the report.
SystemError ReportIoError(int errorNumber);

// "No such file or directory (I/O error 2): /path": a directory of the
// folder browser.
SystemError DirectoryIoError(int errorNumber, const std::string& path);

} // namespace quorvel

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/SystemError.h"

#include <cstring>

namespace quorvel {

// The error number comes first and the C library's text is added only when it is non-null and
// non-empty, so an unknown number still gives a usable message.
SystemError ReportIoError(int errorNumber) {
    std::string message = "I/O error " + std::to_string(errorNumber);
    const char* text = std::strerror(errorNumber);
    if (text != nullptr && *text != '\0')
        message += std::string(": ") + text;
    return SystemError(errorNumber, message);
}

// Puts the C library's text first and the path last, so the path ends the message.
SystemError DirectoryIoError(int errorNumber, const std::string& path) {
    return SystemError(errorNumber, std::string(std::strerror(errorNumber)) + " (I/O error " +
                                        std::to_string(errorNumber) + "): " + path);
}

} // namespace quorvel

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

namespace quorvel {

// The POSIX calls through which the report file is opened, written and
// closed. The product passes the defaults; tests pass others to inject
// faults between and inside the report steps.
struct FileCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int descriptor, const void* bytes, size_t count);
    int (*close)(int descriptor);
};

FileCalls DefaultFileCalls();

} // namespace quorvel

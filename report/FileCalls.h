#pragma once

#include <sys/types.h>

namespace quorvel {

// The POSIX calls through which the report file is opened, written and
// closed. Tests replace them to inject faults between and inside steps;
// the product always uses the defaults.
struct FileCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int descriptor, const void* bytes, size_t count);
    int (*close)(int descriptor);
};

FileCalls& ReportFileCalls();
FileCalls DefaultFileCalls();

} // namespace quorvel

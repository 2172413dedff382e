// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Floors for the command line's whole-process time: programs that do
// nothing but write the default report's bytes, known in advance, to
// result.txt. With no argument in one open, write and close; with "steps"
// in the report's seven steps (create, then six appends), as the report is
// specified to be written.
#include "bench/cli/DefaultReportBytes.h" // generated from the expected report

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
bool WritePart(const char* bytes, size_t count, int flags) {
    const int descriptor = ::open("result.txt", O_WRONLY | O_CLOEXEC | flags, 0666);
    if (descriptor < 0)
        return false;
    const bool written = ::write(descriptor, bytes, count) == static_cast<ssize_t>(count);
    return ::close(descriptor) == 0 && written;
}
} // namespace

int main(int argc, char** argv) {
    constexpr size_t size = sizeof DefaultReportBytes - 1;
    if (argc < 2 || std::strcmp(argv[1], "steps") != 0)
        return WritePart(DefaultReportBytes, size, O_CREAT | O_TRUNC) ? 0 : 74;
    // Sections start at the blank lines that open each rule: split at "\r\n\r\n\r\n    [".
    const char* start = DefaultReportBytes;
    const char* end = DefaultReportBytes + size;
    int flags = O_CREAT | O_TRUNC;
    while (start < end) {
        const char* next = static_cast<const char*>(
            ::memmem(start + 1, static_cast<size_t>(end - start - 1), "\r\n\r\n\r\n    [", 11));
        const char* cut = next != nullptr ? next + 2 : end;
        if (!WritePart(start, static_cast<size_t>(cut - start), flags))
            return 74;
        flags = O_APPEND;
        start = cut;
    }
    return 0;
}

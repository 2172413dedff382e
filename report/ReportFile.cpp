// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportFile.h"

#include "report/SystemError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {
bool IsReadOnlyFile(const std::string& name) {
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0)
        return false;
    return S_ISREG(status.st_mode) && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

int FlagsFor(ReportFile::OpenMode mode) {
    constexpr int common = O_WRONLY | O_CLOEXEC | O_NOCTTY;
    return mode == ReportFile::OpenMode::CreateOrTruncate ? common | O_CREAT | O_TRUNC : common | O_APPEND;
}
} // namespace

ReportFile::~ReportFile() {
    if (descriptor_ >= 0)
        calls_.close(descriptor_);
}

bool ReportFile::Open(const std::string& name, OpenMode mode) {
    if (name.empty() || IsReadOnlyFile(name))
        return false;
    // Without blocking: a FIFO with no reader fails here at once (ENXIO)
    // instead of waiting for one.
    int descriptor = -1;
    do {
        descriptor = calls_.open(name.c_str(), FlagsFor(mode) | O_NONBLOCK, 0666);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return false;
    // The report is a file of seven sections written in seven steps: only a
    // regular file keeps them together. A FIFO would hand each step to
    // whichever reader has it open, so a report could arrive in pieces while
    // the run reports success. Character devices (/dev/null, a terminal)
    // take the bytes as they come and stay allowed.
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !(S_ISREG(status.st_mode) || S_ISCHR(status.st_mode))) {
        calls_.close(descriptor);
        return false;
    }
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags >= 0)
        ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    descriptor_ = descriptor;
    return true;
}

void ReportFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = calls_.write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            calls_.close(descriptor_);
            descriptor_ = -1;
            throw ReportIoError(error);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void ReportFile::Close() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    // Linux releases the descriptor even when close reports an error.
    if (calls_.close(descriptor) != 0)
        throw ReportIoError(errno);
}

} // namespace quorvel

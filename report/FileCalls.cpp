// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/FileCalls.h"

#include <fcntl.h>
#include <unistd.h>

namespace quorvel {
namespace {
int OpenFile(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
} // namespace

FileCalls DefaultFileCalls() { return {OpenFile, ::write, ::close}; }

} // namespace quorvel

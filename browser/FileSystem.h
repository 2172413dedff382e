// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <dirent.h>
#include <string>
#include <vector>

// The folder browser's view of the file system, on POSIX calls. A directory
// that cannot be entered or read throws SystemError (DirectoryIoError).
namespace quorvel::browser {

std::string CurrentDirectory();

// Makes `path` the process's current directory.
void ChangeDirectory(const std::string& path);

// The call that opens a directory for reading: opendir in the product;
// tests pass another to make a directory unreadable even to root.
using OpenDirectoryCall = DIR* (*)(const char* path);

// Names of non-hidden subdirectories (or regular files) of `path`, sorted
// regardless of case.
std::vector<std::string> Subdirectories(const std::string& path, OpenDirectoryCall openDirectory = ::opendir);
std::vector<std::string> RegularFiles(const std::string& path, OpenDirectoryCall openDirectory = ::opendir);

// "/a/b" + "c" with exactly one slash between.
std::string JoinPath(const std::string& directory, const std::string& name);

} // namespace quorvel::browser

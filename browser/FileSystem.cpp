// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/FileSystem.h"

#include "report/SystemError.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel::browser {
namespace {

// Compares names with strcasecmp and, for names equal apart from case, falls back to byte order,
// so "Doc" sorts before "doc" and std::sort gets a strict, total ordering.
bool CaseInsensitiveLess(const std::string& a, const std::string& b) {
    const int order = ::strcasecmp(a.c_str(), b.c_str());
    return order != 0 ? order < 0 : a < b;
}

std::vector<std::string> Entries(const std::string& path, bool wantDirectories, OpenDirectoryCall openDirectory) {
    // The closedir deleter closes the directory on every way out, including when stat or push_back
    // throws; a null handle is never passed to it.
    std::unique_ptr<DIR, int (*)(DIR*)> directory(openDirectory(path.c_str()), ::closedir);
    // The error takes the errno left by the failed open call.
    if (!directory)
        throw DirectoryIoError(errno, path);
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(directory.get())) {
        const std::string name = entry->d_name;
        if (name.empty() || name[0] == '.')
            continue; // hidden, "." and ".."
        struct stat status {};
        // stat follows symbolic links, so a link to a directory is listed as a directory; an entry
        // that vanished or cannot be examined is skipped rather than failing the listing.
        if (::stat(JoinPath(path, name).c_str(), &status) != 0)
            continue;
        if (wantDirectories ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), CaseInsensitiveLess);
    return names;
}

} // namespace

std::string CurrentDirectory() {
    // A current path longer than PATH_MAX makes getcwd fail, and that is reported as an error on
    // ".".
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer) == nullptr)
        throw DirectoryIoError(errno, ".");
    return buffer;
}

void ChangeDirectory(const std::string& path) {
    if (::chdir(path.c_str()) != 0)
        throw DirectoryIoError(errno, path);
}

std::vector<std::string> Subdirectories(const std::string& path, OpenDirectoryCall openDirectory) {
    return Entries(path, true, openDirectory);
}
std::vector<std::string> RegularFiles(const std::string& path, OpenDirectoryCall openDirectory) {
    return Entries(path, false, openDirectory);
}

// Examples: "/a/b" + "c" gives "/a/b/c", "/" + "c" gives "/c", and "" + "c" gives the relative
// "c".
std::string JoinPath(const std::string& directory, const std::string& name) {
    if (directory.empty() || directory.back() == '/')
        return directory + name;
    return directory + "/" + name;
}

} // namespace quorvel::browser

#pragma once

#include <dirent.h>
#include <stdexcept>
#include <string>
#include <vector>

// The folder browser's view of the file system, on POSIX calls.
namespace quorvel::ui::fs {

// A directory could not be entered or read.
class BrowserIoError : public std::runtime_error {
public:
    BrowserIoError(int errorNumber, const std::string& path);
    int errorNumber() const noexcept { return errorNumber_; }

private:
    int errorNumber_;
};

std::string CurrentDirectory();

// Makes `path` the process's current directory; throws BrowserIoError.
void ChangeDirectory(const std::string& path);

// Names of non-hidden subdirectories (or regular files) of `path`, sorted
// regardless of case. Throws BrowserIoError when it cannot be read.
std::vector<std::string> Subdirectories(const std::string& path);
std::vector<std::string> RegularFiles(const std::string& path);

// The call that opens a directory for reading. Tests replace it to make a
// directory unreadable even to root; the product always uses opendir.
using OpenDirectoryCall = DIR* (*)(const char* path);
OpenDirectoryCall& OpenDirectory();

// "/a/b" + "c" with exactly one slash between.
std::string JoinPath(const std::string& directory, const std::string& name);

} // namespace quorvel::ui::fs

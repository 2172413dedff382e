/*
 * Reads the mount table and directories for the file browser. MountedDrives reads
 * /proc/self/mounts, and DrivesFromMountTable turns its lines into drives: it drops pseudo file
 * systems and repeated mount points, labels /dev devices from /dev/disk/by-label, and sorts with
 * "/" first. DriveOf maps a path to the drive with the longest root containing it. Subdirectories
 * and RegularFiles list the visible entries of a directory through the replaceable call that
 * OpenDirectory holds, stat each entry and sort the names regardless of case. Failing system calls
 * throw BrowserIoError carrying errno and the path.
 */
#include "FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <fcntl.h>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel::ui::fs {
namespace {

std::string MessageFor(int errorNumber, const std::string& path) {
    // The message is the strerror text, then the number, then the path. Errno 2 on "/x" gives "...
    // (I/O error 2): /x".
    return std::string(std::strerror(errorNumber)) + " (I/O error " + std::to_string(errorNumber) +
           "): " + path;
}

// File systems that hold no user files.
bool IsPseudoFileSystem(const std::string& type) {
    static const std::set<std::string> pseudo{
        "proc",    "sysfs",    "devtmpfs", "devpts",     "tmpfs",      "cgroup",  "cgroup2",
        "securityfs", "pstore", "debugfs", "tracefs",    "configfs",   "fusectl", "mqueue",
        "hugetlbfs", "bpf",    "binfmt_misc", "autofs",  "rpc_pipefs", "nsfs",    "efivarfs",
        "ramfs",   "selinuxfs"};
    // The match is on the exact type string, so a type absent from the set, such as "fuse.sshfs",
    // is kept as a drive.
    return pseudo.contains(type);
}

// "\040" in /proc/self/mounts stands for a blank, and so on: a backslash
// and three octal digits. Anything else is kept as it stands.
std::string UnescapeMountField(std::string_view field) {
    const auto octal = [](char c) { return c >= '0' && c <= '7'; };
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // An escape needs three octal digits after the backslash. "\040" becomes 0 * 64 + 4 * 8 +
        // 0 = 32, a blank. A backslash with fewer digits after it is copied unchanged.
        if (field[i] == '\\' && i + 3 < field.size() && octal(field[i + 1]) && octal(field[i + 2]) &&
            octal(field[i + 3])) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

// File-system labels from /dev/disk/by-label, keyed by the device node
// each one points to.
std::map<std::filesystem::path, std::string> VolumeLabels() {
    std::map<std::filesystem::path, std::string> labels;
    std::error_code error;
    // The error_code overload means a missing by-label folder yields no labels instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/disk/by-label", error)) {
        std::error_code linkError;
        // Each label link is resolved to its device node. Links that cannot be resolved are left
        // out.
        const auto device = std::filesystem::canonical(entry.path(), linkError);
        if (!linkError)
            labels.emplace(device, entry.path().filename().string());
    }
    return labels;
}

std::string LabelOf(const std::map<std::filesystem::path, std::string>& labels, const std::string& device) {
    std::error_code error;
    // The mount's device is canonicalised the same way, so a symlinked device name still finds its
    // label. A failure gives an empty label.
    const auto found = labels.find(std::filesystem::canonical(device, error));
    return error || found == labels.end() ? std::string() : found->second;
}

// The whole of a small kernel-made file such as /proc/self/mounts; empty
// when it cannot be read. Plain read(2) rather than a stream, so that start-up
// does not pay for setting up the C++ locale.
std::string WholeFile(const char* path) {
    std::string text;
    const int descriptor = ::open(path, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return text;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        // A read interrupted by a signal is retried. Any other error, or end of file, stops the
        // loop and keeps what was read so far.
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(descriptor);
    return text;
}

// The first `count` blank-separated fields of a line.
std::vector<std::string_view> Fields(std::string_view line, std::size_t count) {
    std::vector<std::string_view> fields;
    while (fields.size() < count) {
        // A line that runs out of fields returns fewer than `count`.
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos)
            break;
        // find_first_of gives npos for the last field, and the min turns that into the line's end.
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        fields.push_back(line.substr(start, end - start));
        line.remove_prefix(end);
    }
    return fields;
}

bool CaseInsensitiveLess(const std::string& a, const std::string& b) {
    const int order = ::strcasecmp(a.c_str(), b.c_str());
    // Names equal regardless of case fall back to byte order, so "A" sorts before "a" and the
    // order stays strict.
    return order != 0 ? order < 0 : a < b;
}

std::vector<std::string> Entries(const std::string& path, bool wantDirectories) {
    // The closedir deleter closes the directory on every exit from this function.
    std::unique_ptr<DIR, int (*)(DIR*)> directory(OpenDirectory()(path.c_str()), ::closedir);
    if (!directory)
        throw BrowserIoError(errno, path);
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(directory.get())) {
        const std::string name = entry->d_name;
        // Any name starting with a dot is skipped, which covers "." and "..".
        if (name.empty() || name[0] == '.')
            continue; // hidden, "." and ".."
        struct stat status {};
        // stat follows links, so a link to a directory lists as a directory. Entries that cannot
        // be stat'ed, such as broken links, are dropped.
        if (::stat(JoinPath(path, name).c_str(), &status) != 0)
            continue;
        if (wantDirectories ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), CaseInsensitiveLess);
    return names;
}

} // namespace

BrowserIoError::BrowserIoError(int errorNumber, const std::string& path)
    : std::runtime_error(MessageFor(errorNumber, path)), errorNumber_(errorNumber) {}

std::vector<Drive> MountedDrives() { return DrivesFromMountTable(WholeFile("/proc/self/mounts")); }

std::vector<Drive> DrivesFromMountTable(std::string_view table) {
    std::vector<Drive> drives;
    const auto labels = VolumeLabels();
    std::set<std::string> seen;
    for (std::size_t start = 0; start < table.size();) {
        const std::size_t end = std::min(table.find('\n', start), table.size());
        const auto fields = Fields(table.substr(start, end - start), 3);
        start = end + 1;
        // Blank or short lines with fewer than three fields are skipped.
        if (fields.size() < 3)
            continue;
        const std::string device(fields[0]), mountPoint = UnescapeMountField(fields[1]),
            type(fields[2]);
        // The pseudo check runs first, so a pseudo mount never claims its mount point. After that,
        // only the first real mount at each point is kept.
        if (IsPseudoFileSystem(type) || !seen.insert(mountPoint).second)
            continue;
        // Only devices under /dev are looked up for a label. Any other source gets an empty label.
        drives.push_back({mountPoint, device.starts_with("/dev/") ? LabelOf(labels, device) : ""});
    }
    // "/" is always present, even when the table is empty or could not be read.
    if (!seen.contains("/"))
        drives.push_back({"/", ""});
    // "/" sorts before every other root, and the rest sort in byte order: for example "/",
    // "/boot", "/home".
    std::sort(drives.begin(), drives.end(), [](const Drive& a, const Drive& b) {
        if (a.root == "/" || b.root == "/")
            return a.root == "/" && b.root != "/";
        return a.root < b.root;
    });
    return drives;
}

std::size_t DriveOf(const std::vector<Drive>& drives, const std::string& path) {
    // Keeps the longest root that contains the path. Because of ">=", a later root of equal length
    // wins. It returns 0 when no root contains the path or the list is empty.
    std::size_t best = 0, bestLength = 0;
    for (std::size_t i = 0; i < drives.size(); ++i) {
        const std::string& root = drives[i].root;
        // The root plus "/" test stops "/mnt/usb" from matching "/mnt/usbx", while "/" contains
        // every path.
        const bool contains = root == "/" || path == root || path.starts_with(root + "/");
        if (contains && root.size() >= bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}

std::string CurrentDirectory() {
    char buffer[PATH_MAX];
    // When getcwd fails, for instance because the path does not fit in PATH_MAX, the error is
    // reported against ".".
    if (::getcwd(buffer, sizeof buffer) == nullptr)
        throw BrowserIoError(errno, ".");
    return buffer;
}

void ChangeDirectory(const std::string& path) {
    if (::chdir(path.c_str()) != 0)
        throw BrowserIoError(errno, path);
}

std::vector<std::string> Subdirectories(const std::string& path) { return Entries(path, true); }
std::vector<std::string> RegularFiles(const std::string& path) { return Entries(path, false); }

OpenDirectoryCall& OpenDirectory() {
    // The call is a function-local static shared by every listing. Assigning through the returned
    // reference replaces it for all later calls.
    static OpenDirectoryCall call = ::opendir;
    return call;
}

std::string JoinPath(const std::string& directory, const std::string& name) {
    // An empty directory, or one ending in a slash, gets no extra separator: "/" and "home" give
    // "/home", and "/home" and "a" give "/home/a".
    if (directory.empty() || directory.back() == '/')
        return directory + name;
    return directory + "/" + name;
}

} // namespace quorvel::ui::fs

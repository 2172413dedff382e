// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/Drives.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <unistd.h>

namespace quorvel::browser {
namespace {

// File systems that hold no user files.
bool IsPseudoFileSystem(const std::string& type) {
    // Built once on first call; only exact type names match, so a type not listed counts as a real
    // file system.
    static const std::set<std::string> pseudo{
        "proc",        "sysfs",   "devtmpfs",   "devpts",   "tmpfs",    "cgroup", "cgroup2",   "securityfs",
        "pstore",      "debugfs", "tracefs",    "configfs", "fusectl",  "mqueue", "hugetlbfs", "bpf",
        "binfmt_misc", "autofs",  "rpc_pipefs", "nsfs",     "efivarfs", "ramfs",  "selinuxfs"};
    return pseudo.contains(type);
}

bool IsNetworkFileSystem(const std::string& type) {
    // FUSE file systems are matched by their full "fuse.subtype" name, so only the two listed
    // subtypes count as network.
    static const std::set<std::string> network{"nfs",  "nfs4",      "cifs", "smb3",  "smbfs",      "ncpfs",     "afs",
                                               "ceph", "glusterfs", "9p",   "davfs", "fuse.sshfs", "fuse.davfs"};
    return network.contains(type);
}

// The order decides overlaps: a udf file system on a removable /dev node is CdRom, and
// removability is asked only for /dev nodes that were not caught by an earlier check, and only
// when a removable query is supplied.
DriveKind KindOf(const std::string& device, const std::string& type, const DeviceFacts& facts) {
    if (IsNetworkFileSystem(type))
        return DriveKind::Network;
    if (type == "iso9660" || type == "udf")
        return DriveKind::CdRom;
    if (device.starts_with("/dev/ram") || device.starts_with("/dev/zram"))
        return DriveKind::RamDisk;
    if (device.starts_with("/dev/") && facts.removable && facts.removable(device))
        return DriveKind::Removable;
    return DriveKind::Fixed;
}

// A label is looked up only for /dev nodes and only when a label query is supplied; any other
// device of a non-network kind gets an empty volume.
std::string VolumeOf(DriveKind kind, const std::string& device, const DeviceFacts& facts) {
    switch (kind) {
    case DriveKind::Network: return device; // "server:/export", "//server/share"
    case DriveKind::Removable: return {};
    default: return device.starts_with("/dev/") && facts.label ? facts.label(device) : std::string();
    }
}

// Replaces each `marker` followed by exactly `digits` digits in `base` with
// the byte they give; anything else is kept as it stands. The mount table
// writes a blank as "\040" (octal), udev's link names as "\x20" (hex).
std::string DecodeEscapes(std::string_view text, std::string_view marker, std::size_t digits, int base) {
    // c | 0x20 folds ASCII capitals to lower case; letters count from 10, and any character whose
    // value is not below base gives −1, so '8' and '9' fail in base 8.
    const auto digitValue = [base](char c) {
        const int lower = c | 0x20;
        const int value = c >= '0' && c <= '9' ? c - '0' : lower >= 'a' && lower <= 'z' ? lower - 'a' + 10 : base;
        return value < base ? value : -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // The marker must be followed by a full set of digits within the text; "\09x" fails at '9'
        // and is copied unchanged.
        if (text.substr(i).starts_with(marker) && i + marker.size() + digits <= text.size()) {
            int value = 0;
            std::size_t k = 0;
            for (; k < digits && digitValue(text[i + marker.size() + k]) >= 0; ++k)
                value = value * base + digitValue(text[i + marker.size() + k]);
            if (k == digits) {
                out += static_cast<char>(value);
                i += marker.size() + digits;
                continue;
            }
        }
        // On a failed match one character is copied and the scan moves on, so a failed marker is
        // copied character by character.
        out += text[i++];
    }
    return out;
}

// Mount-table fields use a backslash and exactly three octal digits.
std::string UnescapeMountField(std::string_view field) { return DecodeEscapes(field, "\\", 3, 8); }

// The first `count` blank-separated fields of a line.
std::vector<std::string_view> Fields(std::string_view line, std::size_t count) {
    // Stops early on a line with fewer fields; a blank line gives an empty vector.
    std::vector<std::string_view> fields;
    while (fields.size() < count) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos)
            break;
        // min turns npos into the line's end when the last field runs to the end of the line.
        const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
        fields.push_back(line.substr(start, end - start));
        // end is relative to the current line, so removing it leaves the text after the field just
        // taken.
        line.remove_prefix(end);
    }
    return fields;
}

// The whole of a small kernel-made file such as /proc/self/mounts; empty
// when it cannot be read. Plain read(2) rather than a stream, so that start-up
// does not pay for setting up the C++ locale.
std::string WholeFile(const char* path) {
    // Reads until read returns 0, since kernel files can arrive in several chunks; EINTR retries,
    // and any other error keeps what was read so far.
    std::string text;
    const int descriptor = ::open(path, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return text;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(descriptor);
    return text;
}

// File-system labels from the links in `directory`, keyed by the device
// node each one points to.
std::map<std::filesystem::path, std::string> VolumeLabels(const char* directory) {
    // An unreadable directory gives an empty map; a link whose target cannot be resolved is
    // skipped, and a second link to the same device keeps the first label inserted.
    std::map<std::filesystem::path, std::string> labels;
    std::error_code error;
    std::filesystem::directory_iterator entry(directory, error), end;
    for (; !error && entry != end; entry.increment(error)) {
        std::error_code linkError;
        const auto device = std::filesystem::canonical(entry->path(), linkError);
        if (!linkError)
            labels.emplace(device, DecodeEscapes(entry->path().filename().string(), "\\x", 2, 16));
    }
    return labels;
}

// A disk says in /sys whether its medium can be removed; a partition's disk
// is the directory above the partition's own.
bool IsRemovableDevice(const std::string& device) {
    // Returns false at any failure to resolve or read. Example: /dev/sda1 resolves under
    // /sys/class/block to a directory inside sda's, so sda1/removable is tried first and
    // sda/removable next.
    std::error_code error;
    const auto node = std::filesystem::canonical(device, error);
    if (error)
        return false;
    const auto block = std::filesystem::canonical(std::filesystem::path("/sys/class/block") / node.filename(), error);
    if (error)
        return false;
    for (const auto& directory : {block, block.parent_path()}) {
        const std::string flag = WholeFile((directory / "removable").c_str());
        if (!flag.empty())
            return flag[0] == '1';
    }
    return false;
}

} // namespace

DeviceFacts SystemDeviceFacts(const char* labelDirectory) {
    // The map is built once and held through a shared_ptr, so every copy of the returned facts
    // shares it.
    auto labels = std::make_shared<const std::map<std::filesystem::path, std::string>>(VolumeLabels(labelDirectory));
    return {[labels](const std::string& device) {
                std::error_code error;
                // Canonicalising first lets a device named through a link match the node the label
                // links resolve to; an error or a miss gives "".
                const auto found = labels->find(std::filesystem::canonical(device, error));
                return error || found == labels->end() ? std::string() : found->second;
            },
            IsRemovableDevice};
}

// Reads the mount table and the label links afresh on every call.
std::vector<Drive> MountedDrives() { return DrivesFromMountTable(WholeFile("/proc/self/mounts"), SystemDeviceFacts()); }

std::vector<Drive> DrivesFromMountTable(std::string_view table, const DeviceFacts& facts) {
    std::vector<Drive> drives;
    std::set<std::string> seen;
    for (std::size_t start = 0; start < table.size();) {
        // min covers a last line without a newline; start then moves past the table's end and the
        // loop ends.
        const std::size_t end = std::min(table.find('\n', start), table.size());
        const auto fields = Fields(table.substr(start, end - start), 3);
        start = end + 1;
        if (fields.size() < 3)
            continue;
        const std::string device = UnescapeMountField(fields[0]), mountPoint = UnescapeMountField(fields[1]),
                          type(fields[2]);
        // Pseudo types are rejected before insert, so a pseudo mount does not claim its point and
        // a later real mount there still appears; otherwise the first entry for a mount point
        // wins.
        if (IsPseudoFileSystem(type) || !seen.insert(mountPoint).second)
            continue;
        const DriveKind kind = KindOf(device, type, facts);
        drives.push_back({mountPoint, VolumeOf(kind, device, facts), kind});
    }
    // Guarantees a "/" entry, as Fixed without a volume, even for an empty table or one whose "/"
    // is a pseudo file system.
    if (!seen.contains("/"))
        drives.push_back({"/", "", DriveKind::Fixed});
    std::sort(drives.begin(), drives.end(), [](const Drive& a, const Drive& b) {
        // "/" sorts before every other root; the rest follow byte order, e.g. "/home",
        // "/media/usb", "/mnt".
        if (a.root == "/" || b.root == "/")
            return a.root == "/" && b.root != "/";
        return a.root < b.root;
    });
    return drives;
}

std::string DriveCaption(const Drive& drive) {
    if (drive.volume.empty())
        return drive.root;
    // "/media/d" labelled DATA gives "/media/d [DATA]"; a network drive at "/mnt/nas" from
    // "server:/export" gives "/mnt/nas server:/export".
    return drive.root + (drive.kind == DriveKind::Network ? " " + drive.volume : " [" + drive.volume + "]");
}

std::size_t DriveOf(const std::vector<Drive>& drives, const std::string& path) {
    std::size_t best = 0, bestLength = 0;
    for (std::size_t i = 0; i < drives.size(); ++i) {
        const std::string& root = drives[i].root;
        // The prefix must end at a separator, so "/media/usb" does not own "/media/usb2"; "/" owns
        // every path.
        const bool contains = root == "/" || path == root || path.starts_with(root + "/");
        // With ">=", a later root of equal length wins; with no match, or no drives, the result is
        // 0.
        if (contains && root.size() >= bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}

} // namespace quorvel::browser

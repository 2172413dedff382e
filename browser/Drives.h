// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The drive selector's view of the mounted file systems: each mounted root
// stands for a drive.
namespace quorvel::browser {

// The kinds of drive the selector tells apart, each with its own picture.
enum class DriveKind { Removable, Fixed, Network, CdRom, RamDisk };

// A mounted file-system root the drive selector offers.
struct Drive {
    std::string root; // mount point, "/" first
    // The file-system label of a fixed, CD-ROM or RAM disk, the share's name
    // of a network drive; empty for a removable drive or one without a label.
    std::string volume;
    DriveKind kind = DriveKind::Fixed;
};

// What the mount table does not tell about a device node.
struct DeviceFacts {
    std::function<std::string(const std::string& device)> label; // "" when it has none
    std::function<bool(const std::string& device)> removable;
};

// The system's own: labels from the links in `labelDirectory`, named by
// udev after the labels, removability from /sys.
DeviceFacts SystemDeviceFacts(const char* labelDirectory = "/dev/disk/by-label");

// Real (non-pseudo) file systems, "/" first, then by mount point.
std::vector<Drive> MountedDrives();

// The same from the text of a mount table in the /proc/self/mounts format.
std::vector<Drive> DrivesFromMountTable(std::string_view table, const DeviceFacts& facts);

// The entry's text: the root, then " [label]" or " share" where there is
// one. The selector shows it in lower case.
std::string DriveCaption(const Drive& drive);

// The drive whose root is the longest prefix of `path`.
std::size_t DriveOf(const std::vector<Drive>& drives, const std::string& path);

} // namespace quorvel::browser

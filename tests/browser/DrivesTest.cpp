// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/Drives.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace quorvel::browser {
namespace {

// /dev/sdc is a USB stick; /dev/sda1 and /dev/sr0 have labels.
DeviceFacts FakeFacts() {
    // The label lookup knows only /dev/sda1 and /dev/sr0, and every other device gets an empty
    // label. Any device whose name begins with /dev/sdc counts as removable, so /dev/sdc1 is
    // removable too.
    return {[](const std::string& device) -> std::string {
                if (device == "/dev/sda1")
                    return "System";
                if (device == "/dev/sr0")
                    return "Install CD";
                return "";
            },
            [](const std::string& device) { return device.starts_with("/dev/sdc"); }};
}

// One mount-table text and the drive roots it must yield, in order. The name also names the test
// instance, through PrintTo and the name generator below.
struct MountTableCase {
    const char* name;
    const char* table;
    std::vector<std::string> roots;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const MountTableCase& test, std::ostream* out) { *out << test.name; }

class MountTable : public testing::TestWithParam<MountTableCase> {};

TEST_P(MountTable, OffersRealFileSystemsRootFirst) {
    // Roots are collected in the order DrivesFromMountTable returns them. Comparing the whole
    // vector checks leaving-out, ordering and duplicates at once.
    std::vector<std::string> roots;
    for (const Drive& drive : DrivesFromMountTable(GetParam().table, FakeFacts()))
        roots.push_back(drive.root);
    EXPECT_EQ(roots, GetParam().roots);
}

// The rows pin these rules. proc, sysfs and tmpfs are dropped, but overlay is kept. "/" always
// comes first, even when the table lacks it or is empty. The rest are sorted by mount point after
// decoding, so "/back\slash" sorts before "/media/My Disk". A root mounted twice is offered once.
// Escapes without three octal digits stay as written. Lines with fewer fields than a full entry
// are skipped, and a tab separates fields like a blank.
INSTANTIATE_TEST_SUITE_P(
    Drives, MountTable,
    testing::Values(MountTableCase{"PseudoFileSystemsLeftOut",
                                   "proc /proc proc rw 0 0\nsysfs /sys sysfs rw 0 0\n/dev/sda1 / ext4 rw 0 0\n"
                                   "tmpfs /run tmpfs rw 0 0\n/dev/sdb1 /data xfs rw 0 0\n",
                                   {"/", "/data"}},
                    MountTableCase{"RootFirstThenByMountPoint",
                                   "/dev/b /srv ext4 rw 0 0\n/dev/c /home ext4 rw 0 0\n"
                                   "overlay / overlay rw 0 0\n",
                                   {"/", "/home", "/srv"}},
                    MountTableCase{"MountedTwiceOfferedOnce",
                                   "/dev/a / ext4 rw 0 0\n/dev/b /m ext4 rw 0 0\n/dev/b /m ext4 ro 0 0",
                                   {"/", "/m"}},
                    MountTableCase{"OctalEscapesDecoded",
                                   "/dev/a /media/My\\040Disk vfat rw 0 0\n/dev/b /back\\134slash ext4 rw 0 0\n",
                                   {"/", "/back\\slash", "/media/My Disk"}},
                    MountTableCase{"BrokenEscapeKeptAsItStands",
                                   "/dev/a /odd\\09x ext4 rw 0 0\n/dev/b /end\\04 ext4 rw 0 0\n",
                                   {"/", "/end\\04", "/odd\\09x"}},
                    MountTableCase{"RootAddedWhenNotListed", "/dev/a /data ext4 rw 0 0\n", {"/", "/data"}},
                    MountTableCase{
                        "ShortAndBlankLinesSkipped", "\n/dev/a\n  \n/dev/b /x\n/dev/c\t/y\text4 rw 0 0\n", {"/", "/y"}},
                    MountTableCase{"EmptyTable", "", {"/"}}),
    [](const testing::TestParamInfo<MountTableCase>& test) { return test.param.name; });

// One mount line holding /mnt/x, with the kind and caption that drive must get.
struct KindCase {
    const char* name;
    const char* mountLine;
    DriveKind kind;
    std::string caption;
};

void PrintTo(const KindCase& test, std::ostream* out) { *out << test.name; }

class DriveKinds : public testing::TestWithParam<KindCase> {};

// Each kind has its own picture; fixed, CD-ROM and RAM disks show their
// label, network drives their share, removable drives nothing more.
TEST_P(DriveKinds, KindAndCaption) {
    // The result also holds the "/" root added for every table, so the drive is looked up by its
    // root rather than taken by position.
    const auto drives = DrivesFromMountTable(GetParam().mountLine, FakeFacts());
    const Drive& drive = drives[DriveOf(drives, "/mnt/x")];
    // ASSERT stops here, so kind and caption are never checked against the wrong drive.
    ASSERT_EQ(drive.root, "/mnt/x");
    EXPECT_EQ(drive.kind, GetParam().kind);
    EXPECT_EQ(DriveCaption(drive), GetParam().caption);
}

// A caption is the root followed by the label in brackets when there is one. A network drive's
// caption is the root, a blank, then its decoded device text, e.g. "//nas/Team\040Data" shows as
// "//nas/Team Data".
INSTANTIATE_TEST_SUITE_P(
    Drives, DriveKinds,
    testing::Values(KindCase{"FixedWithLabel", "/dev/sda1 /mnt/x ext4 rw 0 0", DriveKind::Fixed, "/mnt/x [System]"},
                    KindCase{"FixedWithoutLabel", "/dev/sdb1 /mnt/x ext4 rw 0 0", DriveKind::Fixed, "/mnt/x"},
                    KindCase{"RemovableShowsNoLabel", "/dev/sdc1 /mnt/x vfat rw 0 0", DriveKind::Removable, "/mnt/x"},
                    KindCase{"CdRomWithLabel", "/dev/sr0 /mnt/x iso9660 ro 0 0", DriveKind::CdRom,
                             "/mnt/x [Install CD]"},
                    KindCase{"NetworkShowsShare", "fileserver:/export/Projects /mnt/x nfs4 rw 0 0", DriveKind::Network,
                             "/mnt/x fileserver:/export/Projects"},
                    KindCase{"SambaShareWithBlank", "//nas/Team\\040Data /mnt/x cifs rw 0 0", DriveKind::Network,
                             "/mnt/x //nas/Team Data"},
                    KindCase{"RamDisk", "/dev/zram1 /mnt/x ext2 rw 0 0", DriveKind::RamDisk, "/mnt/x"},
                    KindCase{"OverlayIsFixed", "overlay /mnt/x overlay rw 0 0", DriveKind::Fixed, "/mnt/x"}),
    [](const testing::TestParamInfo<KindCase>& test) { return test.param.name; });

// udev names the label links with "\x20" for a blank and "\x2f" for a slash.
TEST(SystemDeviceFacts, LabelsAreReadFromTheLinkNames) {
    // The files are written by relative name while the links point at directory.path(), so this
    // test takes the temporary directory to be the current one.
    test::TempDirectory directory;
    std::filesystem::create_directory("by-label");
    test::WriteFile("disk1", "");
    test::WriteFile("disk2", "");
    // The link name holds a literal backslash-x20 sequence, which the label reader must turn into
    // a blank.
    std::filesystem::create_symlink(directory.path() / "disk1", "by-label/My\\x20Disk");
    // "\x2f" becomes a slash, while "\xZZ" has no two hex digits and must stay as it stands.
    std::filesystem::create_symlink(directory.path() / "disk2", "by-label/A\\x2fB\\xZZ");
    const DeviceFacts facts = SystemDeviceFacts("by-label");
    // A label is found by the device path the link points at, not by the link's own name.
    EXPECT_EQ(facts.label((directory.path() / "disk1").string()), "My Disk");
    EXPECT_EQ(facts.label((directory.path() / "disk2").string()), "A/B\\xZZ");
    // No link points at the by-label directory itself, so its label is empty.
    EXPECT_EQ(facts.label((directory.path() / "by-label").string()), "");
    // disk1 is a plain file here, and the system facts report it as not removable.
    EXPECT_FALSE(facts.removable((directory.path() / "disk1").string()));
}

} // namespace
} // namespace quorvel::browser

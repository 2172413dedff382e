/*
 * Checks how DrivesFromMountTable turns mount-table text into the roots it offers. Each case pairs
 * a table with the expected roots, in order. Roots reduces the returned drives to their root
 * strings, and one parameterised test compares the two lists. The cases cover pseudo file systems,
 * root-first ordering, duplicates, octal escapes, malformed escapes, a missing root, short or
 * blank lines, and empty input.
 */
#include "FileSystem.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace quorvel::ui::fs {
namespace {

// Keeps the order DrivesFromMountTable returns, so a case's expected list also checks the sorting.
std::vector<std::string> Roots(std::string_view table) {
    std::vector<std::string> roots;
    for (const Drive& drive : DrivesFromMountTable(table))
        roots.push_back(drive.root);
    return roots;
}

struct MountTableCase {
    const char* name;
    const char* table;
    std::vector<std::string> roots;
};

// gtest calls this overload to print a failing parameter, so a failure shows only the case name
// and not the multi-line table.
void PrintTo(const MountTableCase& test, std::ostream* out) { *out << test.name; }

class MountTable : public testing::TestWithParam<MountTableCase> {};

TEST_P(MountTable, OffersRealFileSystemsRootFirst) { EXPECT_EQ(Roots(GetParam().table), GetParam().roots); }

// The lambda at the end names each instance after its case, so case names must be unique
// identifiers. Two cases end without a newline, so a last line without one must still parse. The
// tab-separated line is accepted while "/dev/b /x" is skipped.
INSTANTIATE_TEST_SUITE_P(
    Drives, MountTable,
    testing::Values(
        MountTableCase{"PseudoFileSystemsLeftOut",
                       "proc /proc proc rw 0 0\nsysfs /sys sysfs rw 0 0\n/dev/sda1 / ext4 rw 0 0\n"
                       "tmpfs /run tmpfs rw 0 0\n/dev/sdb1 /data xfs rw 0 0\n",
                       {"/", "/data"}},
        MountTableCase{"RootFirstThenByMountPoint", "/dev/b /srv ext4 rw 0 0\n/dev/c /home ext4 rw 0 0\n"
                                                    "overlay / overlay rw 0 0\n",
                       {"/", "/home", "/srv"}},
        MountTableCase{"MountedTwiceOfferedOnce", "/dev/a / ext4 rw 0 0\n/dev/b /m ext4 rw 0 0\n/dev/b /m ext4 ro 0 0",
                       {"/", "/m"}},
        MountTableCase{"OctalEscapesDecoded", "/dev/a /media/My\\040Disk vfat rw 0 0\n/dev/b /back\\134slash ext4 rw 0 0\n",
                       {"/", "/back\\slash", "/media/My Disk"}},
        MountTableCase{"BrokenEscapeKeptAsItStands", "/dev/a /odd\\09x ext4 rw 0 0\n/dev/b /end\\04 ext4 rw 0 0\n",
                       {"/", "/end\\04", "/odd\\09x"}},
        MountTableCase{"RootAddedWhenNotListed", "/dev/a /data ext4 rw 0 0\n", {"/", "/data"}},
        MountTableCase{"ShortAndBlankLinesSkipped", "\n/dev/a\n  \n/dev/b /x\n/dev/c\t/y\text4 rw 0 0\n",
                       {"/", "/y"}},
        MountTableCase{"EmptyTable", "", {"/"}}),
    [](const testing::TestParamInfo<MountTableCase>& test) { return test.param.name; });

} // namespace
} // namespace quorvel::ui::fs

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/FileSystem.h"
#include "report/SystemError.h"
#include "tests/support/ByteNames.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

namespace quorvel::browser {
namespace {

// Names that are not UTF-8 are entered, listed and written into as bytes.
TEST(FileSystem, NamesStayBytesFromListingToEntering) {
    // The starting directory is kept so each round can return to it and join the next name onto
    // the same parent.
    test::TempDirectory directory;
    const std::string parent = CurrentDirectory();
    for (const std::string& name : test::ByteNames)
        std::filesystem::create_directory(name);
    // The listing is read once, before any folder is entered or written into.
    const std::vector<std::string> listed = Subdirectories(parent);
    for (const std::string& name : test::ByteNames) {
        SCOPED_TRACE(name);
        EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end());
        const std::string path = JoinPath(parent, name);
        ChangeDirectory(path);
        // The current directory must come back byte for byte as the joined path, with no
        // conversion of the non-UTF-8 bytes.
        EXPECT_EQ(CurrentDirectory(), path);
        test::WriteFile(name + ".txt", "x"); // a file named like its folder
        // The folder was empty until now, so its listing must hold exactly that one file.
        EXPECT_EQ(RegularFiles(path), std::vector<std::string>{name + ".txt"});
        ChangeDirectory(parent);
    }
}

TEST(FileSystem, ADirectoryThatCannotBeReadSaysWhy) {
    test::TempDirectory directory;
    // refuse is passed to Subdirectories as the directory opener. It fails the way a refused open
    // does, setting errno and returning null.
    const auto refuse = [](const char*) -> DIR* {
        errno = EACCES;
        return nullptr;
    };
    try {
        Subdirectories(CurrentDirectory(), refuse);
        // Reached only when Subdirectories returns instead of throwing.
        FAIL() << "no error";
    } catch (const SystemError& error) {
        EXPECT_EQ(error.errorNumber(), EACCES);
        // The message joins the system's text for errno, its number and the path that could not be
        // read.
        EXPECT_EQ(std::string(error.what()), "Permission denied (I/O error 13): " + CurrentDirectory());
    }
}

} // namespace
} // namespace quorvel::browser

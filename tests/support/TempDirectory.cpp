// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TempDirectory.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quorvel::test {

// previous_ is taken in the initializer list, before the current directory moves to the new one.
TempDirectory::TempDirectory() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the string's own buffer with a unique suffix and creates the
    // directory. On failure it throws before the current directory changes.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    std::filesystem::current_path(path_);
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    // The errors are ignored so the destructor never throws. The old directory is restored before
    // the removal.
    std::filesystem::current_path(previous_, ignored);
    // Restores the owner's rights on the directory so remove_all can delete what is in it.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that is missing or cannot be read gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// QUORVEL_TEST_DATA names the folder of reference files and must be defined when this is built.
std::string DefaultReport() { return ReadFile(std::filesystem::path(QUORVEL_TEST_DATA) / "default_report.txt"); }

} // namespace quorvel::test

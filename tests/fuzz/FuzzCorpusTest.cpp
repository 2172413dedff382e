// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every file of the fuzz corpora, the seeds and each finding kept there,
// runs through the fuzz checks as an ordinary test.
#include "tests/fuzz/FuzzChecks.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace quorvel::fuzz {
namespace {

using Check = std::function<std::string(const std::uint8_t*, std::size_t)>;

void ReplayCorpus(const std::string& name, const Check& check) {
    const auto directory = std::filesystem::path(QUORVEL_FUZZ_CORPUS) / name;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        const std::string bytes = test::ReadFile(entry.path());
        EXPECT_EQ(check(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "")
            << entry.path().filename();
        ++files;
    }
    EXPECT_GT(files, 0) << "empty corpus " << directory;
}

TEST(FuzzCorpus, NumberReader) { ReplayCorpus("number_reader", CheckNumberReader); }
TEST(FuzzCorpus, FormatFixed) { ReplayCorpus("format_fixed", CheckFormatFixed); }
TEST(FuzzCorpus, CliRun) {
    test::TempDirectory directory;
    ReplayCorpus("cli_run", CheckCliRun);
}

} // namespace
} // namespace quorvel::fuzz

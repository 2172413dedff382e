// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliRun.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace quorvel::cli {
namespace {

struct CliCase {
    std::vector<std::string_view> arguments;
    int status;
    std::string stderrText; // exact, or a prefix for usage errors
    bool reportWritten;
};

void PrintTo(const CliCase& c, std::ostream* os) {
    for (auto a : c.arguments)
        *os << a << ' ';
}

class CliStatus : public ::testing::TestWithParam<CliCase> {
protected:
    test::TempDirectory directory;
};

TEST_P(CliStatus, ExitStatusMessageAndReport) {
    const CliCase& c = GetParam();
    std::ostringstream out, err;
    EXPECT_EQ(RunCli(c.arguments, {}, out, err), c.status);
    if (c.status == ExitUsage)
        EXPECT_TRUE(err.str().starts_with(c.stderrText)) << err.str();
    else
        EXPECT_EQ(err.str(), c.stderrText);
    EXPECT_EQ(std::filesystem::exists("result.txt"), c.reportWritten);
}

const std::string Input = "Input data is not proper, change and try again!\n";
const std::string Open = "File can not open!\n";

INSTANTIATE_TEST_SUITE_P(
    Table, CliStatus,
    ::testing::Values(
        CliCase{{}, ExitSuccess, "", true},
        CliCase{{"--diameter", "6.5", "--ld=29.0", "--rate", "60.9"}, ExitSuccess, "", true},
        CliCase{{"--rpm", "-5"}, ExitSuccess, "", true}, // a value may start with "-"
        CliCase{{"--depth="}, ExitInputNotProper, Input, false},
        CliCase{{"--power", "1,5"}, ExitInputNotProper, Input, false},
        CliCase{{"--n", "x"}, ExitInputNotProper, Input, false},
        CliCase{{"--decimal-separator=,"}, ExitSuccess, "", true}, // defaults follow the separator
        CliCase{{"--decimal-separator=,", "--diameter=6.5"}, ExitInputNotProper, Input, false},
        CliCase{{"--diameter=0"}, ExitFloatingPointError, "Floating point division by zero.\n", true},
        CliCase{{"--diameter", "15"}, ExitFloatingPointError, "Invalid floating point operation.\n", true},
        CliCase{{"--new-diameter=1e308", "--diameter=.5"}, ExitFloatingPointError, "Floating point overflow.\n", true},
        CliCase{{"-o", ""}, ExitCannotOpen, Open, false},
        CliCase{{"--report=missing/r.txt"}, ExitCannotOpen, Open, false},
        CliCase{{"--report", "/dev/full"}, ExitIoError, "I/O error 28: No space left on device.\n", false},
        CliCase{{"--bogus=1"}, ExitUsage, "quorvel-cli: unknown option '--bogus=1'", false},
        CliCase{{"--diameter"}, ExitUsage, "quorvel-cli: option '--diameter' needs a value", false},
        CliCase{{"stray"}, ExitUsage, "quorvel-cli: unexpected argument 'stray'", false},
        CliCase{{"--decimal-separator=5"}, ExitUsage, "quorvel-cli: the decimal separator", false},
        CliCase{{"--decimal-separator=ab"}, ExitUsage, "quorvel-cli: the decimal separator", false}));

TEST(Cli, HelpGoesToStandardOutput) {
    std::ostringstream out, err;
    const std::vector<std::string_view> arguments{"--help"};
    EXPECT_EQ(RunCli(arguments, {}, out, err), ExitSuccess);
    EXPECT_TRUE(out.str().starts_with("Usage: quorvel-cli"));
    EXPECT_TRUE(err.str().empty());
}

TEST(Cli, ReportNameOptionPlacesTheReport) {
    test::TempDirectory directory;
    std::ostringstream out, err;
    const std::vector<std::string_view> arguments{"-o", "a.txt", "--report=b.txt"};
    EXPECT_EQ(RunCli(arguments, {}, out, err), ExitSuccess);
    EXPECT_FALSE(std::filesystem::exists("a.txt")); // the last one given counts
    EXPECT_EQ(test::ReadFile("b.txt"), test::DefaultReport());
}

} // namespace
} // namespace quorvel::cli

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliRun.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quorvel::cli {
namespace {

struct CliCase {
    std::vector<std::string_view> arguments;
    int status;
    // Usage errors go on with a hint line, so for them only this prefix is compared.
    std::string stderrText; // exact, or a prefix for usage errors
    // Whether result.txt, the default report name, exists after the run.
    bool reportWritten;
};

// Google Test prints a parameter with this, so a failing case shows up as its arguments.
void PrintTo(const CliCase& c, std::ostream* os) {
    for (auto a : c.arguments)
        *os << a << ' ';
}

class CliStatus : public ::testing::TestWithParam<CliCase> {
protected:
    // Google Test builds a new fixture for each parameter, so each case gets its own directory.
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
    // Cases with a floating-point error still expect the report to have been written.
    EXPECT_EQ(std::filesystem::exists("result.txt"), c.reportWritten);
}

const std::string Input = "Input data is not proper, change and try again!\n";

// The line after the input message that names the option, its text and the separator.
std::string Named(const std::string& option, const std::string& text, char separator) {
    // For example, Named("--n", "x", '.') gives the line that the analysis tests also expect for
    // "--n=x".
    return "quorvel-cli: " + option + ": \"" + text + "\" is not a number (decimal separator \"" + separator + "\")\n";
}
const std::string Open = "File can not open!\n";

// "--rpm -5" shows that a value may start with '-'. "--rate=a --rpm=b" names --rpm, so the order
// of the checks is not the command-line order. /dev/full fails with errno 28, whose message is
// part of the text. A separator that is a digit or longer than one character is a usage error.
INSTANTIATE_TEST_SUITE_P(
    Table, CliStatus,
    ::testing::Values(
        CliCase{{}, ExitSuccess, "", true},
        CliCase{{"--diameter", "6.5", "--ld=29.0", "--rate", "60.9"}, ExitSuccess, "", true},
        CliCase{{"--rpm", "-5"}, ExitSuccess, "", true}, // a value may start with "-"
        CliCase{{"--depth="}, ExitInputNotProper, Input + Named("--depth", "", '.'), false},
        CliCase{{"--power", "1,5"}, ExitInputNotProper, Input + Named("--power", "1,5", '.'), false},
        CliCase{{"--n", "x"}, ExitInputNotProper, Input + Named("--n", "x", '.'), false},
        CliCase{{"--decimal-separator=,"}, ExitSuccess, "", true}, // defaults follow the separator
        CliCase{{"--decimal-separator=,", "--diameter=6.5"},
                ExitInputNotProper,
                Input + Named("--diameter", "6.5", ','),
                false},
        // The first text that is not a number is named, not a later one.
        CliCase{{"--rate=a", "--rpm=b"}, ExitInputNotProper, Input + Named("--rpm", "b", '.'), false},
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
    // Help goes only to standard output, and standard error stays empty.
    EXPECT_TRUE(out.str().starts_with("Usage: quorvel-cli"));
    EXPECT_TRUE(err.str().empty());
}

// A path the window's 255-byte cut would shorten names another file: it is
// refused, and no file is touched.
TEST(Cli, ReportNameLongerThan255BytesIsRefused) {
    test::TempDirectory directory;
    std::filesystem::create_directory("x");
    // "x/" plus 253 bytes is exactly 255 bytes, the name the cut would produce.
    const std::string precious = "x/" + std::string(253, 'g');
    test::WriteFile(precious, "precious");
    // This makes 262 bytes, and its first 255 bytes are precious. Cutting it would overwrite that
    // file.
    const std::string longer = precious + "_v2.txt";
    std::ostringstream out, err;
    const std::vector<std::string_view> arguments{"-o", longer};
    EXPECT_EQ(RunCli(arguments, {}, out, err), ExitUsage);
    EXPECT_EQ(err.str(), "quorvel-cli: report file name is longer than 255 bytes\nTry 'quorvel-cli --help'.\n");
    EXPECT_EQ(test::ReadFile(precious), "precious");
    std::error_code tooLong;
    // The error_code overload does not throw. Its last part is 260 bytes long, which the file
    // system may reject outright.
    EXPECT_FALSE(std::filesystem::exists(longer, tooLong));
    // 255 bytes are still a name.
    const std::string exactly255 = std::string(255, 'n');
    const std::vector<std::string_view> fits{"--report", exactly255};
    EXPECT_EQ(RunCli(fits, {}, out, err), ExitSuccess);
    EXPECT_TRUE(std::filesystem::exists(exactly255));
    const std::vector<std::string_view> help{"--help"};
    EXPECT_EQ(RunCli(help, {}, out, err), ExitSuccess);
    // The help text states the same limit.
    EXPECT_NE(out.str().find("report file, at most 255 bytes"), std::string::npos);
}

// A FIFO would take the seven sections by whichever reader has it open:
// it is refused as a report, with or without a reader, and nothing blocks.
TEST(Cli, FifoAsTheReportIsRefused) {
    test::TempDirectory directory;
    // The FIFO is created with an ordinary mode so that a reader can open it.
    ASSERT_EQ(::mkfifo("pipe", 0644), 0);
    const std::vector<std::string_view> arguments{"-o", "pipe"};
    for (bool reader : {false, true}) {
        // Opening for reading with O_NONBLOCK returns at once even with no writer, so setting up
        // the reader does not hang the test.
        const int readEnd = reader ? ::open("pipe", O_RDONLY | O_NONBLOCK) : -1;
        std::ostringstream out, err;
        // Both with and without a reader, the report is refused before anything is written.
        EXPECT_EQ(RunCli(arguments, {}, out, err), ExitCannotOpen) << "reader " << reader;
        EXPECT_EQ(err.str(), Open);
        if (readEnd >= 0) {
            char byte = 0;
            // With no writer left, read returns 0 or -1, so any positive count would mean bytes
            // reached the pipe.
            EXPECT_LE(::read(readEnd, &byte, 1), 0); // nothing arrived
            ::close(readEnd);
        }
    }
    // A character device still takes the report.
    const std::vector<std::string_view> toNull{"-o", "/dev/null"};
    std::ostringstream out, err;
    // /dev/null is accepted as the report, so the refusal is aimed at FIFOs and not at special
    // files in general.
    EXPECT_EQ(RunCli(toNull, {}, out, err), ExitSuccess);
}

TEST(Cli, HelpAndVersionThatCannotBeWrittenAreStatus74) {
    for (std::string_view option : {"--help", "--version"}) {
        std::ostream broken(nullptr);
        std::ostringstream err;
        const std::vector<std::string_view> arguments{option};
        // Help and version fail the same way as a sweep whose output cannot be written.
        EXPECT_EQ(RunCli(arguments, {}, broken, err), ExitIoError) << option;
        EXPECT_EQ(err.str(), "quorvel-cli: the output could not be written\n");
    }
}

TEST(Cli, ReportNameOptionPlacesTheReport) {
    test::TempDirectory directory;
    std::ostringstream out, err;
    const std::vector<std::string_view> arguments{"-o", "a.txt", "--report=b.txt"};
    EXPECT_EQ(RunCli(arguments, {}, out, err), ExitSuccess);
    // When both -o and --report are given, only the last one is used, and b.txt holds the full
    // default report.
    EXPECT_FALSE(std::filesystem::exists("a.txt")); // the last one given counts
    EXPECT_EQ(test::ReadFile("b.txt"), test::DefaultReport());
}

} // namespace
} // namespace quorvel::cli

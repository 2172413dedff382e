// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportWriter.h"
#include "calc/ComputeRule.h"
#include "report/SystemError.h"
#include "tests/support/DefaultCase.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>
#include <vector>

namespace quorvel {
namespace {

using test::ReadFile;
using test::TempDirectory;

using test::DefaultCase;

// Writes the input section and all six rule sections.
void WriteWholeReport(ScaleUpCase c, const ReportSettings& settings) {
    // The input section goes first because it is the write that creates or replaces the file; each
    // rule section only opens an existing file and adds to it. The case is taken by value, so the
    // caller's case never changes. A failed ASSERT returns from this helper only, and the calling
    // test then goes on to its own checks of the file.
    ASSERT_EQ(WriteInputSection(c, settings), SectionWrite::Written);
    ASSERT_TRUE(c.WriteOk);
    for (ScaleUpRule rule : AllScaleUpRules) {
        // The rule section prints what the case holds, so each rule's figures are computed into c
        // just before that rule's section is written.
        ComputeRule(c, rule);
        ASSERT_EQ(WriteRuleSection(c, rule, settings), SectionWrite::Written);
        ASSERT_TRUE(c.WriteOk);
    }
}

// Splits only at CR LF pairs, so a lone LF stays inside a line. For "a\r\nb\r\n" the lines are "a"
// and "b", and start ends at 6, the size.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    // Every report must end with CR LF. Bytes after the last pair fail the test and are not
    // returned as a line.
    EXPECT_EQ(start, bytes.size()) << "text after the last CR LF";
    return lines;
}

// Each test gets a new temporary current directory, so "result.txt" is a fresh relative name. The
// settings hold the file name and the decimal separator.
class ReportWriter : public ::testing::Test {
protected:
    TempDirectory directory;
    ReportSettings settings{"result.txt", '.'};
};

TEST_F(ReportWriter, DefaultInputsGiveTheExpectedFile) {
    WriteWholeReport(DefaultCase(), settings);
    const std::string report = ReadFile("result.txt");
    // The size and the line count are checked as well as the whole bytes, so a mismatch is easier
    // to place.
    EXPECT_EQ(report.size(), 3710u);
    EXPECT_EQ(report, test::DefaultReport());
    const auto lines = Lines(report);
    ASSERT_EQ(lines.size(), 83u);
    EXPECT_EQ(lines[2], "    Screw Diameter (cm)                         =  6.50");
    // The two "1.0" columns are fixed text. The others are formatted numbers, which is why only
    // they change with a comma separator (see the comma test below).
    EXPECT_EQ(lines[20], "    Scale-up factor    1.0      1.0     0.500   -1.000   1.500   1.500");
    EXPECT_EQ(lines[36], "    Power Law Parameter <n>  (-)                =  0.700");
}

TEST_F(ReportWriter, ExistingLd24ShowsInEveryLdLineAndInLutterbeck) {
    ScaleUpCase c = DefaultCase();
    c.LdOrig = 24;
    WriteWholeReport(c, settings);
    const auto lines = Lines(ReadFile("result.txt"));
    ASSERT_EQ(lines.size(), 83u);
    // L/D is printed with two decimals: 24 becomes "24.00".
    EXPECT_EQ(lines[3], "    L/D (-)                                     =  24.00");
    // These are the L/D lines of the first five rule sections. Each repeats the input L/D
    // unchanged.
    for (int ldLine : {13, 25, 38, 50, 62})
        EXPECT_EQ(lines[static_cast<std::size_t>(ldLine)], lines[3]);
    const std::vector<std::string> lutterbeck(lines.begin() + 70, lines.end());
    EXPECT_EQ(lutterbeck[5], "    L/D (-)                                     =  29.00");
    EXPECT_EQ(lutterbeck[6], "    Channel Depth of Meter. Zone (cm)           =  0.70");
    EXPECT_EQ(lutterbeck[7], "    R.P.M. (rpm)                                =  23.7");
    EXPECT_EQ(lutterbeck[8], "    Output (kg/hr)                              =  223.3");
    EXPECT_EQ(lutterbeck[9], "    Power (kW)                                  =  73.3");
    EXPECT_EQ(lutterbeck[12], "    Scale-up factor    1.0      1.0     0.672   -1.119   1.554   1.554");
}

TEST_F(ReportWriter, CommaSeparatorInNumbersButNotInTheFixedFactorText) {
    // The separator is changed before anything is written. Settings are read again on each section
    // write.
    settings.decimalSeparator = ',';
    WriteWholeReport(DefaultCase(), settings);
    const auto lines = Lines(ReadFile("result.txt"));
    EXPECT_EQ(lines[2], "    Screw Diameter (cm)                         =  6,50");
    EXPECT_EQ(lines[20], "    Scale-up factor    1.0      1.0     0,500   -1,000   1,500   1,500");
}

TEST_F(ReportWriter, InputSectionReplacesAnExistingFile) {
    // 10000 bytes is more than the 3710 of a whole report, so any byte left from the old file
    // would show after the new input section.
    test::WriteFile("result.txt", std::string(10000, 'x'));
    ScaleUpCase c = DefaultCase();
    EXPECT_EQ(WriteInputSection(c, settings), SectionWrite::Written);
    EXPECT_TRUE(c.WriteOk);
    const std::string expected = test::DefaultReport();
    std::size_t inputSectionEnd = 0;
    // The input section is the first nine lines. Each find starts where the last CR LF ended, and
    // +2 steps past it, so inputSectionEnd ends just after the ninth CR LF.
    for (int line = 0; line < 9; ++line)
        inputSectionEnd = expected.find("\r\n", inputSectionEnd) + 2;
    EXPECT_EQ(ReadFile("result.txt"), expected.substr(0, inputSectionEnd));
}

TEST_F(ReportWriter, OpenFailuresAreReturnedAndTouchNothing) {
    std::filesystem::create_directory("folder");
    test::WriteFile("locked.txt", "keep");
    ::chmod("locked.txt", 0444);
    // These names cannot be opened for writing: an empty name, a directory, a path whose folder is
    // missing, and a read-only file.
    for (const std::string name : {"", "folder", "missing/result.txt", "locked.txt"}) {
        SCOPED_TRACE("name '" + name + "'");
        settings.fileName = name;
        ScaleUpCase c = DefaultCase();
        // WriteOk is set to true first, so the check below shows that the failed open clears it.
        c.WriteOk = true;
        // Descriptors are counted for each name, so a descriptor kept open shows under that name's
        // trace.
        const int descriptors = test::OpenDescriptorCount();
        EXPECT_EQ(WriteInputSection(c, settings), SectionWrite::NotOpened);
        EXPECT_FALSE(c.WriteOk);
        EXPECT_EQ(test::OpenDescriptorCount(), descriptors);
    }
    EXPECT_EQ(ReadFile("locked.txt"), "keep");
    // A failed open must not create the missing folder on the way.
    EXPECT_FALSE(std::filesystem::exists("missing"));
}

TEST_F(ReportWriter, RuleSectionNeverCreatesTheFile) {
    ScaleUpCase c = DefaultCase();
    // The return value is not needed here. This call only makes the file, which is then removed so
    // the rule section finds it gone.
    WriteInputSection(c, settings);
    std::filesystem::remove("result.txt");
    ComputeRule(c, ScaleUpRule::Conventional);
    EXPECT_EQ(WriteRuleSection(c, ScaleUpRule::Conventional, settings), SectionWrite::NotOpened);
    EXPECT_FALSE(c.WriteOk);
    EXPECT_FALSE(std::filesystem::exists("result.txt"));
}

TEST_F(ReportWriter, WriteFailureRaisesAnIoErrorAndClosesTheFile) {
    // /dev/full opens, but every write to it fails with ENOSPC. The writer has to raise that as a
    // SystemError rather than return a SectionWrite value.
    settings.fileName = "/dev/full";
    ScaleUpCase c = DefaultCase();
    // WriteOk starts false so the test can show that a thrown error leaves it as it was.
    c.WriteOk = false;
    const int descriptors = test::OpenDescriptorCount();
    try {
        WriteInputSection(c, settings);
        FAIL() << "no I/O error";
    } catch (const SystemError& error) {
        EXPECT_EQ(error.errorNumber(), ENOSPC);
        // The text is "I/O error", the errno value, then the system's description.
        EXPECT_STREQ(error.what(), "I/O error 28: No space left on device");
    }
    EXPECT_FALSE(c.WriteOk); // keeps the value it had
    // An equal count shows the file was closed on the way out of the throw.
    EXPECT_EQ(test::OpenDescriptorCount(), descriptors);
}

} // namespace
} // namespace quorvel

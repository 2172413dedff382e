/*
 * Tests RunCalculation through a recording host. They check the order of host events (completion
 * dialog, refresh, message texts) and what happens to the report file in five cases: success,
 * invalid inputs, an input or rule section that cannot open, and floating-point errors. They also
 * cover how the report name is cut and resolved, and how the decimal separator governs reading.
 * Each test uses the fixture's temporary directory, recording host and edit texts built for '.'.
 */
#include "DecimalSeparator.h"
#include "FloatingPointError.h"
#include "RecordingHost.h"
#include "FileCalls.h"
#include "ReportFileName.h"
#include "RunCalculation.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

using test::ReadFile;
using test::RecordingHost;
using Events = std::vector<std::string>;

// The exact entries the host records for its two message boxes: "message: " followed by the shown
// text.
const std::string InputMessage = "message: Input data is not proper, change and try again!";
const std::string FileMessage = "message: File can not open!";

class Run : public ::testing::Test {
protected:
    // SetDecimalSeparator changes state that outlives the fixture, so a test that switches to ','
    // must not leak it into later tests.
    void TearDown() override { SetDecimalSeparator('.'); }
    test::TempDirectory directory;
    RecordingHost host;
    EditTexts texts = InitialEditTexts('.');
};

TEST_F(Run, SuccessWritesTheReportThenShowsTheDialogThenRefreshes) {
    bool reportCompleteWhileDialogOpen = false;
    // The callback runs while the completion dialog is showing, so it proves the report is already
    // complete before the dialog appears.
    host.onCompletion = [&] { reportCompleteWhileDialogOpen = ReadFile("result.txt") == test::DefaultReport(); };
    EXPECT_EQ(RunCalculation(texts, host), RunOutcome::Success);
    EXPECT_EQ(host.events, (Events{"completion", "refresh"}));
    EXPECT_TRUE(reportCompleteWhileDialogOpen);

    // A second run with the same name leaves only the second report.
    texts.Edit2 = "24";
    EXPECT_EQ(RunCalculation(texts, host), RunOutcome::Success);
    EXPECT_NE(ReadFile("result.txt"), test::DefaultReport());
    // Exact byte count of the second report; leftovers from the longer or shorter first report
    // would change it.
    EXPECT_EQ(ReadFile("result.txt").size(), 3710u);
}

TEST_F(Run, InvalidInputsLeaveAnExistingFileUntouched) {
    test::WriteFile("result.txt", "earlier report");
    // The letter O in place of a zero makes the diameter unreadable, so validation fails before
    // the report is opened.
    texts.Edit4 = "6O.5";
    EXPECT_EQ(RunCalculation(texts, host), RunOutcome::InputsNotValid);
    EXPECT_EQ(host.events, Events{InputMessage});
    EXPECT_EQ(ReadFile("result.txt"), "earlier report");
}

TEST_F(Run, InvalidInputsWithABadNameShowOnlyTheInputMessage) {
    // The empty report name would also fail, but only the input message appears, so inputs are
    // checked before the name.
    texts.Edit1 = "";
    texts.Edit9 = "";
    EXPECT_EQ(RunCalculation(texts, host), RunOutcome::InputsNotValid);
    EXPECT_EQ(host.events, Events{InputMessage});
}

TEST_F(Run, InputSectionThatCannotOpenEndsWithoutDeleteOrRefresh) {
    test::WriteFile("locked.txt", "keep");
    ::chmod("locked.txt", 0444);
    // Three ways the input section's open fails: an empty name, a read-only file and a missing
    // directory.
    for (const std::string name : {"", "locked.txt", "no/such/dir.txt"}) {
        host.events.clear();
        texts.Edit9 = name;
        EXPECT_EQ(RunCalculation(texts, host), RunOutcome::InputSectionNotOpened);
        EXPECT_EQ(host.events, Events{FileMessage});
    }
    EXPECT_EQ(ReadFile("locked.txt"), "keep");
}

// Removes the report just before the n-th open of a run, so that a rule
// section finds it gone.
struct RemoveBeforeOpen {
    // Counts down the report opens of a run; the open that brings it to zero unlinks the file
    // first.
    static inline int opensLeft = 0;
    static int Open(const char* path, int flags, mode_t mode) {
        if (--opensLeft == 0)
            ::unlink(path);
        // The default open then runs on a path that no longer exists.
        return DefaultFileCalls().open(path, flags, mode);
    }
};

TEST_F(Run, RuleSectionThatCannotOpenDeletesTheReportAndRefreshes) {
    ReportFileCalls().open = RemoveBeforeOpen::Open;
    RemoveBeforeOpen::opensLeft = 4; // the third rule, Pearson
    const RunOutcome outcome = RunCalculation(texts, host);
    // The real file calls are put back before any expectation, so later runs and tests open files
    // normally.
    ReportFileCalls() = DefaultFileCalls();
    EXPECT_EQ(outcome, RunOutcome::RuleSectionNotOpened);
    EXPECT_EQ(host.events, (Events{FileMessage, "refresh"}));
    EXPECT_FALSE(std::filesystem::exists("result.txt"));
}

TEST_F(Run, ErrorsInARuleKeepTheSectionsBefore) {
    struct ErrorCase {
        std::string diameter;
        std::size_t sectionsKept; // rule sections before the failing rule
    };
    // A diameter of "0" fails in the first rule, so no rule section is kept; "15" fails after five
    // whole sections.
    for (const ErrorCase& e : {ErrorCase{"0", 0}, ErrorCase{"15", 5}}) {
        host.events.clear();
        texts.Edit1 = e.diameter;
        // The floating-point error escapes as an exception, and the host records no message and no
        // refresh.
        EXPECT_THROW(RunCalculation(texts, host), FloatingPointError);
        EXPECT_TRUE(host.events.empty());
        const std::string report = ReadFile("result.txt");
        std::size_t titles = 0;
        // Each rule section title contains "scale-up"; stepping one past each hit counts every
        // occurrence once.
        for (std::size_t at = 0; (at = report.find("scale-up", at)) != std::string::npos; ++at)
            ++titles;
        EXPECT_EQ(titles, e.sectionsKept) << "diameter " << e.diameter;
    }
    // Nothing is left behind: the next run succeeds.
    texts.Edit1 = "6.5";
    EXPECT_EQ(RunCalculation(texts, host), RunOutcome::Success);
}

TEST_F(Run, ReportNameIsCutTo255Bytes) {
    // The stored report name keeps only the first 255 bytes of the edit text.
    const std::string name255(255, 'r');
    texts.Edit9 = name255 + "tail";
    EXPECT_EQ(RunCalculation(texts, host), RunOutcome::Success);
    EXPECT_EQ(ReportFileName(), name255);
    EXPECT_TRUE(std::filesystem::exists(name255));

    // A UTF-8 character split by the cut is dropped whole.
    const std::string utf8 = std::string(254, 'u') + "\xc3\xa9";
    // The final two bytes form one UTF-8 character spanning bytes 255 and 256, so both are
    // dropped, leaving 254 bytes.
    EXPECT_EQ(CutReportFileName(utf8), std::string(254, 'u'));
    const std::string latin1 = std::string(254, 'l') + "\xe9\xe9";
    // These bytes are not a UTF-8 sequence, so the cut keeps a plain 255 bytes.
    EXPECT_EQ(CutReportFileName(latin1).size(), 255u);
}

TEST_F(Run, NameWithADirectoryPartIsResolvedAgainstTheCurrentDirectory) {
    std::filesystem::create_directory("sub");
    // A relative name with a directory lands inside that subdirectory; an absolute path is used as
    // given.
    texts.Edit9 = "sub/report.txt";
    EXPECT_EQ(RunCalculation(texts, host), RunOutcome::Success);
    EXPECT_EQ(ReadFile("sub/report.txt"), test::DefaultReport());
    const std::string absolute = (directory.path() / "abs.txt").string();
    texts.Edit9 = absolute;
    EXPECT_EQ(RunCalculation(texts, host), RunOutcome::Success);
    EXPECT_EQ(ReadFile(absolute), test::DefaultReport());
}

TEST_F(Run, CommaSeparatorReadsCommaTexts) {
    SetDecimalSeparator(',');
    EXPECT_EQ(RunCalculation(texts, host), RunOutcome::InputsNotValid); // "6.5" is not a number now
    // Edit texts built for ',' read correctly once the separator is ','.
    texts = InitialEditTexts(',');
    EXPECT_EQ(RunCalculation(texts, host), RunOutcome::Success);
}

} // namespace
} // namespace quorvel

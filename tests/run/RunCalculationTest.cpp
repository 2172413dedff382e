// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/RunCalculation.h"
#include "report/ReportFileName.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

using test::ReadFile;
using test::RecordingHost;
using Events = std::vector<std::string>;

// These are the exact texts a run gives to ShowMessage. The recording host adds the "message: "
// prefix.
const std::string InputMessage = "message: Input data is not proper, change and try again!";
const std::string FileMessage = "message: File can not open!";

class Run : public ::testing::Test {
protected:
    // Only the outcome is returned. Tests that need badInput, errorText or reportFileName call
    // RunCalculation themselves.
    RunOutcome RunOnce() { return RunCalculation(texts, settings, host).outcome; }

    test::TempDirectory directory;
    RecordingHost host;
    RunSettings settings;
    InputTexts texts = DefaultInputTexts('.');
    // Returns a reference into texts, so a test can set one input's text in place.
    std::string& Text(Input input) { return texts[IndexOf(input)]; }
};

TEST_F(Run, SuccessWritesTheReportThenShowsTheDialogThenRefreshes) {
    bool reportCompleteWhileDialogOpen = false;
    // The callback runs inside ShowCompletion, so it sees the file as it is while the dialog is
    // open. This proves the report was complete before completion was shown.
    host.onCompletion = [&] { reportCompleteWhileDialogOpen = ReadFile("result.txt") == test::DefaultReport(); };
    EXPECT_EQ(RunOnce(), RunOutcome::Success);
    EXPECT_EQ(host.events, (Events{"completion", "refresh"}));
    EXPECT_TRUE(reportCompleteWhileDialogOpen);

    // A second run with the same name leaves only the second report.
    Text(Input::Ld) = "24";
    EXPECT_EQ(RunOnce(), RunOutcome::Success);
    EXPECT_NE(ReadFile("result.txt"), test::DefaultReport());
    // The second report has the same size as the first, not 7420 bytes, so the file was replaced
    // rather than added to.
    EXPECT_EQ(ReadFile("result.txt").size(), 3710u);
}

TEST_F(Run, InvalidInputsLeaveAnExistingFileUntouched) {
    test::WriteFile("result.txt", "earlier report");
    // The letter O in place of a zero makes this text not a number.
    Text(Input::Rpm) = "6O.5";
    const RunResult result = RunCalculation(texts, settings, host);
    EXPECT_EQ(result.outcome, RunOutcome::InputsNotValid);
    EXPECT_EQ(result.badInput, Input::Rpm); // the first text that is not a number
    EXPECT_EQ(host.events, Events{InputMessage});
    // An invalid input stops the run before any file is opened, so the earlier bytes stay.
    EXPECT_EQ(ReadFile("result.txt"), "earlier report");
}

TEST_F(Run, InvalidInputsWithABadNameShowOnlyTheInputMessage) {
    Text(Input::Diameter) = "";
    Text(Input::ReportName) = "";
    EXPECT_EQ(RunOnce(), RunOutcome::InputsNotValid);
    // Input checking ends the run first, so the empty name never reaches an open and no file
    // message follows.
    EXPECT_EQ(host.events, Events{InputMessage});
}

TEST_F(Run, InputSectionThatCannotOpenEndsWithoutDeleteOrRefresh) {
    test::WriteFile("locked.txt", "keep");
    ::chmod("locked.txt", 0444);
    // The empty name, the read-only file and the missing folder all fail at the input section's
    // open. With nothing written, there is nothing to delete and no refresh.
    for (const std::string name : {"", "locked.txt", "no/such/dir.txt"}) {
        host.events.clear();
        Text(Input::ReportName) = name;
        EXPECT_EQ(RunOnce(), RunOutcome::InputSectionNotOpened);
        EXPECT_EQ(host.events, Events{FileMessage});
    }
    EXPECT_EQ(ReadFile("locked.txt"), "keep");
}

// Removes the report just before the n-th open of a run, so that a rule
// section finds it gone.
struct RemoveBeforeOpen {
    // Counts down over the opens of a run. Each test that uses it sets it first.
    static inline int opensLeft = 0;
    static int Open(const char* path, int flags, mode_t mode) {
        if (--opensLeft == 0)
            ::unlink(path);
        // Delegates to the default open after the unlink, so the run sees a real open failing on a
        // missing file.
        return DefaultFileCalls().open(path, flags, mode);
    }
};

TEST_F(Run, RuleSectionThatCannotOpenDeletesTheReportAndRefreshes) {
    settings.fileCalls.open = RemoveBeforeOpen::Open;
    // Open 1 is the input section, and opens 2, 3 and 4 are the first three rule sections. A count
    // of 4 therefore removes the file before the third rule.
    RemoveBeforeOpen::opensLeft = 4; // the third rule, Pearson
    const RunOutcome outcome = RunOnce();
    EXPECT_EQ(outcome, RunOutcome::RuleSectionNotOpened);
    // The file message comes first, then a refresh after the partial report is deleted.
    EXPECT_EQ(host.events, (Events{FileMessage, "refresh"}));
    EXPECT_FALSE(std::filesystem::exists("result.txt"));
}

TEST_F(Run, ErrorsInARuleKeepTheSectionsBefore) {
    struct ErrorCase {
        std::string diameter;
        std::size_t sectionsKept; // rule sections before the failing rule
        std::string errorText;
    };
    for (const ErrorCase& e : {ErrorCase{"0", 0, "Floating point division by zero"},
                               ErrorCase{"15", 5, "Invalid floating point operation"}}) {
        host.events.clear();
        Text(Input::Diameter) = e.diameter;
        const RunResult result = RunCalculation(texts, settings, host);
        EXPECT_EQ(result.outcome, RunOutcome::FloatingPointError);
        EXPECT_EQ(result.errorText, e.errorText);
        // A floating point error gives the host neither a message, a completion nor a refresh. The
        // error comes back only in the result.
        EXPECT_TRUE(host.events.empty());
        const std::string report = ReadFile("result.txt");
        std::size_t titles = 0;
        // Each rule section title holds "scale-up" once, and the input section holds none. Moving
        // at one past each match keeps the search going forward.
        for (std::size_t at = 0; (at = report.find("scale-up", at)) != std::string::npos; ++at)
            ++titles;
        EXPECT_EQ(titles, e.sectionsKept) << "diameter " << e.diameter;
    }
    // Nothing is left behind: the next run succeeds.
    Text(Input::Diameter) = "6.5";
    // Success with the good diameter shows the failed runs left no state behind.
    EXPECT_EQ(RunOnce(), RunOutcome::Success);
}

TEST_F(Run, ReportNameIsCutTo255Bytes) {
    const std::string name255(255, 'r');
    Text(Input::ReportName) = name255 + "tail";
    const RunResult result = RunCalculation(texts, settings, host);
    EXPECT_EQ(result.outcome, RunOutcome::Success);
    // The result gives the name as cut, and the file exists under that 255-byte name.
    EXPECT_EQ(result.reportFileName, name255);
    EXPECT_TRUE(std::filesystem::exists(name255));

    // A UTF-8 character split by the cut is dropped whole.
    const std::string utf8 = std::string(254, 'u') + "\xc3\xa9";
    EXPECT_EQ(CutReportFileName(utf8), std::string(254, 'u'));
    const std::string latin1 = std::string(254, 'l') + "\xe9\xe9";
    // These bytes do not form a UTF-8 sequence that the cut would split, so the name is cut at
    // exactly 255 bytes.
    EXPECT_EQ(CutReportFileName(latin1).size(), 255u);
}

TEST_F(Run, NameWithADirectoryPartIsResolvedAgainstTheCurrentDirectory) {
    // The folder must exist first. A relative name with a folder part lands under the temporary
    // current directory, and an absolute name is used as it stands.
    std::filesystem::create_directory("sub");
    Text(Input::ReportName) = "sub/report.txt";
    EXPECT_EQ(RunOnce(), RunOutcome::Success);
    EXPECT_EQ(ReadFile("sub/report.txt"), test::DefaultReport());
    const std::string absolute = (directory.path() / "abs.txt").string();
    Text(Input::ReportName) = absolute;
    EXPECT_EQ(RunOnce(), RunOutcome::Success);
    EXPECT_EQ(ReadFile(absolute), test::DefaultReport());
}

TEST_F(Run, CommaSeparatorReadsCommaTexts) {
    settings.decimalSeparator = ',';
    // The separator in the settings decides how texts are read. With ',' the default period texts
    // fail and only comma texts succeed.
    EXPECT_EQ(RunOnce(), RunOutcome::InputsNotValid); // "6.5" is not a number now
    texts = DefaultInputTexts(',');
    EXPECT_EQ(RunOnce(), RunOutcome::Success);
}

} // namespace
} // namespace quorvel

// Faults injected into the report's file calls between and inside the seven
// report steps: every run must end as its outcome says, leak no descriptor,
// and leave the next run working.
#include "FileCalls.h"
#include "FloatingPointError.h"
#include "RecordingHost.h"
#include "ReportIoError.h"
#include "RunCalculation.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

using test::RecordingHost;
using Events = std::vector<std::string>;

// The fault to inject at the n-th call of a kind, counted from 1.
struct Injection {
    // Set to n before a run, so the n-th call through an injecting function fails. After that it
    // goes below zero and no further call fails.
    static inline int callsLeft = 0;
    // The errno that the failing call leaves behind.
    static inline int error = EIO;

    static bool Due() { return --callsLeft == 0; }

    // On the due call, sets errno and returns -1 without writing anything, so the section in
    // progress never reaches the file.
    static ssize_t FailingWrite(int descriptor, const void* bytes, size_t count) {
        if (Due()) {
            errno = error;
            return -1;
        }
        return ::write(descriptor, bytes, count);
    }
    // The descriptor is closed before the failure is reported, so a failed close does not leave it
    // open and the leak check in TearDown still holds.
    static int FailingClose(int descriptor) {
        ::close(descriptor);
        if (Due()) {
            errno = error;
            return -1;
        }
        return 0;
    }
    // Deletes the report just before the n-th open. The test expects that open to fail, so that
    // step does not create the file again.
    static int RemovingOpen(const char* path, int flags, mode_t mode) {
        if (Due())
            ::unlink(path);
        return ::open(path, flags, mode);
    }
    // Puts a directory where the report was, so opening that path for writing cannot succeed.
    static int ReplacingOpen(const char* path, int flags, mode_t mode) {
        if (Due()) {
            ::unlink(path);
            ::mkdir(path, 0755);
        }
        return ::open(path, flags, mode);
    }
};

// Counts each "    [ ", which is how section titles start. Moving one byte past each hit lets the
// search go on.
std::size_t SectionsIn(const std::string& report) {
    std::size_t titles = 0;
    for (std::size_t at = 0; (at = report.find("    [ ", at)) != std::string::npos; ++at)
        ++titles;
    return titles;
}

class FaultInjection : public ::testing::Test {
protected:
    void SetUp() override { descriptorsBefore = test::OpenDescriptorCount(); }
    void TearDown() override {
        // The real calls come back before anything else, so the rerun below and any later test use
        // them.
        ReportFileCalls() = DefaultFileCalls();
        EXPECT_EQ(test::OpenDescriptorCount(), descriptorsBefore) << "a descriptor leaked";
        // The next run works as if nothing had happened.
        std::error_code ignored;
        // remove_all also removes the directory left by the replacing test. Errors are ignored
        // because the file may already be gone.
        std::filesystem::remove_all("result.txt", ignored);
        RecordingHost fresh;
        // A fresh host and a full run must give the default report, so a fault leaves no state
        // behind.
        EXPECT_EQ(RunCalculation(texts, fresh), RunOutcome::Success);
        EXPECT_EQ(test::ReadFile("result.txt"), test::DefaultReport());
    }

    test::TempDirectory directory;
    RecordingHost host;
    EditTexts texts = InitialEditTexts('.');
    int descriptorsBefore = 0;
};

// Setting callsLeft to step makes the step-th write fail. The expected count of step - 1 sections
// means each step writes its section in one call.
TEST_F(FaultInjection, WriteFailureInEachStepRaisesAndKeepsTheSectionsBefore) {
    for (int step = 1; step <= 7; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        ReportFileCalls().write = Injection::FailingWrite;
        Injection::callsLeft = step;
        Injection::error = ENOSPC;
        EXPECT_THROW(RunCalculation(texts, host), ReportIoError);
        // Restored before the report is read back.
        ReportFileCalls() = DefaultFileCalls();
        // The exception ends the run before the host gets any message or refresh.
        EXPECT_TRUE(host.events.empty()); // no completion, no refresh
        EXPECT_EQ(SectionsIn(test::ReadFile("result.txt")), static_cast<std::size_t>(step - 1));
    }
}

TEST_F(FaultInjection, CloseFailureRaisesWithoutLeaking) {
    ReportFileCalls().close = Injection::FailingClose;
    // The third close fails with EIO, and the exception carries that errno.
    Injection::callsLeft = 3;
    Injection::error = EIO;
    try {
        RunCalculation(texts, host);
        FAIL() << "no I/O error";
    } catch (const ReportIoError& error) {
        EXPECT_EQ(error.errorNumber(), EIO);
    }
    // The section reached the file before its close failed.
    EXPECT_EQ(SectionsIn(test::ReadFile("result.txt")), 3u);
}

TEST_F(FaultInjection, FileRemovedBeforeEachRuleStep) {
    // From step 2 on, the open that is made to fail belongs to a rule step. Each such run reports
    // the file message and refreshes, and no report is left behind.
    for (int step = 2; step <= 7; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        host.events.clear();
        ReportFileCalls().open = Injection::RemovingOpen;
        Injection::callsLeft = step;
        EXPECT_EQ(RunCalculation(texts, host), RunOutcome::RuleSectionNotOpened);
        ReportFileCalls() = DefaultFileCalls();
        EXPECT_EQ(host.events, (Events{"message: File can not open!", "refresh"}));
        EXPECT_FALSE(std::filesystem::exists("result.txt"));
    }
}

TEST_F(FaultInjection, FileReplacedByADirectoryBeforeARuleStep) {
    ReportFileCalls().open = Injection::ReplacingOpen;
    // The fifth open finds a directory in place of the report.
    Injection::callsLeft = 5;
    EXPECT_EQ(RunCalculation(texts, host), RunOutcome::RuleSectionNotOpened);
    EXPECT_EQ(host.events, (Events{"message: File can not open!", "refresh"}));
    // The delete of a directory fails and passes silently.
    EXPECT_TRUE(std::filesystem::is_directory("result.txt"));
}

TEST(LongRun, TenThousandRunsKeepMemoryAndDescriptorsFlat) {
    test::TempDirectory directory;
    RecordingHost host;
    const EditTexts texts = InitialEditTexts('.');
    EditTexts failing = texts;
    // A zero diameter makes the run throw FloatingPointError, as the loop below expects.
    failing.Edit1 = "0";
    // The second field of /proc/self/statm is the number of resident pages.
    auto residentPages = [] {
        std::ifstream statm("/proc/self/statm");
        long size = 0, resident = 0;
        statm >> size >> resident;
        return resident;
    };
    auto runMany = [&](int count) {
        for (int i = 0; i < count; ++i) {
            host.events.clear();
            // Mostly successes, with a failing run now and then.
            if (i % 10 == 9)
                EXPECT_THROW(RunCalculation(failing, host), FloatingPointError);
            else
                ASSERT_EQ(RunCalculation(texts, host), RunOutcome::Success);
        }
    };
    // The first thousand runs are a warm-up. The baseline is taken only after them.
    runMany(1000);
    const int descriptors = test::OpenDescriptorCount();
    const long pages = residentPages();
    runMany(9000);
    // Descriptors must stay exactly where they were, while resident memory may grow by at most 16
    // pages.
    EXPECT_EQ(test::OpenDescriptorCount(), descriptors);
#if !defined(__SANITIZE_ADDRESS__)
    // A sanitizer's quarantine grows on purpose; without one, nothing may.
    EXPECT_LE(residentPages() - pages, 16) << "resident pages grew";
#endif
    // After ten thousand runs, a normal run still writes the default report.
    ASSERT_EQ(RunCalculation(texts, host), RunOutcome::Success);
    EXPECT_EQ(test::ReadFile("result.txt"), test::DefaultReport());
}

} // namespace
} // namespace quorvel

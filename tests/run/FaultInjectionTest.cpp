// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Faults injected into the report's file calls between and inside the seven
// report steps: every run must end as its outcome says, leak no descriptor,
// and leave the next run working.
#include "run/RunCalculation.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/TempDirectory.h"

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
    static inline int callsLeft = 0;
    static inline int error = EIO;

    static bool Due() { return --callsLeft == 0; }

    static ssize_t FailingWrite(int descriptor, const void* bytes, size_t count) {
        if (Due()) {
            errno = error;
            return -1;
        }
        return ::write(descriptor, bytes, count);
    }
    static int FailingClose(int descriptor) {
        ::close(descriptor);
        if (Due()) {
            errno = error;
            return -1;
        }
        return 0;
    }
    static int RemovingOpen(const char* path, int flags, mode_t mode) {
        if (Due())
            ::unlink(path);
        return ::open(path, flags, mode);
    }
    static int ReplacingOpen(const char* path, int flags, mode_t mode) {
        if (Due()) {
            ::unlink(path);
            ::mkdir(path, 0755);
        }
        return ::open(path, flags, mode);
    }
};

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
        EXPECT_EQ(test::OpenDescriptorCount(), descriptorsBefore) << "a descriptor leaked";
        // The next run works as if nothing had happened.
        std::error_code ignored;
        std::filesystem::remove_all("result.txt", ignored);
        RecordingHost fresh;
        EXPECT_EQ(RunCalculation(texts, RunSettings{}, fresh).outcome, RunOutcome::Success);
        EXPECT_EQ(test::ReadFile("result.txt"), test::DefaultReport());
    }

    test::TempDirectory directory;
    RecordingHost host;
    InputTexts texts = DefaultInputTexts('.');
    int descriptorsBefore = 0;

    // A run whose report file calls are the defaults except as `change` says.
    template <typename Change>
    RunResult RunWith(Change change) {
        RunSettings settings;
        change(settings.fileCalls);
        return RunCalculation(texts, settings, host);
    }
};

TEST_F(FaultInjection, WriteFailureInEachStepRaisesAndKeepsTheSectionsBefore) {
    for (int step = 1; step <= 7; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        Injection::callsLeft = step;
        Injection::error = ENOSPC;
        const RunResult result = RunWith([](FileCalls& calls) { calls.write = Injection::FailingWrite; });
        EXPECT_EQ(result.outcome, RunOutcome::IoError);
        EXPECT_EQ(result.errorText, "I/O error 28: No space left on device");
        EXPECT_TRUE(host.events.empty()); // no completion, no refresh
        EXPECT_EQ(SectionsIn(test::ReadFile("result.txt")), static_cast<std::size_t>(step - 1));
    }
}

TEST_F(FaultInjection, CloseFailureRaisesWithoutLeaking) {
    Injection::callsLeft = 3;
    Injection::error = EIO;
    const RunResult result = RunWith([](FileCalls& calls) { calls.close = Injection::FailingClose; });
    EXPECT_EQ(result.outcome, RunOutcome::IoError);
    EXPECT_EQ(result.errorText, "I/O error 5: Input/output error");
    // The section reached the file before its close failed.
    EXPECT_EQ(SectionsIn(test::ReadFile("result.txt")), 3u);
}

TEST_F(FaultInjection, FileRemovedBeforeEachRuleStep) {
    for (int step = 2; step <= 7; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        host.events.clear();
        Injection::callsLeft = step;
        EXPECT_EQ(RunWith([](FileCalls& calls) { calls.open = Injection::RemovingOpen; }).outcome,
                  RunOutcome::RuleSectionNotOpened);
        EXPECT_EQ(host.events, (Events{"message: File can not open!", "refresh"}));
        EXPECT_FALSE(std::filesystem::exists("result.txt"));
    }
}

TEST_F(FaultInjection, FileReplacedByADirectoryBeforeARuleStep) {
    Injection::callsLeft = 5;
    EXPECT_EQ(RunWith([](FileCalls& calls) { calls.open = Injection::ReplacingOpen; }).outcome,
              RunOutcome::RuleSectionNotOpened);
    EXPECT_EQ(host.events, (Events{"message: File can not open!", "refresh"}));
    // The delete of a directory fails and passes silently.
    EXPECT_TRUE(std::filesystem::is_directory("result.txt"));
}

TEST(LongRun, TenThousandRunsKeepMemoryAndDescriptorsFlat) {
    test::TempDirectory directory;
    RecordingHost host;
    const InputTexts texts = DefaultInputTexts('.');
    InputTexts failing = texts;
    failing[IndexOf(Input::Diameter)] = "0";
    const RunSettings settings;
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
                EXPECT_EQ(RunCalculation(failing, settings, host).outcome, RunOutcome::FloatingPointError);
            else
                ASSERT_EQ(RunCalculation(texts, settings, host).outcome, RunOutcome::Success);
        }
    };
    runMany(1000);
    const int descriptors = test::OpenDescriptorCount();
    const long pages = residentPages();
    runMany(9000);
    EXPECT_EQ(test::OpenDescriptorCount(), descriptors);
#if !defined(__SANITIZE_ADDRESS__)
    // A sanitizer's quarantine grows on purpose; without one, nothing may.
    EXPECT_LE(residentPages() - pages, 16) << "resident pages grew";
#endif
    ASSERT_EQ(RunCalculation(texts, settings, host).outcome, RunOutcome::Success);
    EXPECT_EQ(test::ReadFile("result.txt"), test::DefaultReport());
}

} // namespace
} // namespace quorvel

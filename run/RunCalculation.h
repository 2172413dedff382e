// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/FileCalls.h"
#include "report/ReportFileName.h" // MaxReportFileNameBytes
#include "run/InputTable.h"
#include "run/RunHost.h"

#include <optional>
#include <string>

namespace quorvel {

// How a run reads and writes: passed in by the front end.
struct RunSettings {
    char decimalSeparator = '.';              // of the input texts and the report
    FileCalls fileCalls = DefaultFileCalls(); // of the report file
};

enum class RunOutcome {
    Success,               // report written, completion shown, list refreshed
    InputsNotValid,        // nothing touched on disk
    InputSectionNotOpened, // nothing touched on disk
    RuleSectionNotOpened,  // report deleted, list refreshed
    FloatingPointError,    // a rule failed; the sections before it stay
    IoError,               // a write or close of the report failed; the sections before stay
};

struct RunResult {
    RunOutcome outcome = RunOutcome::Success;
    std::string reportFileName;    // the name the run used, cut to 255 bytes
    std::optional<Input> badInput; // InputsNotValid: the first input that is not a number
    std::string errorText;         // the two error outcomes: the error's own message
};

// One OK command: takes the report name from its text, reads the inputs,
// writes the input section, then computes and appends each rule in order.
// The system's messages, the completion and the refresh go to `host`; an
// error of a rule or of writing ends the run with the report keeping what
// was written before it, and is returned for the front end to report.
RunResult RunCalculation(const InputTexts& texts, const RunSettings& settings, RunHost& host);

} // namespace quorvel

#pragma once

#include "EditTexts.h"
#include "MessageHost.h"

namespace quorvel {

enum class RunOutcome {
    Success,               // report written, completion shown, list refreshed
    InputsNotValid,        // nothing touched on disk
    InputSectionNotOpened, // nothing touched on disk
    RuleSectionNotOpened,  // report deleted, list refreshed
};

// One OK command: takes the report name from Edit9, reads the inputs, writes
// the input section, then computes and appends each rule in order. Errors of
// the rules (FloatingPointError) and of writing (ReportIoError) pass to the
// caller with the report keeping what was written before them.
RunOutcome RunCalculation(const EditTexts& texts, RunHost& host);

} // namespace quorvel

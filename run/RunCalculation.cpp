// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/RunCalculation.h"

#include "calc/ComputeRule.h"
#include "calc/FloatingPointError.h"
#include "report/ReportFileName.h"
#include "report/ReportWriter.h"
#include "report/SystemError.h"
#include "run/ReadInputs.h"
#include "run/SystemMessages.h"

#include <unistd.h>

namespace quorvel {
namespace {

// The steps that touch the report, with the host's calls between them; the
// errors of rules and writes leave through the caller's catch.
RunOutcome WriteReport(ScaleUpCase& c, const ReportSettings& report, RunHost& host) {
    // The input section must create the file before any rule section appends to it. If the file
    // cannot be opened, no rule is computed.
    if (WriteInputSection(c, report) == SectionWrite::NotOpened) {
        host.ShowMessage(messages::FileCanNotOpen);
        return RunOutcome::InputSectionNotOpened;
    }
    for (ScaleUpRule rule : AllScaleUpRules) {
        // Each rule is computed into the record just before its section is written, so the section
        // shows that rule's results. A throw from the computation or the write ends the loop and
        // leaves the sections already written in the file.
        ComputeRule(c, rule);
        // If a rule section cannot be opened, the partly written report is removed.
        if (WriteRuleSection(c, rule, report) == SectionWrite::NotOpened) {
            host.ShowMessage(messages::FileCanNotOpen);
            ::unlink(report.fileName.c_str()); // a failed delete passes silently
            return RunOutcome::RuleSectionNotOpened;
        }
    }
    return RunOutcome::Success;
}

} // namespace

RunResult RunCalculation(const InputTexts& texts, const RunSettings& settings, RunHost& host) {
    RunResult result;
    // The name is cut before anything else, so the result reports the name actually used, even
    // when the inputs then prove invalid.
    const ReportSettings report{std::string(CutReportFileName(texts[IndexOf(Input::ReportName)])),
                                settings.decimalSeparator, settings.fileCalls};
    result.reportFileName = report.fileName;

    ScaleUpCase scaleUpCase;
    result.badInput = ReadInputs(scaleUpCase, texts, settings.decimalSeparator);
    // Invalid input returns before the report is opened, so an existing file keeps its contents.
    if (result.badInput) {
        host.ShowMessage(messages::InputNotProper);
        result.outcome = RunOutcome::InputsNotValid;
        return result;
    }

    try {
        result.outcome = WriteReport(scaleUpCase, report, host);
    } catch (const FloatingPointError& error) {
        result.outcome = RunOutcome::FloatingPointError;
        result.errorText = error.what();
        return result;
    } catch (const SystemError& error) {
        result.outcome = RunOutcome::IoError;
        result.errorText = error.what();
        return result;
    }

    // Completion is shown only on full success. The file list is also refreshed after
    // RuleSectionNotOpened, where the file was created and then unlinked. The error paths return
    // earlier and skip both.
    if (result.outcome == RunOutcome::Success)
        host.ShowCompletion();
    if (result.outcome == RunOutcome::Success || result.outcome == RunOutcome::RuleSectionNotOpened)
        host.RefreshFileList();
    return result;
}

} // namespace quorvel

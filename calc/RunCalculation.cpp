/*
 * Runs one calculation end to end. It stores the report name from Edit9, reads the inputs and
 * writes the input section, then computes and appends each rule in AllScaleUpRules order, stopping
 * at the first failed step. Only a failed rule section deletes the report, by the stored name, and
 * refreshes the host's file list.
 */
#include "RunCalculation.h"

#include "ComputeRule.h"
#include "ReadInputs.h"
#include "ReportFileName.h"
#include "ReportWriter.h"
#include "ScaleUpCase.h"

#include <unistd.h>

namespace quorvel {

RunOutcome RunCalculation(const EditTexts& texts, RunHost& host) {
    SetReportFileName(texts.Edit9);

    ScaleUpCase scaleUpCase;
    ReadInputs(scaleUpCase, texts, host);
    if (!scaleUpCase.InputsValid)
        return RunOutcome::InputsNotValid;

    WriteInputSection(scaleUpCase, host);
    if (!scaleUpCase.WriteOk)
        return RunOutcome::InputSectionNotOpened;

    for (ScaleUpRule rule : AllScaleUpRules) {
        ComputeRule(scaleUpCase, rule);
        WriteRuleSection(scaleUpCase, rule, host);
        if (!scaleUpCase.WriteOk) {
            ::unlink(ReportFileName().c_str()); // a failed delete passes silently
            host.RefreshFileList();
            return RunOutcome::RuleSectionNotOpened;
        }
    }

    host.ShowCompletion();
    host.RefreshFileList();
    return RunOutcome::Success;
}

} // namespace quorvel

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/ScaleUpCase.h"
#include "calc/ScaleUpRule.h"
#include "report/FileCalls.h"

#include <string>

namespace quorvel {

// Where and how one report is written.
struct ReportSettings {
    std::string fileName;        // resolved against the current directory
    char decimalSeparator = '.'; // of every number in the report
    FileCalls fileCalls = DefaultFileCalls();
};

enum class SectionWrite { Written, NotOpened };

// Creates (or empties) the report file and writes the input section. Returns
// NotOpened when the file cannot be opened. A failing write or close throws
// SystemError. Sets the record's WriteOk to match.
SectionWrite WriteInputSection(ScaleUpCase& scaleUpCase, const ReportSettings& settings);

// Appends the rule's section to the existing file; a missing file is
// NotOpened, as above.
SectionWrite WriteRuleSection(ScaleUpCase& scaleUpCase, ScaleUpRule rule, const ReportSettings& settings);

} // namespace quorvel

#pragma once

#include "MessageHost.h"
#include "ScaleUpCase.h"
#include "ScaleUpRule.h"

namespace quorvel {

// Creates (or empties) the file named ReportFileName() and writes the input
// section. When the file cannot be opened: WriteOk false and "File can not
// open!" shown. A failing write or close throws ReportIoError and leaves
// WriteOk as it was.
void WriteInputSection(ScaleUpCase& scaleUpCase, MessageHost& host);

// Appends the rule's section to the existing file; a missing file is an open
// failure, handled as above.
void WriteRuleSection(ScaleUpCase& scaleUpCase, ScaleUpRule rule, MessageHost& host);

} // namespace quorvel

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel {

inline constexpr std::size_t MaxReportFileNameBytes = 255;

// The process-wide report file name, resolved against the current directory.
const std::string& ReportFileName();

// Stores `text` unchanged but cut to its first 255 bytes; when the text is
// UTF-8, a character the cut would split is dropped whole.
void SetReportFileName(std::string_view text);

// The cut alone, for callers that want to see it.
std::string_view CutReportFileName(std::string_view text);

} // namespace quorvel

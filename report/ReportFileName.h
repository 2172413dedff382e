// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace quorvel {

inline constexpr std::size_t MaxReportFileNameBytes = 255;

// The report file name as a run takes it from the typed text: unchanged but
// cut to its first 255 bytes; when the text is UTF-8, a character the cut
// would split is dropped whole.
std::string_view CutReportFileName(std::string_view text);

} // namespace quorvel

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace quorvel {

// Everything a run asks of its front end.
class RunHost {
public:
    virtual ~RunHost() = default;
    // Shows one of the system's messages and returns once it is dismissed
    // (a modal box in the window, a line on stderr in the command line).
    virtual void ShowMessage(std::string_view text) = 0;
    // Shows the completion dialog and returns once it is closed.
    virtual void ShowCompletion() = 0;
    // Re-reads the directory the file list shows.
    virtual void RefreshFileList() = 0;
};

} // namespace quorvel

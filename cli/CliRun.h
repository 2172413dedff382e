// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace quorvel::cli {

// Exit statuses of quorvel-cli (sysexits.h values).
enum ExitStatus : int {
    ExitSuccess = 0,
    ExitUsage = 64,
    ExitInputNotProper = 65,
    ExitFloatingPointError = 70,
    ExitCannotOpen = 73,
    ExitIoError = 74,
};

// What the process finds around it, passed in.
struct CliEnvironment {
    char localeSeparator = '.';    // numbers use it unless an option names another
    bool outputIsTerminal = false; // compare shows a table on a terminal, else CSV
};

// The whole command-line front end: parses the arguments after the program
// name, runs the report (or an analysis subcommand) and returns the exit
// status. The report's messages go to `err` with the system's exact texts
// and its success is silent; an analysis writes to `out`.
int RunCli(std::span<const std::string_view> arguments, const CliEnvironment& environment, std::ostream& out,
           std::ostream& err);

} // namespace quorvel::cli

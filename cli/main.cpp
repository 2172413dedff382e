// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliRun.h"
#include "run/DecimalSeparator.h"

#include <iostream>
#include <string_view>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    // Skips the program name when argc is positive; with argc zero the range is empty.
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    // isatty returns 1 only for a terminal, which makes compare default to its table.
    const quorvel::cli::CliEnvironment environment{quorvel::LocaleDecimalSeparator(), ::isatty(STDOUT_FILENO) == 1};
    return quorvel::cli::RunCli(arguments, environment, std::cout, std::cerr);
}

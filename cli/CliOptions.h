// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/AnalysisCommands.h"
#include "run/InputTable.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvel::cli {

// What quorvel-cli is asked to do: the report (no subcommand), or one of
// the analysis subcommands.
enum class Command { Report, Compare, Sweep };

struct CliOptions {
    Command command = Command::Report;
    // The run's texts given on the command line, by input; the others keep
    // their default texts.
    std::array<std::optional<std::string>, InputCount> given;
    AnalysisTexts analysisTexts;           // limits and target output
    std::optional<std::string> format;     // "table", "csv" or "json"
    std::optional<std::string> sweepRange; // FROM:TO:STEP
    std::optional<char> decimalSeparator;  // overrides the locale's
    bool helpRequested = false;
    bool versionRequested = false;

    // The texts of the run: given ones, else the default texts written with
    // `decimalSeparator`, like the window's.
    InputTexts Texts(char decimalSeparator) const;
};

struct ParseResult {
    std::optional<CliOptions> options; // empty on a usage error
    std::string error;                 // why, for the usage message
};

// Parses the arguments after the program name.
ParseResult ParseArguments(std::span<const std::string_view> arguments);

// The help of the command, derived from the input tables.
std::string UsageText(Command command);

std::string VersionText();

} // namespace quorvel::cli

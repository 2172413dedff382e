#pragma once

#include "run/InputTable.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvel::cli {

struct CliOptions {
    // The texts given on the command line, by input; the others keep their
    // default texts.
    std::array<std::optional<std::string>, InputCount> given;
    std::optional<char> decimalSeparator; // overrides the locale's
    bool helpRequested = false;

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

std::string UsageText();

} // namespace quorvel::cli

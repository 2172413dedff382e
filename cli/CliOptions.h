#pragma once

#include "EditTexts.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvel::cli {

struct CliOptions {
    // The texts given on the command line, by edit; the others keep the
    // window's initial texts.
    EditTexts given;
    std::array<bool, 10> isGiven{};        // in the order of the option table
    std::optional<char> decimalSeparator;  // overrides the locale's
    bool helpRequested = false;

    // The ten texts of the run: given ones, else the initial texts written
    // with `decimalSeparator`, like the window's.
    EditTexts Texts(char decimalSeparator) const;
};

struct ParseResult {
    std::optional<CliOptions> options; // empty on a usage error
    std::string error;                 // why, for the usage message
};

// Parses the arguments after the program name.
ParseResult ParseArguments(std::span<const std::string_view> arguments);

std::string_view UsageText();

} // namespace quorvel::cli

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

// The whole command-line front end: parses the arguments after the program
// name, runs one calculation and returns the exit status. Numbers use
// `localeSeparator` unless an option names another. Messages go to `err`
// with the system's exact texts; success is silent.
int RunCli(std::span<const std::string_view> arguments, char localeSeparator, std::ostream& out, std::ostream& err);

} // namespace quorvel::cli

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/FuzzChecks.h"

#include "calc/NumberReader.h"
#include "cli/CliRun.h"
#include "report/FormatFixed.h"
#include "run/InputTable.h"
#include "tests/reference/ReferenceFormatter.h"
#include "tests/reference/ReferenceReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace quorvel::fuzz {
namespace {

// Returns "rejected" for no value. Otherwise uses %a, whose hexadecimal form shows every bit, so a
// last-bit or sign-of-zero difference appears in the finding.
std::string Describe(const std::optional<double>& value) {
    if (!value)
        return "rejected";
    char text[64];
    std::snprintf(text, sizeof text, "%a", *value);
    return text;
}

// Compares the stored bytes rather than using ==, so -0.0 and 0.0 count as different.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Reads in binary mode and counts "\r\n" pairs, so a line ended by a bare '\n' is not counted.
std::size_t CrLfLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2)
        ++lines;
    return lines;
}

} // namespace

// The low bit of the first byte chooses ',' or '.', and the remaining bytes are the text. Empty
// input passes.
std::string CheckNumberReader(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return {};
    const char separator = (data[0] & 1) != 0 ? ',' : '.';
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto product = ReadNumber(text, separator);
    const auto reference = reference::ReferenceRead(text, separator);
    // Passes when both reject, or both accept with bit-identical doubles.
    if (product.has_value() == reference.has_value() && (!product || SameBits(*product, *reference)))
        return {};
    return "'" + std::string(text) + "' (separator " + separator + "): read as " + Describe(product) + ", reference " +
           Describe(reference);
}

std::string CheckFormatFixed(const std::uint8_t* data, std::size_t size) {
    // Needs 8 bytes for the double plus one byte each for precision, digits and separator.
    if (size < 11)
        return {};
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    // The signed byte modulo 24 gives -23 to 23; byte 0xF0 is -16 and stays -16.
    const int precision = static_cast<std::int8_t>(data[8]) % 24; // past both clamps
    // Gives -21 to 21, reaching past the digits clamp of 0 to 18 on both sides.
    const int digits = static_cast<std::int8_t>(data[9]) % 22;
    const char separator = (data[10] & 1) != 0 ? ',' : '.';
    const std::string product = FormatFixed(value, precision, digits, separator);
    const std::string reference = reference::ReferenceFormat(value, precision, digits, separator);
    if (product == reference)
        return {};
    char bits[64];
    std::snprintf(bits, sizeof bits, "%a", value);
    return std::string(bits) + " (" + std::to_string(precision) + ", " + std::to_string(digits) + "): '" + product +
           "', reference '" + reference + "'";
}

std::string CheckCliRun(const std::uint8_t* data, std::size_t size) {
    // One line of the input for each numeric option, in the table's order.
    std::vector<std::string> arguments;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    // Entries of the table that are not numbers are skipped. The loop ends when the input runs
    // out, so fewer options may be passed.
    for (std::size_t i = 0; i < InputCount && !rest.empty(); ++i) {
        if (!InputTable[i].IsNumber())
            continue;
        // With no newline, find returns npos and min yields the whole remainder as the last value.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        arguments.emplace_back("--" + std::string(InputTable[i].option));
        arguments.emplace_back(rest.substr(0, end));
        // The min keeps remove_prefix from going past the end when there was no trailing newline.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    arguments.emplace_back("--decimal-separator=.");
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());

    ::unlink("result.txt");
    std::ostringstream out, err;
    const int status = cli::RunCli(views, {}, out, err);
    const bool written = ::access("result.txt", F_OK) == 0;
    const std::size_t lines = written ? CrLfLines("result.txt") : 0;
    ::unlink("result.txt");

    const std::string messages = err.str();
    const std::string seen = "exit " + std::to_string(status) + ", stderr '" + err.str() + "', report lines " +
                             std::to_string(lines) + (written ? "" : " (no report)");
    switch (status) {
    // Success requires a report of exactly 83 CRLF lines and nothing on stderr.
    case cli::ExitSuccess: return written && lines == 83 && err.str().empty() ? std::string() : "success but " + seen;
    case cli::ExitInputNotProper:
        // The system's message first, then one line that names the option.
        return !written && messages.starts_with("Input data is not proper, change and try again!\nquorvel-cli: --") &&
                       std::count(messages.begin(), messages.end(), '\n') == 2
                   ? std::string()
                   : "input failure but " + seen;
    case cli::ExitFloatingPointError:
        // The input section and whole sections of the rules before the failing one.
        return written && lines >= 9 && lines < 83 ? std::string() : "floating-point error but " + seen;
    // Any other exit status is itself a finding.
    default: return "unexpected " + seen;
    }
}

} // namespace quorvel::fuzz

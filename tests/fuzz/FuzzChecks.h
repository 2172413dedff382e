// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// What the fuzz targets check, shared with the test that replays every
// corpus file. Each returns an empty string when the product behaves, or
// says what went wrong.
namespace quorvel::fuzz {

// Input: a byte choosing the separator ('.' or ','), then the text. The
// product and the exact reference reader must accept and reject the same
// texts and give the same double, sign of zero included.
std::string CheckNumberReader(const std::uint8_t* data, std::size_t size);

// Input: eight bytes of a double, a precision byte, a digits byte and a
// separator byte. The text must equal the exact reference formatter's.
std::string CheckFormatFixed(const std::uint8_t* data, std::size_t size);

// Input: up to nine texts separated by newlines, given to quorvel-cli's
// entry point in the current directory. The exit status must be one the
// front end documents, with the report complete exactly on success.
std::string CheckCliRun(const std::uint8_t* data, std::size_t size);

// For the fuzz targets: a problem is a finding, which stops the fuzzer with
// the input saved.
inline int StopOnFinding(const std::string& problem) {
    if (!problem.empty()) {
        std::fprintf(stderr, "finding: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}

} // namespace quorvel::fuzz

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quorvel::browser {

// The application title formed from the executable's path: the directory and
// everything from the first period on are dropped, and every character after
// the first is put in lower case ("/opt/QUORVEL.bin" gives "Quorvel").
std::string TitleFromExecutable(std::string_view path);

// The title of this process, from /proc/self/exe (argv[0] as a fallback).
std::string ApplicationTitle(std::string_view argv0);

} // namespace quorvel::browser

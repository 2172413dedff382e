// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

namespace quorvel::test {

// Folder names as old archives, USB sticks and shares bring them: Latin-1
// (not UTF-8), UTF-8, and with spaces. File-system names are bytes.
inline const std::array<std::string, 3> ByteNames{"caf\xe9", "caf\xc3\xa9 au lait", "two  spaces "};

} // namespace quorvel::test

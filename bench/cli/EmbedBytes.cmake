# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the bytes of INPUT as a C string constant NAME into OUTPUT.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
file(WRITE "${OUTPUT}" "#pragma once\ninline constexpr char ${NAME}[] = \"${escaped}\";\n")

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/ScaleUpCase.h"
#include "run/InputTable.h"

#include <charconv>

namespace quorvel::test {

// The numeric inputs as the input table's default texts give them, read
// with the standard library rather than the product's reader.
inline ScaleUpCase DefaultCase() {
    ScaleUpCase c;
    for (const InputRow& row : InputTable)
        if (row.IsNumber())
            std::from_chars(row.defaultText.data(), row.defaultText.data() + row.defaultText.size(), c.*row.field);
    return c;
}

} // namespace quorvel::test

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/ReadInputs.h"

#include "calc/NumberReader.h"

namespace quorvel {

// Walks InputTable in order and skips the report-name row. Each value is written through the row's
// member pointer as soon as it is read, so the earlier fields are already set when a later text
// fails.
std::optional<Input> ReadInputs(ScaleUpCase& c, const InputTexts& texts, char decimalSeparator) {
    for (const InputRow& row : InputTable) {
        if (!row.IsNumber())
            continue;
        const auto value = ReadNumber(texts[IndexOf(row.input)], decimalSeparator);
        if (!value) {
            c.InputsValid = false;
            return row.input;
        }
        c.*row.field = *value;
    }
    c.InputsValid = true;
    return std::nullopt;
}

// Passes the text straight to ReadNumber, so an extra field follows the same number syntax and
// separator as the inputs.
std::optional<double> ReadInputNumber(std::string_view text, char decimalSeparator) {
    return ReadNumber(text, decimalSeparator);
}

} // namespace quorvel

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/InputTable.h"

#include <algorithm>

namespace quorvel {

// Only number rows have '.' replaced by the separator, so a name such as "result.txt" keeps its
// dot.
std::string DefaultText(const InputRow& row, char decimalSeparator) {
    std::string text(row.defaultText);
    if (row.IsNumber())
        std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

InputTexts DefaultInputTexts(char decimalSeparator) {
    InputTexts texts;
    // Each text goes to its row's Input index, which the static_assert ties to the row's position.
    for (const InputRow& row : InputTable)
        texts[IndexOf(row.input)] = DefaultText(row, decimalSeparator);
    return texts;
}

} // namespace quorvel

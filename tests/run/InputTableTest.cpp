// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/InputTable.h"
#include "run/ReadInputs.h"
#include "tests/support/DefaultCase.h"

#include <gtest/gtest.h>

#include <set>

namespace quorvel {
namespace {

TEST(InputTable, NamesAreUniqueAndDefaultsFollowTheSeparator) {
    std::set<std::string_view> edits, options;
    for (const InputRow& row : InputTable) {
        EXPECT_TRUE(edits.insert(row.edit).second) << row.edit;
        EXPECT_TRUE(options.insert(row.option).second) << row.option;
    }
    const InputTexts comma = DefaultInputTexts(',');
    EXPECT_EQ(comma[IndexOf(Input::Diameter)], "6,5");
    EXPECT_EQ(comma[IndexOf(Input::PowerLawIndex)], "0,7");
    EXPECT_EQ(comma[IndexOf(Input::ReportName)], "result.txt"); // a name keeps its period
}

TEST(ReadInputs, DefaultTextsGiveTheDefaultCaseWithEitherSeparator) {
    for (char separator : {'.', ','}) {
        ScaleUpCase c;
        EXPECT_EQ(ReadInputs(c, DefaultInputTexts(separator), separator), std::nullopt);
        EXPECT_TRUE(c.InputsValid);
        const ScaleUpCase expected = test::DefaultCase();
        for (const InputRow& row : InputTable) {
            if (row.IsNumber()) {
                EXPECT_EQ(c.*row.field, expected.*row.field) << row.option;
            }
        }
    }
}

// Reading follows the table's order (the power-law index before the larger
// extruder) and stops at the first bad text: that field and later ones keep
// what they held.
TEST(ReadInputs, StopsAtTheFirstBadTextInReadingOrder) {
    InputTexts texts = DefaultInputTexts('.');
    texts[IndexOf(Input::PowerLawIndex)] = "n";
    texts[IndexOf(Input::NewLd)] = "also bad";
    ScaleUpCase c;
    c.PowerLawN = -1;
    c.DiameterNew = -2;
    EXPECT_EQ(ReadInputs(c, texts, '.'), Input::PowerLawIndex);
    EXPECT_FALSE(c.InputsValid);
    EXPECT_EQ(c.PowerOrig, 20.0);
    EXPECT_EQ(c.PowerLawN, -1);
    EXPECT_EQ(c.DiameterNew, -2);
}

} // namespace
} // namespace quorvel

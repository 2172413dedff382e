// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/Analysis.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// An analysis of the six rules as text: JSON, CSV (RFC 4180) and an aligned
// table. JSON and CSV numbers are the shortest text that reads back as the
// same double, always with "."; a quantity that cannot be computed is null
// in JSON and an empty field in CSV.
namespace quorvel {

// One figure of a machine, as every output names and shows it.
struct Quantity {
    std::string_view key;   // in JSON and CSV
    std::string_view name;  // in words, for a chart
    std::string_view title; // a table's heading, at most 7 characters
    std::string_view unit;
    std::optional<double> (*value)(const Machine& machine, const DerivedQuantities& quantities);
    std::optional<Limit> limit; // the larger machine's limit it is checked against
    bool inTables;              // the aligned table and the window's table show it
};

// A machine's figures, in the order every output shows them.
const std::array<Quantity, 11>& MachineQuantities();

// The quantity with this key; the first one for a key that is none.
const Quantity& QuantityOf(std::string_view key);

// The column that compares the two machines, after the figures in tables.
inline constexpr std::string_view ResidenceTitle = "t ratio";
inline constexpr std::string_view ResidenceUnit = "-";

// "rpm", "power", "torque", "tip_speed".
std::string_view LimitName(Limit limit);

// The limit given for `limit`, if one is.
std::optional<double> LimitValue(const MachineLimits& limits, Limit limit);

// {"existing": {...}, "rules": [{"rule": "Conventional", ...}, ...]}, on one
// line. With a target output, "target_output_kg_hr" comes first; with a
// swept diameter, "new_diameter_cm".
void AppendAnalysisJson(std::string& out, const Analysis& analysis, std::optional<double> targetOutput,
                        std::optional<double> sweptDiameter);

// The header row; with `swept`, new_diameter_cm follows the rule name.
void AppendCsvHeader(std::string& out, bool swept);

// One row per rule, after a row for the existing machine unless `swept`.
void AppendCsvRows(std::string& out, const Analysis& analysis, std::optional<double> sweptDiameter);

// Four significant digits in at most six characters, with the separator:
// plain decimals from 0.01 up to a million, "2.7e-4" and "9.3e23" outside;
// "-" for a quantity that cannot be computed.
std::string ReadableNumber(std::optional<double> value, char decimalSeparator);

// The shortest text that reads back as the same double, with the separator.
std::string ExactNumber(double value, char decimalSeparator);

// Aligned columns with units in the header, readable at 100 columns: the
// existing machine, then one row per rule. Numbers have four significant
// digits and `decimalSeparator`; a value past a limit is marked "!", and a
// rule without a result shows its error instead of numbers.
std::string AnalysisTable(const Analysis& analysis, const MachineLimits& limits, std::optional<double> targetOutput,
                          char decimalSeparator);

} // namespace quorvel

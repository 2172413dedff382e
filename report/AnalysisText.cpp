// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/AnalysisText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quorvel {
namespace {

using Value = std::optional<double>;

// Accessors share one signature so each Quantities row reads its value the same way; machine
// columns ignore the derived quantities, and derived columns ignore the machine.
Value Diameter(const Machine& m, const DerivedQuantities&) { return m.diameter; }
Value Ld(const Machine& m, const DerivedQuantities&) { return m.ld; }
Value Depth(const Machine& m, const DerivedQuantities&) { return m.depth; }
Value Rpm(const Machine& m, const DerivedQuantities&) { return m.rpm; }
Value Output(const Machine& m, const DerivedQuantities&) { return m.output; }
Value Power(const Machine& m, const DerivedQuantities&) { return m.power; }
Value TipSpeed(const Machine&, const DerivedQuantities& q) { return q.tipSpeed; }
Value ShearRate(const Machine&, const DerivedQuantities& q) { return q.shearRate; }
Value SpecificEnergy(const Machine&, const DerivedQuantities& q) { return q.specificEnergy; }
Value Torque(const Machine&, const DerivedQuantities& q) { return q.torque; }
Value SpecificOutput(const Machine&, const DerivedQuantities& q) { return q.specificOutput; }

// clang-format off
constexpr std::array<Quantity, 11> Quantities{{
    // key                        name                title     unit      value           limit            in tables
    {"diameter_cm",               "screw diameter",   "D",      "cm",     Diameter,       {},              true},
    {"ld",                        "L/D",              "L/D",    "-",      Ld,             {},              true},
    {"depth_cm",                  "channel depth",    "H",      "cm",     Depth,          {},              true},
    {"rpm",                       "screw speed",      "N",      "rpm",    Rpm,            Limit::Rpm,      true},
    {"output_kg_hr",              "output",           "Q",      "kg/hr",  Output,         {},              true},
    {"power_kw",                  "power",            "P",      "kW",     Power,          Limit::Power,    true},
    {"tip_speed_m_s",             "tip speed",        "tip",    "m/s",    TipSpeed,       Limit::TipSpeed, true},
    {"shear_rate_1_s",            "shear rate",       "shear",  "1/s",    ShearRate,      {},              true},
    {"specific_energy_kwh_kg",    "specific energy",  "energy", "kWh/kg", SpecificEnergy, {},              true},
    {"torque_n_m",                "torque",           "torque", "N m",    Torque,         Limit::Torque,   true},
    {"specific_output_kg_hr_rpm", "specific output",  "Q/N",    "kg/hr/rpm", SpecificOutput, {},           false},
}};
// clang-format on

constexpr std::array<std::string_view, 4> ExponentNames{"depth", "rpm", "output", "power"};

// Order matches ExponentNames, which names the JSON keys and CSV columns.
std::array<double, 4> ExponentsOf(const ScaleUpCase& c) { return {c.ExpDepth, c.ExpRpm, c.ExpOutput, c.ExpPower}; }

// Shortest round-trip text; nothing for a value that is not a finite number.
void AppendShortest(std::string& out, double value) {
    char buffer[32];
    // to_chars with no format writes the shortest text that reads back as the same double; 32
    // characters exceed the longest such text.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

void AppendJsonNumber(std::string& out, std::optional<double> value) {
    // JSON has no infinity or NaN, so those and absent values become null.
    if (value && std::isfinite(*value))
        AppendShortest(out, *value);
    else
        out += "null";
}

void AppendCsvNumber(std::string& out, std::optional<double> value) {
    // An absent or non-finite value leaves the CSV field empty.
    if (value && std::isfinite(*value))
        AppendShortest(out, *value);
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

void AppendCsvField(std::string& out, std::string_view text) {
    // Quotes a field only when it holds a comma, quote, CR or LF, and doubles each quote inside,
    // so 6" screw becomes "6"" screw".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// Writes only the key-value pairs; the caller adds the braces. A rule with an error gets null for
// every quantity.
void AppendJsonMachine(std::string& out, const Machine& machine, const DerivedQuantities& quantities, bool computed) {
    bool first = true;
    for (const Quantity& column : Quantities) {
        out += first ? "\"" : ", \"";
        first = false;
        out += column.key;
        out += "\": ";
        AppendJsonNumber(out, computed ? column.value(machine, quantities) : std::nullopt);
    }
}

// Limit names in AllLimits order joined by separator; empty when no limit is exceeded.
std::string LimitList(const ExceededLimits& limits, std::string_view separator) {
    std::string list;
    for (Limit limit : AllLimits) {
        if (!limits.Has(limit))
            continue;
        if (!list.empty())
            list += separator;
        list += LimitName(limit);
    }
    return list;
}

void AppendJsonRule(std::string& out, const RuleAnalysis& rule) {
    // A rule counts as computed when its error text is empty; otherwise its numbers, ratio and
    // exponents are null, but its exceeded limits are still listed.
    const bool computed = rule.error.empty();
    out += "{\"rule\": ";
    AppendJsonString(out, RuleName(rule.rule));
    out += ", ";
    AppendJsonMachine(out, rule.machine, rule.quantities, computed);
    out += ", \"residence_time_ratio\": ";
    AppendJsonNumber(out, computed ? rule.residenceTimeRatio : std::nullopt);
    out += ", \"exponents\": ";
    if (computed) {
        const auto exponents = ExponentsOf(rule.record);
        for (std::size_t i = 0; i < exponents.size(); ++i) {
            out += i == 0 ? "{\"" : ", \"";
            out += ExponentNames[i];
            out += "\": ";
            AppendJsonNumber(out, exponents[i]);
        }
        out += '}';
    } else {
        out += "null";
    }
    out += ", \"limits_exceeded\": [";
    bool first = true;
    for (Limit limit : AllLimits) {
        if (!rule.limits.Has(limit))
            continue;
        out += first ? "\"" : ", \"";
        first = false;
        out += LimitName(limit);
        out += '"';
    }
    out += "], \"error\": ";
    if (computed)
        out += "null";
    else
        AppendJsonString(out, rule.error);
    out += '}';
}

void AppendCsvRow(std::string& out, std::string_view name, std::optional<double> sweptDiameter, const Machine& machine,
                  const DerivedQuantities& quantities, const RuleAnalysis* rule) {
    // The existing machine (rule null) counts as computed but has no ratio, exponents, limits or
    // error, so those fields stay empty; every row keeps the header's column count.
    const bool computed = rule == nullptr || rule->error.empty();
    AppendCsvField(out, name);
    if (sweptDiameter) {
        out += ',';
        AppendCsvNumber(out, sweptDiameter);
    }
    for (const Quantity& column : Quantities) {
        out += ',';
        if (computed)
            AppendCsvNumber(out, column.value(machine, quantities));
    }
    out += ',';
    if (rule != nullptr && computed)
        AppendCsvNumber(out, rule->residenceTimeRatio);
    // For the existing row a zeroed array only drives the loop, giving four empty fields.
    for (double exponent : rule != nullptr ? ExponentsOf(rule->record) : std::array<double, 4>{}) {
        out += ',';
        if (rule != nullptr && computed)
            AppendCsvNumber(out, exponent);
    }
    out += ',';
    if (rule != nullptr)
        AppendCsvField(out, LimitList(rule->limits, " "));
    out += ',';
    if (rule != nullptr)
        AppendCsvField(out, rule->error);
    // CSV rows end in CRLF, as the header does.
    out += "\r\n";
}

// ---- The aligned table -------------------------------------------------

// 12 + 11 cells of 8 characters: 100 columns. A cell is a number of up to
// 7 characters and the limit mark.
constexpr int NameWidth = 12;
// The 11 cells are the 10 quantities marked for tables plus the residence-time ratio; the eighth
// character of each cell is the mark.
constexpr int CellWidth = 7;

void AppendPadded(std::string& out, std::string_view text, int width, bool right) {
    // Text wider than the width is kept whole, and the padding clamps at zero.
    const auto padding = static_cast<std::size_t>(std::max(0, width - static_cast<int>(text.size())));
    if (right)
        out.append(padding, ' ');
    out += text;
    if (!right)
        out.append(padding, ' ');
}

// Ends a table line without the blanks of an unmarked last cell.
void EndLine(std::string& out) {
    // Removes every trailing blank, including the pad of an unmarked last cell.
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    out += '\n';
}

void AppendTableRow(std::string& out, std::string_view name, const Machine& machine, const DerivedQuantities& q,
                    const RuleAnalysis* rule, char separator) {
    AppendPadded(out, name, NameWidth, false);
    // A rule with an error shows its error text after the name instead of cells.
    if (rule != nullptr && !rule->error.empty()) {
        out += "  ";
        out += rule->error;
        out += '\n';
        return;
    }
    const auto appendCell = [&](Value value, bool exceeded) {
        // A value of 12.3456 that exceeds a limit becomes "12.35!", right-aligned in 8 characters
        // as "  12.35!"; an unmarked value ends in a blank instead.
        AppendPadded(out, ReadableNumber(value, separator) + (exceeded ? '!' : ' '), CellWidth + 1, true);
    };
    for (const Quantity& column : Quantities)
        if (column.inTables)
            appendCell(column.value(machine, q), rule != nullptr && column.limit && rule->limits.Has(*column.limit));
    // The existing machine shows - for the ratio, and the ratio is never marked.
    appendCell(rule != nullptr ? rule->residenceTimeRatio : std::nullopt, false);
    EndLine(out);
}

std::string LimitLegend(const MachineLimits& limits, char separator) {
    std::string legend;
    for (const Quantity& quantity : Quantities) {
        // Lists each limit that was set, in column order, and leaves out unset ones; with no
        // limits set the legend is empty.
        const Value limit = quantity.limit ? LimitValue(limits, *quantity.limit) : std::nullopt;
        if (!limit)
            continue;
        legend += legend.empty() ? "" : ", ";
        legend +=
            ReadableNumber(limit, separator) + " " + std::string(quantity.unit) + " " + std::string(quantity.name);
    }
    return legend;
}

} // namespace

const std::array<Quantity, 11>& MachineQuantities() { return Quantities; }

// A key that matches no row yields the first row, the screw diameter.
const Quantity& QuantityOf(std::string_view key) {
    for (const Quantity& quantity : Quantities)
        if (quantity.key == key)
            return quantity;
    return Quantities.front();
}

std::optional<double> LimitValue(const MachineLimits& limits, Limit limit) {
    switch (limit) {
    case Limit::Rpm: return limits.maxRpm;
    case Limit::Power: return limits.maxPower;
    case Limit::Torque: return limits.maxTorque;
    case Limit::TipSpeed: return limits.maxTipSpeed;
    }
    // Fallback for a value outside the four limits.
    return std::nullopt;
}

std::string_view LimitName(Limit limit) {
    switch (limit) {
    case Limit::Rpm: return "rpm";
    case Limit::Power: return "power";
    case Limit::Torque: return "torque";
    case Limit::TipSpeed: return "tip_speed";
    }
    // No name for a value outside the four limits.
    return {};
}

// Four significant digits in at most six characters: plain decimals from
// 0.01 up to a million, "2.7e-4" and "9.3e23" outside.
std::string ReadableNumber(std::optional<double> value, char separator) {
    if (!value || !std::isfinite(*value))
        return "-";
    const double magnitude = std::fabs(*value);
    char text[32];
    // Exponent form is used from 999999.5 up, where %.0f would give seven digits, and below 0.01.
    // Example: 0.00027 prints "2.7e-04"; the exponent is re-read as -4 and the three characters
    // before e are kept, giving "2.7e-4".
    if (magnitude != 0 && (magnitude >= 999999.5 || magnitude < 0.01)) {
        char mantissa[32];
        std::snprintf(mantissa, sizeof mantissa, "%.1e", *value);
        const char* e = std::strchr(mantissa, 'e');
        const int exponent = std::atoi(e + 1);
        std::snprintf(text, sizeof text, "%.*se%d", static_cast<int>(e - mantissa), mantissa, exponent);
    } else if (magnitude >= 999.95) {
        std::snprintf(text, sizeof text, "%.0f", *value);
    } else {
        // The decimals give four significant digits, clamped to 0..4, and zero gets none. Example:
        // 12.3456 has floor(log10) 1, so 2 decimals give "12.35"; 0.01234 would need 5 and is
        // clamped to 4, giving "0.0123".
        const int decimals = magnitude == 0 ? 0 : 3 - static_cast<int>(std::floor(std::log10(magnitude)));
        std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 4), *value);
    }
    std::string result(text);
    // Only the decimal point is swapped, so with a comma separator "2.7e-4" becomes "2,7e-4".
    for (char& c : result)
        if (c == '.')
            c = separator;
    return result;
}

std::string ExactNumber(double value, char separator) {
    // Shortest round-trip digits with the separator in place of the point, unlike ReadableNumber's
    // four significant digits.
    std::string text;
    AppendShortest(text, value);
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
}

void AppendAnalysisJson(std::string& out, const Analysis& analysis, std::optional<double> targetOutput,
                        std::optional<double> sweptDiameter) {
    // The swept and target fields come first, only when given; the object ends in a newline, so
    // repeated calls give one object per line.
    out += '{';
    if (sweptDiameter) {
        out += "\"new_diameter_cm\": ";
        AppendJsonNumber(out, sweptDiameter);
        out += ", ";
    }
    if (targetOutput) {
        out += "\"target_output_kg_hr\": ";
        AppendJsonNumber(out, targetOutput);
        out += ", ";
    }
    out += "\"existing\": {";
    AppendJsonMachine(out, analysis.existing, analysis.existingQuantities, true);
    out += "}, \"rules\": [";
    for (std::size_t i = 0; i < analysis.rules.size(); ++i) {
        if (i > 0)
            out += ", ";
        AppendJsonRule(out, analysis.rules[i]);
    }
    out += "]}\n";
}

void AppendCsvHeader(std::string& out, bool swept) {
    // Column order must stay in step with AppendCsvRow: rule, the swept diameter if any, the
    // quantities, ratio, four exponents, limits and error.
    out += "rule";
    if (swept)
        out += ",new_diameter_cm";
    for (const Quantity& column : Quantities) {
        out += ',';
        out += column.key;
    }
    out += ",residence_time_ratio";
    for (std::string_view exponent : ExponentNames) {
        out += ",exponent_";
        out += exponent;
    }
    out += ",limits_exceeded,error\r\n";
}

void AppendCsvRows(std::string& out, const Analysis& analysis, std::optional<double> sweptDiameter) {
    // The existing machine gets a row only without a sweep.
    if (!sweptDiameter)
        AppendCsvRow(out, "existing", std::nullopt, analysis.existing, analysis.existingQuantities, nullptr);
    for (const RuleAnalysis& rule : analysis.rules)
        AppendCsvRow(out, RuleName(rule.rule), sweptDiameter, rule.machine, rule.quantities, &rule);
}

std::string AnalysisTable(const Analysis& analysis, const MachineLimits& limits, std::optional<double> targetOutput,
                          char separator) {
    std::string out;
    // Two header lines, titles first and then units, each right-aligned in a cell's eight
    // characters with a blank where the mark would go.
    for (bool units : {false, true}) {
        AppendPadded(out, units ? "" : "rule", NameWidth, false);
        for (const Quantity& column : Quantities)
            if (column.inTables)
                AppendPadded(out, std::string(units ? column.unit : column.title) + " ", CellWidth + 1, true);
        AppendPadded(out, std::string(units ? ResidenceUnit : ResidenceTitle) + " ", CellWidth + 1, true);
        EndLine(out);
    }
    // The existing machine comes first and is never marked, then the rules in analysis order.
    AppendTableRow(out, "existing", analysis.existing, analysis.existingQuantities, nullptr, separator);
    for (const RuleAnalysis& rule : analysis.rules)
        AppendTableRow(out, RuleName(rule.rule), rule.machine, rule.quantities, &rule, separator);
    // The legend line appears only when at least one limit was set.
    if (targetOutput)
        out += "Each rule at the diameter that gives " + ReadableNumber(targetOutput, separator) + " kg/hr.\n";
    if (const std::string legend = LimitLegend(limits, separator); !legend.empty())
        out += "! exceeds a limit of the larger machine: " + legend + "\n";
    return out;
}

} // namespace quorvel

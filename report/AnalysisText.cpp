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

// The columns of one machine, in the order every format shows them.
struct MachineColumn {
    std::string_view name;
    std::optional<double> (*value)(const Machine&, const DerivedQuantities&);
};

constexpr std::array<MachineColumn, 11> MachineColumns{{
    {"diameter_cm", [](const Machine& m, const DerivedQuantities&) -> std::optional<double> { return m.diameter; }},
    {"ld", [](const Machine& m, const DerivedQuantities&) -> std::optional<double> { return m.ld; }},
    {"depth_cm", [](const Machine& m, const DerivedQuantities&) -> std::optional<double> { return m.depth; }},
    {"rpm", [](const Machine& m, const DerivedQuantities&) -> std::optional<double> { return m.rpm; }},
    {"output_kg_hr", [](const Machine& m, const DerivedQuantities&) -> std::optional<double> { return m.output; }},
    {"power_kw", [](const Machine& m, const DerivedQuantities&) -> std::optional<double> { return m.power; }},
    {"tip_speed_m_s", [](const Machine&, const DerivedQuantities& q) { return q.tipSpeed; }},
    {"shear_rate_1_s", [](const Machine&, const DerivedQuantities& q) { return q.shearRate; }},
    {"specific_energy_kwh_kg", [](const Machine&, const DerivedQuantities& q) { return q.specificEnergy; }},
    {"torque_n_m", [](const Machine&, const DerivedQuantities& q) { return q.torque; }},
    {"specific_output_kg_hr_rpm", [](const Machine&, const DerivedQuantities& q) { return q.specificOutput; }},
}};

constexpr std::array<std::string_view, 4> ExponentNames{"depth", "rpm", "output", "power"};

std::array<double, 4> ExponentsOf(const ScaleUpCase& c) { return {c.ExpDepth, c.ExpRpm, c.ExpOutput, c.ExpPower}; }

// Shortest round-trip text; nothing for a value that is not a finite number.
void AppendShortest(std::string& out, double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

void AppendJsonNumber(std::string& out, std::optional<double> value) {
    if (value && std::isfinite(*value))
        AppendShortest(out, *value);
    else
        out += "null";
}

void AppendCsvNumber(std::string& out, std::optional<double> value) {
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

void AppendJsonMachine(std::string& out, const Machine& machine, const DerivedQuantities& quantities, bool computed) {
    bool first = true;
    for (const MachineColumn& column : MachineColumns) {
        out += first ? "\"" : ", \"";
        first = false;
        out += column.name;
        out += "\": ";
        AppendJsonNumber(out, computed ? column.value(machine, quantities) : std::nullopt);
    }
}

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
    const bool computed = rule == nullptr || rule->error.empty();
    AppendCsvField(out, name);
    if (sweptDiameter) {
        out += ',';
        AppendCsvNumber(out, sweptDiameter);
    }
    for (const MachineColumn& column : MachineColumns) {
        out += ',';
        if (computed)
            AppendCsvNumber(out, column.value(machine, quantities));
    }
    out += ',';
    if (rule != nullptr && computed)
        AppendCsvNumber(out, rule->residenceTimeRatio);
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
    out += "\r\n";
}

// ---- The aligned table -------------------------------------------------

// 12 + 11 cells of 8 characters: 100 columns. A cell is a number of up to
// 7 characters and the limit mark.
constexpr int NameWidth = 12;
constexpr int CellWidth = 7;

struct TableColumn {
    std::string_view title, unit;
    std::optional<double> (*value)(const Machine&, const DerivedQuantities&, const RuleAnalysis*);
    std::optional<Limit> limit;
};

constexpr std::array<TableColumn, 11> TableColumns{{
    {"D",
     "cm",
     [](const Machine& m, const DerivedQuantities&, const RuleAnalysis*) -> std::optional<double> {
         return m.diameter;
     },
     {}},
    {"L/D",
     "-",
     [](const Machine& m, const DerivedQuantities&, const RuleAnalysis*) -> std::optional<double> { return m.ld; },
     {}},
    {"H",
     "cm",
     [](const Machine& m, const DerivedQuantities&, const RuleAnalysis*) -> std::optional<double> { return m.depth; },
     {}},
    {"N", "rpm",
     [](const Machine& m, const DerivedQuantities&, const RuleAnalysis*) -> std::optional<double> { return m.rpm; },
     Limit::Rpm},
    {"Q",
     "kg/hr",
     [](const Machine& m, const DerivedQuantities&, const RuleAnalysis*) -> std::optional<double> { return m.output; },
     {}},
    {"P", "kW",
     [](const Machine& m, const DerivedQuantities&, const RuleAnalysis*) -> std::optional<double> { return m.power; },
     Limit::Power},
    {"tip", "m/s", [](const Machine&, const DerivedQuantities& q, const RuleAnalysis*) { return q.tipSpeed; },
     Limit::TipSpeed},
    {"shear", "1/s", [](const Machine&, const DerivedQuantities& q, const RuleAnalysis*) { return q.shearRate; }, {}},
    {"energy",
     "kWh/kg",
     [](const Machine&, const DerivedQuantities& q, const RuleAnalysis*) { return q.specificEnergy; },
     {}},
    {"torque", "N m", [](const Machine&, const DerivedQuantities& q, const RuleAnalysis*) { return q.torque; },
     Limit::Torque},
    {"t ratio",
     "-",
     [](const Machine&, const DerivedQuantities&, const RuleAnalysis* r) {
         return r != nullptr ? r->residenceTimeRatio : std::nullopt;
     },
     {}},
}};

void AppendPadded(std::string& out, std::string_view text, int width, bool right) {
    const auto padding = static_cast<std::size_t>(std::max(0, width - static_cast<int>(text.size())));
    if (right)
        out.append(padding, ' ');
    out += text;
    if (!right)
        out.append(padding, ' ');
}

// Ends a table line without the blanks of an unmarked last cell.
void EndLine(std::string& out) {
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    out += '\n';
}

void AppendTableRow(std::string& out, std::string_view name, const Machine& machine, const DerivedQuantities& q,
                    const RuleAnalysis* rule, char separator) {
    AppendPadded(out, name, NameWidth, false);
    if (rule != nullptr && !rule->error.empty()) {
        out += "  ";
        out += rule->error;
        out += '\n';
        return;
    }
    for (const TableColumn& column : TableColumns) {
        std::string cell = ReadableNumber(column.value(machine, q, rule), separator);
        if (rule != nullptr && column.limit && rule->limits.Has(*column.limit))
            cell += '!';
        else
            cell += ' ';
        AppendPadded(out, cell, CellWidth + 1, true);
    }
    EndLine(out);
}

std::string LimitLegend(const MachineLimits& limits, char separator) {
    const std::array<std::pair<std::optional<double>, std::string_view>, 4> named{
        {{limits.maxRpm, "rpm"},
         {limits.maxPower, "kW"},
         {limits.maxTorque, "N m torque"},
         {limits.maxTipSpeed, "m/s tip speed"}}};
    std::string legend;
    for (const auto& [value, unit] : named) {
        if (!value)
            continue;
        legend += legend.empty() ? "" : ", ";
        legend += ReadableNumber(value, separator) + " " + std::string(unit);
    }
    return legend;
}

} // namespace

std::string_view LimitName(Limit limit) {
    switch (limit) {
    case Limit::Rpm: return "rpm";
    case Limit::Power: return "power";
    case Limit::Torque: return "torque";
    case Limit::TipSpeed: return "tip_speed";
    }
    return {};
}

// Four significant digits in at most six characters: plain decimals from
// 0.01 up to a million, "2.7e-4" and "9.3e23" outside.
std::string ReadableNumber(std::optional<double> value, char separator) {
    if (!value || !std::isfinite(*value))
        return "-";
    const double magnitude = std::fabs(*value);
    char text[32];
    if (magnitude != 0 && (magnitude >= 999999.5 || magnitude < 0.01)) {
        char mantissa[32];
        std::snprintf(mantissa, sizeof mantissa, "%.1e", *value);
        const char* e = std::strchr(mantissa, 'e');
        const int exponent = std::atoi(e + 1);
        std::snprintf(text, sizeof text, "%.*se%d", static_cast<int>(e - mantissa), mantissa, exponent);
    } else if (magnitude >= 999.95) {
        std::snprintf(text, sizeof text, "%.0f", *value);
    } else {
        const int decimals = magnitude == 0 ? 0 : 3 - static_cast<int>(std::floor(std::log10(magnitude)));
        std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 4), *value);
    }
    std::string result(text);
    for (char& c : result)
        if (c == '.')
            c = separator;
    return result;
}

std::string ExactNumber(double value, char separator) {
    std::string text;
    AppendShortest(text, value);
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
}

void AppendAnalysisJson(std::string& out, const Analysis& analysis, std::optional<double> targetOutput,
                        std::optional<double> sweptDiameter) {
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
    out += "rule";
    if (swept)
        out += ",new_diameter_cm";
    for (const MachineColumn& column : MachineColumns) {
        out += ',';
        out += column.name;
    }
    out += ",residence_time_ratio";
    for (std::string_view exponent : ExponentNames) {
        out += ",exponent_";
        out += exponent;
    }
    out += ",limits_exceeded,error\r\n";
}

void AppendCsvRows(std::string& out, const Analysis& analysis, std::optional<double> sweptDiameter) {
    if (!sweptDiameter)
        AppendCsvRow(out, "existing", std::nullopt, analysis.existing, analysis.existingQuantities, nullptr);
    for (const RuleAnalysis& rule : analysis.rules)
        AppendCsvRow(out, RuleName(rule.rule), sweptDiameter, rule.machine, rule.quantities, &rule);
}

std::string AnalysisTable(const Analysis& analysis, const MachineLimits& limits, std::optional<double> targetOutput,
                          char separator) {
    std::string out;
    for (bool units : {false, true}) {
        AppendPadded(out, units ? "" : "rule", NameWidth, false);
        for (const TableColumn& column : TableColumns)
            AppendPadded(out, std::string(units ? column.unit : column.title) + " ", CellWidth + 1, true);
        EndLine(out);
    }
    AppendTableRow(out, "existing", analysis.existing, analysis.existingQuantities, nullptr, separator);
    for (const RuleAnalysis& rule : analysis.rules)
        AppendTableRow(out, RuleName(rule.rule), rule.machine, rule.quantities, &rule, separator);
    if (targetOutput)
        out += "Each rule at the diameter that gives " + ReadableNumber(targetOutput, separator) + " kg/hr.\n";
    if (const std::string legend = LimitLegend(limits, separator); !legend.empty())
        out += "! exceeds a limit of the larger machine: " + legend + "\n";
    return out;
}

} // namespace quorvel

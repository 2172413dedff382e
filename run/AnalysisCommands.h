// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/Analysis.h"
#include "report/AnalysisText.h"
#include "run/InputTable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The analysis commands: the six rules compared side by side (at the new
// diameter, or at the diameter that gives a target output) and swept over a
// range of new diameters, with the new machine's limits checked.
namespace quorvel {

// The inputs an analysis adds to the run's, all optional.
enum class AnalysisInput : std::size_t { MaxRpm, MaxPower, MaxTorque, MaxTipSpeed, TargetOutput };

struct AnalysisInputRow {
    AnalysisInput input;
    std::string_view option; // command-line option, without "--"
    std::string_view unit;
    std::string_view description;
};

// One row per input, laid out by hand.
// clang-format off
inline constexpr std::array<AnalysisInputRow, 5> AnalysisInputTable{{
    {AnalysisInput::MaxRpm,       "max-rpm",       "rpm",   "maximum screw speed of the larger machine"},
    {AnalysisInput::MaxPower,     "max-power",     "kW",    "motor power of the larger machine"},
    {AnalysisInput::MaxTorque,    "max-torque",    "N m",   "maximum torque of the larger machine"},
    {AnalysisInput::MaxTipSpeed,  "max-tip-speed", "m/s",   "maximum screw tip speed (shear-sensitive melts)"},
    {AnalysisInput::TargetOutput, "target-output", "kg/hr", "each rule at the diameter that gives this output"},
}};
// clang-format on

// One text per analysis input; empty when not given.
using AnalysisTexts = std::array<std::optional<std::string>, AnalysisInputTable.size()>;

enum class AnalysisFormat { Table, Csv, Json };

struct AnalysisRequest {
    InputTexts texts;            // the run's inputs; the report name is not used
    AnalysisTexts analysisTexts; // limits and target output
    char decimalSeparator = '.'; // of every input text, and of the table
    AnalysisFormat format = AnalysisFormat::Table;
};

enum class AnalysisOutcome {
    Success,
    InputsNotValid, // nothing written
    RuleError,      // written; at least one rule (or sweep row) has an error instead of a result
    OutputFailed,   // the sink refused the text
};

struct AnalysisResult {
    AnalysisOutcome outcome = AnalysisOutcome::Success;
    std::string badOption;                         // InputsNotValid: the option whose text is not a number
    std::string badText;                           // and that text
    std::optional<Input> badInput;                 // the run's input that failed, or
    std::optional<AnalysisInput> badAnalysisInput; // the analysis input that failed
};

// A request read into numbers, for a view that shows the analysis itself.
struct ReadAnalysis {
    ScaleUpCase inputs;
    MachineLimits limits;
    std::optional<double> targetOutput;
};

// Reads the request as the commands do; a text that is not a number leaves
// `failure` saying which.
std::optional<ReadAnalysis> ReadAnalysisRequest(const AnalysisRequest& request, AnalysisResult& failure);

// The six rules at the request's new diameter, or at the target output's.
Analysis AnalyseRequest(const ReadAnalysis& read);

// The six rules at another new diameter, with the same limits.
Analysis AnalyseAtDiameter(const ReadAnalysis& read, double diameter);

// Takes the text as it is produced, in pieces; false stops the command.
using TextSink = std::function<bool(std::string_view)>;

// The six rules side by side, in the request's format.
AnalysisResult RunCompare(const AnalysisRequest& request, const TextSink& sink);

// A range of new diameters FROM:TO:STEP, inclusive of TO; the k-th diameter
// is FROM + k STEP, computed from k.
struct SweepRange {
    double from = 0, to = 0, step = 0;
    std::uint64_t count = 0; // diameters in the range
    double Diameter(std::uint64_t k) const { return from + static_cast<double>(k) * step; }
};

inline constexpr std::uint64_t MaxSweepRows = 10'000'000;

// Reads "FROM:TO:STEP" with `decimalSeparator`. Returns the range, or in
// `why` what is wrong with it: texts that are not numbers, a zero or
// negative step, TO below FROM, more than MaxSweepRows rows (one row per
// diameter and rule).
std::optional<SweepRange> ReadSweepRange(std::string_view text, char decimalSeparator, std::string& why);

// One row per diameter and rule as CSV, or one object per diameter as JSON
// Lines, streamed: memory does not grow with the range.
AnalysisResult RunSweep(const AnalysisRequest& request, const SweepRange& range, const TextSink& sink);

} // namespace quorvel

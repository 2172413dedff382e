// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run/AnalysisCommands.h"

#include "calc/Analysis.h"
#include "calc/NumberReader.h"
#include "report/AnalysisText.h"
#include "run/ReadInputs.h"

#include <cmath>

namespace quorvel {
namespace {

// Pieces are handed on in blocks of about this size.
constexpr std::size_t BlockBytes = 64 * 1024;

// Carries only the outcome: nothing in the result says how much text the sink had already taken
// before it refused.
AnalysisResult OutputFailed() {
    AnalysisResult result;
    result.outcome = AnalysisOutcome::OutputFailed;
    return result;
}

// Builds the InputsNotValid result with the option written as it is typed, e.g. "max-rpm" becomes
// "--max-rpm". The caller then sets which input failed.
AnalysisResult NotANumber(std::string_view option, std::string_view text) {
    AnalysisResult result;
    result.outcome = AnalysisOutcome::InputsNotValid;
    result.badOption = "--" + std::string(option);
    result.badText = text;
    return result;
}

} // namespace

// Reads the run's numbers and the analysis inputs; a text that is not a
// number fails the whole request, as it fails a run.
std::optional<ReadAnalysis> ReadAnalysisRequest(const AnalysisRequest& request, AnalysisResult& failure) {
    ReadAnalysis read;
    // The run's inputs are read before the analysis texts, so a bad run input is the one reported
    // even when an analysis text is bad as well.
    if (const auto bad = ReadInputs(read.inputs, request.texts, request.decimalSeparator)) {
        failure = NotANumber(RowOf(*bad).option, request.texts[IndexOf(*bad)]);
        failure.badInput = *bad;
        return std::nullopt;
    }
    std::array<std::optional<double>, AnalysisInputTable.size()> values;
    for (std::size_t i = 0; i < AnalysisInputTable.size(); ++i) {
        // An analysis text that was not given stays an empty optional and is passed on that way.
        if (!request.analysisTexts[i])
            continue;
        values[i] = ReadNumber(*request.analysisTexts[i], request.decimalSeparator);
        if (!values[i]) {
            failure = NotANumber(AnalysisInputTable[i].option, *request.analysisTexts[i]);
            failure.badAnalysisInput = AnalysisInputTable[i].input;
            return std::nullopt;
        }
    }
    // Takes the first four values by position, which relies on the table order MaxRpm, MaxPower,
    // MaxTorque, MaxTipSpeed.
    read.limits = {values[0], values[1], values[2], values[3]};
    read.targetOutput = values[static_cast<std::size_t>(AnalysisInput::TargetOutput)];
    return read;
}

Analysis AnalyseRequest(const ReadAnalysis& read) { return Analyse(read.inputs, read.limits, read.targetOutput); }

// Works on a copy, so `read` is unchanged. It passes no target output, so the analysis uses the
// given diameter.
Analysis AnalyseAtDiameter(const ReadAnalysis& read, double diameter) {
    ScaleUpCase inputs = read.inputs;
    inputs.DiameterNew = diameter;
    return Analyse(inputs, read.limits, std::nullopt);
}

namespace {

// Returns true as soon as any rule carries a non-empty error text.
bool HasRuleError(const Analysis& analysis) {
    for (const RuleAnalysis& rule : analysis.rules)
        if (!rule.error.empty())
            return true;
    return false;
}

} // namespace

AnalysisResult RunCompare(const AnalysisRequest& request, const TextSink& sink) {
    AnalysisResult result;
    const auto read = ReadAnalysisRequest(request, result);
    if (!read)
        return result;
    const Analysis analysis = Analyse(read->inputs, read->limits, read->targetOutput);
    std::string text;
    switch (request.format) {
    case AnalysisFormat::Table:
        text = AnalysisTable(analysis, read->limits, read->targetOutput, request.decimalSeparator);
        break;
    case AnalysisFormat::Csv:
        // Passes false here and gives the rows no diameter; RunSweep passes true and gives each
        // row its diameter.
        AppendCsvHeader(text, false);
        AppendCsvRows(text, analysis, std::nullopt);
        break;
    case AnalysisFormat::Json: AppendAnalysisJson(text, analysis, read->targetOutput, std::nullopt); break;
    }
    // The whole text goes to the sink in one call. If the sink refuses it, the outcome is
    // OutputFailed even when some rules had errors.
    if (!sink(text))
        return OutputFailed();
    result.outcome = HasRuleError(analysis) ? AnalysisOutcome::RuleError : AnalysisOutcome::Success;
    return result;
}

// Splits the text at colons from the left. The first two parts must each end at a colon and the
// third must have none, so "1:2" fails at the second part and "1:2:3:4" fails at the third.
std::optional<SweepRange> ReadSweepRange(std::string_view text, char decimalSeparator, std::string& why) {
    std::array<double, 3> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t colon = text.find(':');
        if ((colon == std::string_view::npos) != (i == parts.size() - 1)) {
            why = "the range must be FROM:TO:STEP";
            return std::nullopt;
        }
        const std::string_view part = text.substr(0, colon);
        const auto value = ReadNumber(part, decimalSeparator);
        if (!value) {
            why = "\"" + std::string(part) + "\" in the range is not a number";
            return std::nullopt;
        }
        parts[i] = *value;
        // Removes the part and its colon; after the last part, nothing is left of the text.
        text.remove_prefix(colon == std::string_view::npos ? text.size() : colon + 1);
    }
    SweepRange range{parts[0], parts[1], parts[2], 0};
    // Written as a negation so that a NaN step is rejected as well.
    if (!(range.step > 0)) {
        why = "the step of the range must be above zero";
        return std::nullopt;
    }
    if (range.to < range.from) {
        why = "the range ends below its start";
        return std::nullopt;
    }
    // A step that divides the span up to rounding still reaches TO.
    const double steps = std::floor((range.to - range.from) / range.step * (1 + 1e-12) + 1e-9);
    // Compared as a double before the cast, so a huge, infinite or NaN step count never reaches
    // the integer conversion. With six rules the bound is 10000000 / 6 = 1666666 steps, so count
    // is at most 1666666 and rows at most 9999996.
    if (!(steps < static_cast<double>(MaxSweepRows / AllScaleUpRules.size()))) {
        why = "the range gives more than " + std::to_string(MaxSweepRows) + " rows";
        return std::nullopt;
    }
    range.count = static_cast<std::uint64_t>(steps) + 1;
    // Checks the row count itself as an integer once count is known.
    if (range.count * AllScaleUpRules.size() > MaxSweepRows) {
        why = "the range gives more than " + std::to_string(MaxSweepRows) + " rows";
        return std::nullopt;
    }
    return range;
}

AnalysisResult RunSweep(const AnalysisRequest& request, const SweepRange& range, const TextSink& sink) {
    AnalysisResult result;
    const auto read = ReadAnalysisRequest(request, result);
    if (!read)
        return result;
    std::string block;
    // Reserves more than BlockBytes because a block is handed on only after it reaches BlockBytes,
    // and the last diameter's rows can push it past that size.
    block.reserve(BlockBytes + 16 * 1024);
    // CSV gets a single header at the top of the stream; JSON Lines gets none.
    if (request.format != AnalysisFormat::Json)
        AppendCsvHeader(block, true);
    bool anyError = false;
    // Uses one copy whose DiameterNew is overwritten at each step, while the other inputs stay as
    // they were read.
    ScaleUpCase inputs = read->inputs;
    for (std::uint64_t k = 0; k < range.count; ++k) {
        // Computed from k rather than by adding step each time, so rounding does not build up over
        // a long range.
        const double diameter = range.Diameter(k);
        inputs.DiameterNew = diameter;
        const Analysis analysis = Analyse(inputs, read->limits, std::nullopt);
        // A rule error does not stop the sweep; it only changes the final outcome.
        anyError = anyError || HasRuleError(analysis);
        if (request.format == AnalysisFormat::Json)
            AppendAnalysisJson(block, analysis, std::nullopt, diameter);
        else
            AppendCsvRows(block, analysis, diameter);
        // Once the block reaches BlockBytes it is handed on and cleared, so memory stays at about
        // one block however long the range is.
        if (block.size() >= BlockBytes) {
            if (!sink(block))
                return OutputFailed();
            block.clear();
        }
    }
    // Sends whatever remains; an empty remainder is never sent.
    if (!block.empty() && !sink(block))
        return OutputFailed();
    result.outcome = anyError ? AnalysisOutcome::RuleError : AnalysisOutcome::Success;
    return result;
}

} // namespace quorvel

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliRun.h"

#include "cli/CliOptions.h"
#include "run/AnalysisCommands.h"
#include "run/ErrorReportText.h"
#include "run/RunCalculation.h"
#include "run/SystemMessages.h"

namespace quorvel::cli {
namespace {

// Messages become lines on stderr; the completion dialog and the file list
// have no counterpart here.
class ConsoleHost final : public RunHost {
public:
    explicit ConsoleHost(std::ostream& err) : err_(err) {}
    void ShowMessage(std::string_view text) override { err_ << text << '\n'; }
    void ShowCompletion() override {}
    void RefreshFileList() override {}

private:
    std::ostream& err_;
};

// Both kinds of open failure give 73; the final return covers values outside the listed cases.
int StatusOf(RunOutcome outcome) {
    switch (outcome) {
    case RunOutcome::Success: return ExitSuccess;
    case RunOutcome::InputsNotValid: return ExitInputNotProper;
    case RunOutcome::InputSectionNotOpened:
    case RunOutcome::RuleSectionNotOpened: return ExitCannotOpen;
    case RunOutcome::FloatingPointError: return ExitFloatingPointError;
    case RunOutcome::IoError: return ExitIoError;
    }
    return ExitCannotOpen;
}

// The second line after the system's input message: which option, what text
// and which separator, for a script's log.
void NameTheBadInput(std::ostream& err, std::string_view option, std::string_view text, char separator) {
    err << "quorvel-cli: " << option << ": \"" << text << "\" is not a number (decimal separator \"" << separator
        << "\")\n";
}

// Success writes nothing to either stream; messages the run shows reach err through ConsoleHost,
// followed by the lines added here.
int RunReport(const CliOptions& options, char separator, std::ostream& err) {
    RunSettings settings;
    settings.decimalSeparator = separator;
    ConsoleHost host(err);
    const InputTexts texts = options.Texts(separator);
    const RunResult result = RunCalculation(texts, settings, host);
    // The option is rebuilt from the bad input's table row and the text taken from the same texts
    // the run read, so the line shows exactly what was parsed.
    if (result.badInput)
        NameTheBadInput(err, "--" + std::string(RowOf(*result.badInput).option), texts[IndexOf(*result.badInput)],
                        separator);
    if (!result.errorText.empty())
        err << ErrorReportText(result.errorText) << '\n';
    return StatusOf(result.outcome);
}

// Help and version count as output: when they cannot be written, the
// status says so.
int WriteOut(std::ostream& out, std::ostream& err, std::string_view text) {
    out << text;
    // Flushing makes a write failure show in the stream state now rather than at exit.
    if (out.flush().good())
        return ExitSuccess;
    err << "quorvel-cli: the output could not be written\n";
    return ExitIoError;
}

AnalysisFormat FormatOf(const CliOptions& options, bool outputIsTerminal) {
    // An explicit format wins, and ParseArguments has already refused table outside compare.
    // Without one, compare shows a table only on a terminal and everything else is CSV.
    if (options.format == "json")
        return AnalysisFormat::Json;
    if (options.format == "csv")
        return AnalysisFormat::Csv;
    if (options.format == "table")
        return AnalysisFormat::Table;
    return options.command == Command::Compare && outputIsTerminal ? AnalysisFormat::Table : AnalysisFormat::Csv;
}

int RunAnalysis(const CliOptions& options, char separator, bool outputIsTerminal, std::ostream& out,
                std::ostream& err) {
    AnalysisRequest request;
    request.texts = options.Texts(separator);
    request.analysisTexts = options.analysisTexts;
    request.decimalSeparator = separator;
    request.format = FormatOf(options, outputIsTerminal);
    // Each chunk is written and flushed at once; the sink returns false as soon as the stream has
    // failed.
    const TextSink sink = [&out](std::string_view text) {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        return out.flush().good();
    };

    AnalysisResult result;
    if (options.command == Command::Sweep) {
        std::string why;
        // The range is read only now, with the chosen separator; ParseArguments ensures it is
        // present for a sweep that gets this far, since help and version returned earlier.
        const auto range = ReadSweepRange(*options.sweepRange, separator, why);
        if (!range) {
            err << "quorvel-cli: --new-diameter: " << why << "\nTry 'quorvel-cli sweep --help'.\n";
            return ExitUsage;
        }
        result = RunSweep(request, *range, sink);
    } else {
        result = RunCompare(request, sink);
    }
    switch (result.outcome) {
    case AnalysisOutcome::Success: return ExitSuccess;
    case AnalysisOutcome::RuleError: return ExitFloatingPointError;
    case AnalysisOutcome::InputsNotValid:
        // No host is passed to the analysis, so the system's input message is printed here, before
        // the line naming the option.
        err << messages::InputNotProper << '\n';
        NameTheBadInput(err, result.badOption, result.badText, separator);
        return ExitInputNotProper;
    case AnalysisOutcome::OutputFailed: err << "quorvel-cli: the output could not be written\n"; return ExitIoError;
    }
    // Fallback for an outcome outside the listed cases.
    return ExitIoError;
}

} // namespace

int RunCli(std::span<const std::string_view> arguments, const CliEnvironment& environment, std::ostream& out,
           std::ostream& err) {
    const ParseResult parsed = ParseArguments(arguments);
    // A usage error prints one line and a hint, and nothing goes to out.
    if (!parsed.options) {
        err << "quorvel-cli: " << parsed.error << "\nTry 'quorvel-cli --help'.\n";
        return ExitUsage;
    }
    const CliOptions& options = *parsed.options;
    // Help wins over version when both are given, and neither reads the inputs.
    if (options.helpRequested)
        return WriteOut(out, err, UsageText(options.command));
    if (options.versionRequested)
        return WriteOut(out, err, VersionText());
    // A separator given as an option overrides the locale's, for both the default texts and the
    // reading of inputs.
    const char separator = options.decimalSeparator.value_or(environment.localeSeparator);
    if (options.command == Command::Report)
        return RunReport(options, separator, err);
    return RunAnalysis(options, separator, environment.outputIsTerminal, out, err);
}

} // namespace quorvel::cli

#include "cli/CliRun.h"

#include "cli/CliOptions.h"
#include "run/ErrorReportText.h"
#include "run/RunCalculation.h"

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

} // namespace

int RunCli(std::span<const std::string_view> arguments, char localeSeparator, std::ostream& out, std::ostream& err) {
    const ParseResult parsed = ParseArguments(arguments);
    if (!parsed.options) {
        err << "quorvel-cli: " << parsed.error << "\nTry 'quorvel-cli --help'.\n";
        return ExitUsage;
    }
    const CliOptions& options = *parsed.options;
    if (options.helpRequested) {
        out << UsageText();
        return ExitSuccess;
    }
    RunSettings settings;
    settings.decimalSeparator = options.decimalSeparator.value_or(localeSeparator);

    ConsoleHost host(err);
    const RunResult result = RunCalculation(options.Texts(settings.decimalSeparator), settings, host);
    if (!result.errorText.empty())
        err << ErrorReportText(result.errorText) << '\n';
    return StatusOf(result.outcome);
}

} // namespace quorvel::cli

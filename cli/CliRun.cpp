#include "CliRun.h"

#include "CliOptions.h"
#include "DecimalSeparator.h"
#include "ErrorText.h"
#include "FloatingPointError.h"
#include "ReportIoError.h"
#include "RunCalculation.h"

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
    }
    return ExitCannotOpen;
}

} // namespace

int RunCli(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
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
    if (options.decimalSeparator)
        SetDecimalSeparator(*options.decimalSeparator);

    ConsoleHost host(err);
    try {
        return StatusOf(RunCalculation(options.Texts(DecimalSeparator()), host));
    } catch (const FloatingPointError& error) {
        err << ErrorReportText(error.what()) << '\n';
        return ExitFloatingPointError;
    } catch (const ReportIoError& error) {
        err << ErrorReportText(error.what()) << '\n';
        return ExitIoError;
    }
}

} // namespace quorvel::cli

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOptions.h"

#include "run/DecimalSeparator.h"
#include "run/RunCalculation.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <vector>

namespace quorvel::cli {
namespace {

// Builds the usage-error result: no options, and the reason that RunCli prints before the hint to
// try --help.
ParseResult Failure(std::string why) { return {std::nullopt, std::move(why)}; }

// The first two are option names as compared after Normalise strips the dashes; the last two are
// the subcommand words, which also name the CLI11 subcommand.
constexpr std::string_view SeparatorOption = "decimal-separator";
constexpr std::string_view FormatOption = "format";
constexpr std::string_view CompareName = "compare";
constexpr std::string_view SweepName = "sweep";

// Which of the run's inputs a command reads from options. A sweep's
// --new-diameter is its range; the analyses write no report.
bool TakesInput(Command command, const InputRow& row) {
    // Report takes every row, the report file name included; Compare takes only the numeric rows;
    // Sweep also drops the new diameter, whose option carries the range instead.
    switch (command) {
    case Command::Report: return true;
    case Command::Compare: return row.IsNumber();
    case Command::Sweep: return row.IsNumber() && row.input != Input::NewDiameter;
    }
    return false;
}

bool TakesAnalysisInput(Command command, const AnalysisInputRow& row) {
    // Always false for Report; Sweep takes every analysis input except the target output.
    return command == Command::Compare || (command == Command::Sweep && row.input != AnalysisInput::TargetOutput);
}

// The long names of the options that take a value in `command`.
std::vector<std::string_view> ValueOptions(Command command) {
    // The separator option is taken by every command; the report stops after its input rows
    // because it has no analysis inputs, format or range.
    std::vector<std::string_view> names{SeparatorOption};
    for (const InputRow& row : InputTable)
        if (TakesInput(command, row))
            names.push_back(row.option);
    if (command == Command::Report)
        return names;
    for (const AnalysisInputRow& row : AnalysisInputTable)
        if (TakesAnalysisInput(command, row))
            names.push_back(row.option);
    names.push_back(FormatOption);
    // The sweep lists --new-diameter again although TakesInput dropped its row, because the range
    // is given with it.
    if (command == Command::Sweep)
        names.push_back(RowOf(Input::NewDiameter).option);
    return names;
}

// Only the exact words compare and sweep select a command; any other argument gives nothing.
std::optional<Command> CommandNamed(std::string_view name) {
    if (name == CompareName)
        return Command::Compare;
    if (name == SweepName)
        return Command::Sweep;
    return std::nullopt;
}

// Every option that takes a value is handed to the parser as --name=value:
// a separate value is taken as it stands, even when it starts with "-", and
// an empty one stays empty. Help and version are picked out here too.
std::optional<std::string> Normalise(std::span<const std::string_view> arguments, CliOptions& options,
                                     std::vector<std::string>& normalised) {
    // Known value options start as the top level's and switch to the command's once its word is
    // seen, so an option before the word is checked against the report's set.
    Command context = Command::Report;
    std::vector<std::string_view> known = ValueOptions(context);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Help and version are recorded wherever they appear and kept out of the normalised list,
        // so CLI11 never sees them.
        if (argument == "--help" || argument == "-h") {
            options.helpRequested = true;
            continue;
        }
        if (argument == "--version") {
            options.versionRequested = true;
            continue;
        }
        // Only the first command word switches context; a later one is passed on unchanged like
        // any other word.
        if (const auto command = CommandNamed(argument); command && context == Command::Report) {
            context = *command;
            known = ValueOptions(context);
            options.command = *command;
            // The word is kept so CLI11 enters the subcommand that ParseArguments registers under
            // the same name.
            normalised.emplace_back(argument);
            continue;
        }
        std::string_view name;
        // -o means the report name only at top level; a bare --name is looked up, while
        // --name=value already has the parser's form and passes through.
        if (argument == "-o" && context == Command::Report)
            name = RowOf(Input::ReportName).option;
        else if (argument.starts_with("--") && argument.find('=') == std::string_view::npos)
            name = argument.substr(2);
        // Words that are not known value options, such as positional text or unknown names, go on
        // unchanged and surface later as extras.
        if (name.empty() || std::find(known.begin(), known.end(), name) == known.end()) {
            normalised.emplace_back(argument);
            continue;
        }
        // A known option as the last argument has no value to take, for example "option
        // '--diameter' needs a value".
        if (i + 1 >= arguments.size())
            return "option '" + std::string(argument) + "' needs a value";
        // Joins the name and the next argument, consuming both: --diameter -1 becomes
        // --diameter=-1, so the negative value is not taken for an option.
        normalised.push_back("--" + std::string(name) + "=" + std::string(arguments[++i]));
    }
    return std::nullopt;
}

// Registers the options of `command` on `app`, each writing into `options`.
void AddOptions(CLI::App& app, Command command, CliOptions& options) {
    // Each option stores its last given value into an optional inside options, which must
    // therefore outlive the parse.
    const auto add = [&app](std::string_view name, std::optional<std::string>& target) {
        app.add_option_function<std::string>("--" + std::string(name),
                                             [&target](const std::string& value) { target = value; })
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
            ->expected(0, 1); // an empty value is a value
    };
    // Input options write into given at the row's input index, which CliOptions::Texts overlays on
    // the defaults.
    for (const InputRow& row : InputTable)
        if (TakesInput(command, row))
            add(row.option, options.given[IndexOf(row.input)]);
    // Analysis texts are kept by position in AnalysisInputTable, so this loop counts instead of
    // iterating rows.
    for (std::size_t i = 0; i < AnalysisInputTable.size(); ++i)
        if (command != Command::Report && TakesAnalysisInput(command, AnalysisInputTable[i]))
            add(AnalysisInputTable[i].option, options.analysisTexts[i]);
    // Format is registered only for the analysis commands and the range only for sweep, as in
    // ValueOptions.
    if (command != Command::Report)
        add(FormatOption, options.format);
    if (command == Command::Sweep)
        add(RowOf(Input::NewDiameter).option, options.sweepRange);
}

std::string FirstExtra(CLI::App& app) {
    // remaining(true) also gathers extras left in subcommands; only the first is reported, as an
    // unknown option when it starts with a dash.
    const std::vector<std::string> extras = app.remaining(true);
    if (extras.empty())
        return {};
    const std::string& extra = extras.front();
    if (extra.starts_with("-"))
        return "unknown option '" + extra + "'";
    return "unexpected argument '" + extra + "'";
}

std::string_view GroupHeading(InputGroup group) {
    switch (group) {
    case InputGroup::ExistingExtruder: return "Existing extruder:\n";
    case InputGroup::LargerExtruder: return "Larger extruder:\n";
    case InputGroup::Report: return "Report:\n";
    }
    return {};
}

void AppendOptionLine(std::string& text, std::string option, std::string_view description) {
    // Pads the option column to 25 characters and always leaves at least one blank: "
    // --diameter=VALUE" (18 characters) gets 7 blanks, and a 30-character option gets one.
    option.resize(std::max<std::size_t>(option.size() + 1, 25), ' ');
    text += option;
    text += description;
    text += '\n';
}

// "  --diameter=VALUE       screw diameter, cm (default 6.5)"
void AppendInputLine(std::string& text, const InputRow& row) {
    // The report name alone also answers to -o and takes a file instead of a number; its line adds
    // the byte limit and the directory.
    std::string option = row.input == Input::ReportName ? "  -o, --" : "  --";
    option += row.option;
    option += row.IsNumber() ? "=VALUE" : "=FILE";
    std::string description(row.description);
    if (!row.unit.empty())
        description += ", " + std::string(row.unit);
    if (!row.IsNumber())
        description += ", at most " + std::to_string(MaxReportFileNameBytes) + " bytes";
    description += " (default " + std::string(row.defaultText);
    if (!row.IsNumber())
        description += ", in the current directory";
    AppendOptionLine(text, option, description + ")");
}

void AppendInputLines(std::string& text, Command command) {
    // A heading is written when a row's group differs from the table row before it, whether or not
    // that row was shown; the first row always gets one.
    for (std::size_t i = 0; i < InputCount; ++i) {
        const InputRow& row = InputTable[i];
        if (!TakesInput(command, row))
            continue;
        if (i == 0 || row.group != InputTable[i - 1].group)
            text += GroupHeading(row.group);
        AppendInputLine(text, row);
    }
}

// Used only by the compare and sweep help, where it explains the columns those commands print.
constexpr std::string_view QuantitiesHelp =
    "Quantities of each machine:\n"
    "  tip speed, m/s            pi D N / 60 (D in m): shear-sensitive melts degrade\n"
    "                            above a maximum; the Conventional rule keeps it\n"
    "  shear rate, 1/s           pi D N / (60 H) in the metering channel: sets the\n"
    "                            melt's viscosity; Maddock and Yoshida keep it\n"
    "  specific energy, kWh/kg   P / Q: heat put into each kilogram of melt; all\n"
    "                            six rules keep it\n"
    "  torque, N m               P 1000 60 / (2 pi N): what gearbox and shank carry\n"
    "  specific output           Q / N, kg/hr per rpm: pumping per turn\n"
    "  residence-time ratio      (D^2 H L/D / Q) of the new machine over the\n"
    "                            existing one: the melt's time in the screw\n";

} // namespace

std::string UsageText(Command command) {
    std::string text;
    // Top-level help lists every input with its default and the report's exit statuses; the
    // subcommand texts give their own statuses and formats.
    if (command == Command::Report) {
        text = "Usage: quorvel-cli [OPTION]...\n"
               "       quorvel-cli compare [OPTION]...\n"
               "       quorvel-cli sweep --new-diameter=FROM:TO:STEP [OPTION]...\n"
               "Scales up a single-screw extruder by six rules and writes the report.\n"
               "'compare' shows the six rules side by side, 'sweep' over a range of new\n"
               "diameters; 'quorvel-cli compare --help' tells more.\n"
               "\n";
        AppendInputLines(text, command);
        text += "  --decimal-separator=C  decimal separator of inputs and report (default: the locale's)\n"
                "  --help                 show this help\n"
                "  --version              show the version\n"
                "\n"
                "Values are read as in the window; defaults use the decimal separator in effect.\n"
                "Exit status: 0 success, 64 usage error, 65 input data not proper,\n"
                "70 floating-point error in a rule, 73 report file can not open,\n"
                "74 I/O error while writing the report.\n";
        return text;
    }
    if (command == Command::Compare)
        text = "Usage: quorvel-cli compare [OPTION]...\n"
               "Shows the six rules side by side: the larger machine of each with the\n"
               "quantities below, the limits it exceeds, optionally at the diameter that\n"
               "gives a target output. Writes no report.\n\n";
    else
        text = "Usage: quorvel-cli sweep --new-diameter=FROM:TO:STEP [OPTION]...\n"
               "Computes the six rules for each new diameter FROM, FROM+STEP, ... up to TO\n"
               "(at most 10000000 rows, one per diameter and rule). Writes no report.\n\n";
    AppendInputLines(text, command);
    // The sweep's new diameter is not among its input lines, so its range option gets a heading
    // here.
    if (command == Command::Sweep) {
        text += "Larger extruder:\n";
        AppendOptionLine(text, "  --new-diameter=FROM:TO:STEP", "screw diameters, cm");
    }
    text += "Limits of the larger machine (a value at the limit is within it):\n";
    // Only limits the command takes are listed, so the target output appears for compare but not
    // for sweep.
    for (const AnalysisInputRow& row : AnalysisInputTable)
        if (TakesAnalysisInput(command, row))
            AppendOptionLine(text, "  --" + std::string(row.option) + "=VALUE",
                             std::string(row.description) + ", " + std::string(row.unit));
    text += "Output:\n";
    AppendOptionLine(text, command == Command::Compare ? "  --format=table|csv|json" : "  --format=csv|json",
                     command == Command::Compare ? "default: table on a terminal, else csv" : "default: csv");
    AppendOptionLine(text, "  --decimal-separator=C", "decimal separator of inputs and table (default: the locale's)");
    text += "\n";
    text += QuantitiesHelp;
    text += "\nCSV and JSON numbers use \".\" and read back as the same double; a quantity\n"
            "that cannot be computed is empty in CSV and null in JSON.\n"
            "Exit status: 0 success, 64 usage error, 65 input data not proper,\n"
            "70 a rule has an error instead of a result (the others are shown),\n"
            "74 the output could not be written.\n";
    return text;
}

// QUORVEL_VERSION must expand to a string literal, since it is joined by literal concatenation.
std::string VersionText() { return "quorvel-cli " QUORVEL_VERSION "\n"; }

InputTexts CliOptions::Texts(char separator) const {
    // Starts from the default texts written with the given separator and replaces each input given
    // on the command line, so given text is used exactly as typed.
    InputTexts texts = DefaultInputTexts(separator);
    for (std::size_t i = 0; i < InputCount; ++i)
        if (given[i])
            texts[i] = *given[i];
    return texts;
}

ParseResult ParseArguments(std::span<const std::string_view> arguments) {
    CliOptions options;
    std::vector<std::string> normalised;
    if (const auto failure = Normalise(arguments, options, normalised))
        return Failure(*failure);

    std::optional<std::string> separator;
    CLI::App app;
    // CLI11's help flag is removed here and on the subcommand, since Normalise already takes
    // --help and -h; allow_extras keeps unknown words so FirstExtra can word the error.
    app.set_help_flag();
    app.allow_extras();
    AddOptions(app, Command::Report, options);
    app.add_option("-o", options.given[IndexOf(Input::ReportName)]); // normalised away; named for completeness
    // Only the subcommand named, if any, gets its options: registering them
    // all costs more than the whole calculation.
    std::vector<CLI::App*> scopes{&app};
    if (options.command != Command::Report) {
        CLI::App* sub = app.add_subcommand(std::string(options.command == Command::Compare ? CompareName : SweepName));
        sub->set_help_flag();
        sub->allow_extras();
        AddOptions(*sub, options.command, options);
        scopes.push_back(sub);
    }
    // Registered at top level and on the subcommand, both writing one variable, so the separator
    // is accepted before or after the command word.
    for (CLI::App* scope : scopes)
        scope
            ->add_option_function<std::string>("--" + std::string(SeparatorOption),
                                               [&separator](const std::string& value) { separator = value; })
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
            ->expected(0, 1);

    // CLI11's vector overload of parse consumes arguments from the back, so the list is reversed
    // first.
    std::reverse(normalised.begin(), normalised.end());
    try {
        app.parse(normalised);
    } catch (const CLI::ParseError& error) {
        return Failure(error.what());
    }
    if (std::string extra = FirstExtra(app); !extra.empty())
        return Failure(extra);
    if (separator) {
        // Must be exactly one byte accepted by IsUsableDecimalSeparator; a multibyte UTF-8
        // character is refused by its size.
        if (separator->size() != 1 || !IsUsableDecimalSeparator((*separator)[0]))
            return Failure("the decimal separator must be one character other than a digit, "
                           "sign, blank or exponent letter");
        options.decimalSeparator = (*separator)[0];
    }
    if (options.format) {
        // Table is accepted only for compare, csv and json for both analyses; the report has no
        // format option, so format stays empty there.
        const bool table = options.format == "table" && options.command == Command::Compare;
        if (!table && options.format != "csv" && options.format != "json")
            return Failure("unknown format '" + *options.format + "'");
    }
    // The window cuts a longer name to 255 bytes; here a path that is cut
    // would name another file, so a longer one is refused.
    if (const auto& report = options.given[IndexOf(Input::ReportName)];
        report && report->size() > MaxReportFileNameBytes)
        return Failure("report file name is longer than " + std::to_string(MaxReportFileNameBytes) + " bytes");
    // A sweep without a range is a usage error unless help or version was asked, which RunCli
    // answers before running anything.
    if (options.command == Command::Sweep && !options.sweepRange && !options.helpRequested && !options.versionRequested)
        return Failure("sweep needs --new-diameter=FROM:TO:STEP");
    return {std::move(options), {}};
}

} // namespace quorvel::cli

#include "cli/CliOptions.h"

#include "run/DecimalSeparator.h"

namespace quorvel::cli {
namespace {

ParseResult Failure(std::string why) { return {std::nullopt, std::move(why)}; }

std::string_view GroupHeading(InputGroup group) {
    switch (group) {
    case InputGroup::ExistingExtruder: return "Existing extruder:\n";
    case InputGroup::LargerExtruder: return "Larger extruder:\n";
    case InputGroup::Report: return "Report:\n";
    }
    return {};
}

// "  --diameter=VALUE       screw diameter, cm (default 6.5)"
std::string UsageLine(const InputRow& row) {
    std::string option = row.input == Input::ReportName ? "  -o, --" : "  --";
    option += row.option;
    option += row.IsNumber() ? "=VALUE" : "=FILE";
    option.resize(std::max<std::size_t>(option.size() + 1, 25), ' ');
    std::string line = option + std::string(row.description);
    if (!row.unit.empty())
        line += ", " + std::string(row.unit);
    line += " (default " + std::string(row.defaultText);
    if (!row.IsNumber())
        line += ", in the current directory";
    return line + ")\n";
}

} // namespace

std::string UsageText() {
    std::string text = "Usage: quorvel-cli [OPTION]...\n"
                       "Scales up a single-screw extruder by six rules and writes the report.\n"
                       "\n";
    for (std::size_t i = 0; i < InputCount; ++i) {
        if (i == 0 || InputTable[i].group != InputTable[i - 1].group)
            text += GroupHeading(InputTable[i].group);
        text += UsageLine(InputTable[i]);
    }
    text += "  --decimal-separator=C  decimal separator of inputs and report (default: the locale's)\n"
            "  --help                 show this help\n"
            "\n"
            "Values are read as in the window; defaults use the decimal separator in effect.\n"
            "Exit status: 0 success, 64 usage error, 65 input data not proper,\n"
            "70 floating-point error in a rule, 73 report file can not open,\n"
            "74 I/O error while writing the report.\n";
    return text;
}

InputTexts CliOptions::Texts(char separator) const {
    InputTexts texts = DefaultInputTexts(separator);
    for (std::size_t i = 0; i < InputCount; ++i)
        if (given[i])
            texts[i] = *given[i];
    return texts;
}

ParseResult ParseArguments(std::span<const std::string_view> arguments) {
    CliOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            options.helpRequested = true;
            continue;
        }
        std::string_view name;
        std::optional<std::string_view> value;
        if (argument == "-o") {
            name = RowOf(Input::ReportName).option;
        } else if (argument.starts_with("--")) {
            name = argument.substr(2);
            if (const auto equals = name.find('='); equals != std::string_view::npos) {
                value = name.substr(equals + 1);
                name = name.substr(0, equals);
            }
        } else {
            return Failure("unexpected argument '" + std::string(argument) + "'");
        }
        // A separate value is taken as it stands, even when it starts with "-".
        if (!value) {
            if (i + 1 >= arguments.size())
                return Failure("option '" + std::string(argument) + "' needs a value");
            value = arguments[++i];
        }

        if (name == "decimal-separator") {
            if (value->size() != 1 || !IsUsableDecimalSeparator((*value)[0]))
                return Failure("the decimal separator must be one character other than a digit, "
                               "sign, blank or exponent letter");
            options.decimalSeparator = (*value)[0];
            continue;
        }
        bool known = false;
        for (const InputRow& row : InputTable) {
            if (row.option == name) {
                options.given[IndexOf(row.input)] = std::string(*value);
                known = true;
                break;
            }
        }
        if (!known)
            return Failure("unknown option '" + std::string(argument) + "'");
    }
    return {std::move(options), {}};
}

} // namespace quorvel::cli

#include "CliOptions.h"

#include "DecimalSeparator.h"

#include <array>

namespace quorvel::cli {
namespace {

struct TextOption {
    std::string_view longName;
    std::string EditTexts::*edit;
};

constexpr std::array<TextOption, 10> TextOptions{{
    {"diameter", &EditTexts::Edit1},
    {"ld", &EditTexts::Edit2},
    {"depth", &EditTexts::Edit3},
    {"rpm", &EditTexts::Edit4},
    {"rate", &EditTexts::Edit5},
    {"power", &EditTexts::Edit6},
    {"n", &EditTexts::Edit10},
    {"new-diameter", &EditTexts::Edit7},
    {"new-ld", &EditTexts::Edit8},
    {"report", &EditTexts::Edit9},
}};

ParseResult Failure(std::string why) { return {std::nullopt, std::move(why)}; }

} // namespace

std::string_view UsageText() {
    return "Usage: quorvel-cli [OPTION]...\n"
           "Scales up a single-screw extruder by six rules and writes the report.\n"
           "\n"
           "Existing extruder:\n"
           "  --diameter=VALUE       screw diameter, cm (default 6.5)\n"
           "  --ld=VALUE             L/D (default 29.0)\n"
           "  --depth=VALUE          channel depth of the metering zone, cm (default 0.4)\n"
           "  --rpm=VALUE            screw speed, rpm (default 60.5)\n"
           "  --rate=VALUE           output, kg/hr (default 60.9)\n"
           "  --power=VALUE          drive power, kW (default 20.0)\n"
           "  --n=VALUE              power-law index of the melt (default 0.7)\n"
           "Larger extruder:\n"
           "  --new-diameter=VALUE   screw diameter, cm (default 15.0)\n"
           "  --new-ld=VALUE         L/D, used by the Lutterbeck rule (default 29.0)\n"
           "Report:\n"
           "  -o, --report=FILE      report file (default result.txt, in the current directory)\n"
           "  --decimal-separator=C  decimal separator of inputs and report (default: the locale's)\n"
           "  --help                 show this help\n"
           "\n"
           "Values are read as in the window; defaults use the decimal separator in effect.\n"
           "Exit status: 0 success, 64 usage error, 65 input data not proper,\n"
           "70 floating-point error in a rule, 73 report file can not open,\n"
           "74 I/O error while writing the report.\n";
}

EditTexts CliOptions::Texts(char separator) const {
    EditTexts texts = InitialEditTexts(separator);
    for (std::size_t i = 0; i < TextOptions.size(); ++i)
        if (isGiven[i])
            texts.*TextOptions[i].edit = given.*TextOptions[i].edit;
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
            name = "report";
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
        for (std::size_t k = 0; k < TextOptions.size() && !known; ++k) {
            if (TextOptions[k].longName == name) {
                options.given.*TextOptions[k].edit = std::string(*value);
                options.isGiven[k] = true;
                known = true;
            }
        }
        if (!known)
            return Failure("unknown option '" + std::string(argument) + "'");
    }
    return {std::move(options), {}};
}

} // namespace quorvel::cli

#include "CliRun.h"
#include "DecimalSeparator.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    quorvel::LoadDecimalSeparatorFromLocale();
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return quorvel::cli::RunCli(arguments, std::cout, std::cerr);
}

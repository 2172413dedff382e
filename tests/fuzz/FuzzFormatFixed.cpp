/*
 * libFuzzer entry that runs CheckFormatFixed on each input and aborts with the finding printed, so
 * the input is saved.
 */
#include "FuzzChecks.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string problem = quorvel::fuzz::CheckFormatFixed(data, size);
    if (!problem.empty()) {
        std::fprintf(stderr, "finding: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}

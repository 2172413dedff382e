// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-process time of programs started in turn, RUNS rounds, each round
// starting every program once, so that the machine's drift falls on all of
// them alike. Prints each program's median and its ratio to the first.
//   quorvel_time_alternately RUNS PROGRAM...
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

double MillisecondsToRun(const char* program) {
    char* arguments[] = {const_cast<char*>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program, nullptr, nullptr, arguments, environ) != 0) {
        std::perror(program);
        std::exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", program);
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: quorvel_time_alternately RUNS PROGRAM...\n");
        return 64;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<std::vector<double>> times(static_cast<std::size_t>(argc - 2));
    for (int round = 0; round < runs; ++round)
        for (int p = 2; p < argc; ++p)
            times[static_cast<std::size_t>(p - 2)].push_back(MillisecondsToRun(argv[p]));
    const double first = Median(times[0]);
    for (int p = 2; p < argc; ++p) {
        const double median = Median(times[static_cast<std::size_t>(p - 2)]);
        std::printf("%-60s %8.3f ms  %.2f\n", argv[p], median, median / first);
    }
    return 0;
}

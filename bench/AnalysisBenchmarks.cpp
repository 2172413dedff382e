// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis against the work it cannot avoid: a sweep into CSV against
// its logarithms, exponentials and shortest digit conversions; one
// comparison against one whole report case.
#include "calc/Analysis.h"
#include "run/AnalysisCommands.h"
#include "run/InputTable.h"
#include "run/ReadInputs.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {
using namespace quorvel;

// The sweep's size; it sets the range's count, the row and byte counters, and the reserve for the
// floor's precomputed numbers.
constexpr std::uint64_t SweepDiameters = 100'000;

// Each benchmark asks with the same default texts read with '.', and differs only in the output
// format it passes.
AnalysisRequest DefaultRequest(AnalysisFormat format) {
    AnalysisRequest request;
    request.texts = DefaultInputTexts('.');
    request.format = format;
    // Only the MaxRpm analysis text is set; the other analysis texts keep whatever a
    // default-constructed request holds.
    request.analysisTexts[static_cast<std::size_t>(AnalysisInput::MaxRpm)] = "40";
    return request;
}

// The values are 6.5, 6.5 + 99 999 × 0.01 = 1006.49, 0.01 and 100 000, so the last value lies
// exactly count − 1 steps of 0.01 above the first.
SweepRange BenchmarkRange() { return {6.5, 6.5 + (SweepDiameters - 1) * 0.01, 0.01, SweepDiameters}; }

void BM_SweepCsv(benchmark::State& state) {
    const AnalysisRequest request = DefaultRequest(AnalysisFormat::Csv);
    const SweepRange range = BenchmarkRange();
    std::string csv;
    // 256u << 20 is 268 435 456 bytes, reserved once so that appends inside the timed loop never
    // reallocate.
    csv.reserve(256u << 20);
    // Appends each piece to csv and answers true for every piece, so the sink never refuses.
    const TextSink sink = [&csv](std::string_view text) {
        csv += text;
        return true;
    };
    for (auto _ : state) {
        // clear keeps the reserved capacity, so every iteration writes into the same buffer.
        csv.clear();
        RunSweep(request, range, sink);
        benchmark::DoNotOptimize(csv.data());
    }
    // Rows are counted, not measured: 100 000 diameters times one row per rule.
    state.counters["rows"] = static_cast<double>(SweepDiameters * AllScaleUpRules.size());
    // Read after the loop, so this is the size of the last iteration's output.
    state.counters["bytes"] = static_cast<double>(csv.size());
}
BENCHMARK(BM_SweepCsv)->Unit(benchmark::kMillisecond);

// Per row: the four ln/exp pairs of the scaled values, and std::to_chars
// (shortest) of the row's 17 numbers, the very numbers the sweep writes.
void BM_SweepFloor(benchmark::State& state) {
    // Everything up to the timed loop precomputes the exact numbers the sweep would write, so the
    // timed loop only converts and appends.
    const SweepRange range = BenchmarkRange();
    ScaleUpCase inputs;
    ReadInputs(inputs, DefaultInputTexts('.'), '.');
    std::vector<double> numbers;
    // Seventeen numbers per row, one row per rule per diameter.
    numbers.reserve(SweepDiameters * AllScaleUpRules.size() * 17);
    for (std::uint64_t k = 0; k < range.count; ++k) {
        inputs.DiameterNew = range.Diameter(k);
        // The optionals dereferenced below are assumed to hold values for every rule at the
        // default inputs.
        for (const RuleAnalysis& r : Analyse(inputs, {}, std::nullopt).rules) {
            const DerivedQuantities& q = r.quantities;
            for (double value : {inputs.DiameterNew, r.machine.diameter, r.machine.ld, r.machine.depth, r.machine.rpm,
                                 r.machine.output, r.machine.power, *q.tipSpeed, *q.shearRate, *q.specificEnergy,
                                 *q.torque, *q.specificOutput, *r.residenceTimeRatio, r.record.ExpDepth,
                                 r.record.ExpRpm, r.record.ExpOutput, r.record.ExpPower})
                numbers.push_back(value);
        }
    }
    // Four exponents, one ln/exp pair each, per row.
    const std::array<double, 4> exponents{0.5, -1.0, 1.5, 1.5};
    std::string csv;
    csv.reserve(256u << 20);
    char buffer[32];
    for (auto _ : state) {
        csv.clear();
        std::size_t next = 0;
        // Integer division maps row to diameter: with R rules, rows 0 to R − 1 use Diameter(0),
        // rows R to 2R − 1 use Diameter(1).
        for (std::uint64_t row = 0; row < SweepDiameters * AllScaleUpRules.size(); ++row) {
            // Computed in long double and passed to DoNotOptimize so that neither the division nor
            // the logarithm below can be folded or hoisted out of the loop.
            long double ratio = range.Diameter(row / AllScaleUpRules.size()) / 6.5L;
            benchmark::DoNotOptimize(ratio);
            for (double e : exponents)
                benchmark::DoNotOptimize(std::exp(std::log(ratio) * e));
            // next was reset to 0 at the start of the iteration, so each pass walks all
            // precomputed numbers once in order.
            for (int i = 0; i < 17; ++i) {
                // Shortest round-trip form; no double needs more than 24 characters, so 32 bytes
                // always suffice.
                const auto end = std::to_chars(buffer, buffer + sizeof buffer, numbers[next++]).ptr;
                csv.append(buffer, end);
                // A comma follows every number, including the row's last, before the CRLF.
                csv += ',';
            }
            csv += "\r\n";
        }
        benchmark::DoNotOptimize(csv.data());
    }
}
BENCHMARK(BM_SweepFloor)->Unit(benchmark::kMillisecond);

void BM_Compare(benchmark::State& state) {
    const AnalysisRequest request = DefaultRequest(AnalysisFormat::Json);
    std::string json;
    // 16 384 bytes are reserved up front, so the JSON report is expected to fit without regrowing.
    json.reserve(16384);
    const TextSink sink = [&json](std::string_view text) {
        json += text;
        return true;
    };
    for (auto _ : state) {
        json.clear();
        RunCompare(request, sink);
        benchmark::DoNotOptimize(json.data());
    }
}
BENCHMARK(BM_Compare);

} // namespace

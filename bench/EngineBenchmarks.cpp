// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Each product benchmark stands beside the standard-library work it cannot
// avoid: reading against std::from_chars, formatting against std::to_chars,
// a whole case against its logarithms, exponentials and digit conversions.
#include "calc/ComputeRule.h"
#include "calc/NumberReader.h"
#include "report/FormatFixed.h"
#include "report/ReportText.h"
#include "run/InputTable.h"
#include "run/ReadInputs.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {
using namespace quorvel;

// The default texts of the nine numeric inputs.
const std::vector<std::string> DefaultTexts = [] {
    std::vector<std::string> texts;
    // Keeps only rows for which IsNumber holds, in table order, so index i is the i-th numeric
    // row's default text.
    for (const InputRow& row : InputTable)
        if (row.IsNumber())
            texts.emplace_back(row.defaultText);
    return texts;
}();

// One number with the precision and digits that BM_FormatFixed passes to AppendFixed.
struct Setting {
    double value;
    int precision, digits;
};

ScaleUpCase ReadDefaultCase() {
    ScaleUpCase c;
    // The texts and the reader both use '.', so the default texts read back without separator
    // mismatch.
    ReadInputs(c, DefaultInputTexts('.'), '.');
    return c;
}

// The 69 numbers of the default report with their settings, in file order.
std::vector<Setting> DefaultReportNumbers() {
    ScaleUpCase c = ReadDefaultCase();
    // Seven numbers from the original case come first, before any rule is computed.
    std::vector<Setting> numbers{{c.DiameterOrig, 5, 2}, {c.LdOrig, 5, 2},    {c.DepthOrig, 5, 2}, {c.RpmOrig, 5, 1},
                                 {c.OutputOrig, 6, 1},   {c.PowerOrig, 6, 1}, {c.PowerLawN, 6, 1}};
    // The same case c carries over from rule to rule, since ComputeRule changes it in place; the
    // list's length is 7 + 10 per rule + 1 per rule that UsesPowerLawIndex.
    for (ScaleUpRule rule : AllScaleUpRules) {
        ComputeRule(c, rule);
        if (UsesPowerLawIndex(rule))
            numbers.push_back({c.PowerLawN, 5, 3});
        for (Setting s :
             {Setting{c.DiameterNew, 5, 2}, Setting{c.LdNew, 5, 2}, Setting{c.DepthNew, 5, 2}, Setting{c.RpmNew, 5, 1},
              Setting{c.OutputNew, 6, 1}, Setting{c.PowerNew, 6, 1}, Setting{c.ExpDepth, 5, 3}, Setting{c.ExpRpm, 5, 3},
              Setting{c.ExpOutput, 5, 3}, Setting{c.ExpPower, 5, 3}})
            numbers.push_back(s);
    }
    return numbers;
}

// The product reader's counterpart to BM_FromChars, over the same texts.
void BM_ReadInputs(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& text : DefaultTexts)
            benchmark::DoNotOptimize(ReadNumber(text, '.'));
}
BENCHMARK(BM_ReadInputs);

void BM_FromChars(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : DefaultTexts) {
            double value = 0;
            // The result is ignored; on a parse failure from_chars leaves value at 0.
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    }
}
BENCHMARK(BM_FromChars);

// Formats every report number, so the out string grows by one whole report's numbers per
// iteration.
void BM_FormatFixed(benchmark::State& state) {
    const auto numbers = DefaultReportNumbers();
    std::string out;
    out.reserve(4096);
    for (auto _ : state) {
        out.clear();
        for (const Setting& s : numbers)
            AppendFixed(out, s.value, s.precision, s.digits, '.');
        benchmark::DoNotOptimize(out.data());
    }
    // The count per iteration, so the time per number can be worked out from the result.
    state.counters["numbers"] = static_cast<double>(numbers.size());
}
BENCHMARK(BM_FormatFixed);

void BM_ToChars(benchmark::State& state) {
    const auto numbers = DefaultReportNumbers();
    char buffer[64];
    for (auto _ : state) {
        for (const Setting& s : numbers) {
            // Precision 17 in scientific form gives one digit before the point and 17 after, well
            // within 64 bytes.
            auto end = std::to_chars(buffer, buffer + sizeof buffer, s.value, std::chars_format::scientific, 17);
            benchmark::DoNotOptimize(end.ptr);
        }
        // Forces the buffer writes to count as observable, since the conversions' results are
        // otherwise discarded.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ToChars);

// Parsing, computing and formatting the whole report end to end.
void BM_WholeCase(benchmark::State& state) {
    const InputTexts texts = DefaultInputTexts('.');
    std::string report;
    report.reserve(4096);
    for (auto _ : state) {
        // A fresh case each iteration, since ComputeRule changes c and the next iteration must
        // start from the default inputs again.
        ScaleUpCase c;
        ReadInputs(c, texts, '.');
        report.clear();
        AppendInputSection(report, c, '.');
        for (ScaleUpRule rule : AllScaleUpRules) {
            ComputeRule(c, rule);
            // Each rule's section must follow its ComputeRule, because it formats the values that
            // call just left in c.
            AppendRuleSection(report, c, rule, '.');
        }
        benchmark::DoNotOptimize(report.data());
    }
}
BENCHMARK(BM_WholeCase);

void BM_Floor(benchmark::State& state) {
    const auto numbers = DefaultReportNumbers();
    // 15 / 6.5 ≈ 2.3077, one fixed ratio used for every pair.
    const long double ratio = 15.0L / 6.5L;
    const std::array<double, 4> exponents{0.5, -1.0, 1.5, 1.5};
    char buffer[64];
    for (auto _ : state) {
        // Six rules times four exponents gives 24 ln/exp pairs per iteration.
        for (int rule = 0; rule < 6; ++rule)
            for (double e : exponents) {
                // Passing the constant through DoNotOptimize each time stops the compiler from
                // computing the pair once at compile time.
                benchmark::DoNotOptimize(ratio);
                benchmark::DoNotOptimize(std::exp(std::log(ratio) * e));
            }
        // The same conversions BM_ToChars times, now added on top of the arithmetic.
        for (const Setting& s : numbers) {
            auto end = std::to_chars(buffer, buffer + sizeof buffer, s.value, std::chars_format::scientific, 17);
            benchmark::DoNotOptimize(end.ptr);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Floor);

} // namespace

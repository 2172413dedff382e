// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis subcommands as a script sees them: formats, statuses and
// messages, with the engine's own doubles as the oracle for every number.
#include "calc/Analysis.h"
#include "cli/CliRun.h"
#include "tests/support/DefaultCase.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <vector>

namespace quorvel::cli {
namespace {

// The exit status and the full text of both streams from one run.
struct Output {
    int status;
    std::string out, err;
};

Output RunQuorvelCli(std::vector<std::string_view> arguments, CliEnvironment environment = {}) {
    std::ostringstream out, err;
    const int status = RunCli(arguments, environment, out, err);
    return {status, out.str(), err.str()};
}

// Keeps empty pieces and always pushes the text after the last separator, so n separators give n +
// 1 parts. For example, "a\r\nb\r\n" split on "\r\n" gives "a", "b" and "". This is why CSV line
// counts include one empty piece at the end.
std::vector<std::string> Split(const std::string& text, std::string_view separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + separator.size())
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The whole text must parse, or a non-fatal failure is recorded that names the text, and 0 comes
// back if nothing was parsed. Callers compare the result with EXPECT_EQ, which is exact, so the
// CLI must print enough digits for from_chars to land on the very same double.
double Parse(const std::string& text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(result.ec == std::errc() && result.ptr == text.data() + text.size()) << text;
    return value;
}

// Every number of the CSV reads back as the engine's double, bit for bit.
TEST(CompareCli, CsvNumbersAreTheEnginesDoubles) {
    // The limit is given as a separate argument here, while the other tests use the
    // "--option=value" form.
    const Output o = RunQuorvelCli({"compare", "--format=csv", "--max-rpm", "30"});
    ASSERT_EQ(o.status, ExitSuccess) << o.err;
    const auto lines = Split(o.out, "\r\n");
    ASSERT_EQ(lines.size(), 9u); // header, existing, six rules, and the empty rest after the last CR LF
    EXPECT_TRUE(lines.back().empty());
    // The header has the rule name, then sixteen numbers, then the error, so the last field is
    // index 17.
    const auto header = Split(lines[0], ",");
    EXPECT_EQ(header.front(), "rule");
    EXPECT_EQ(header[10], "torque_n_m");
    EXPECT_EQ(header.back(), "error");

    // This mirrors the command: the default case with 30 in the first slot of the limits and the
    // other slots unset. Its doubles are the oracle for every printed number.
    const Analysis engine = Analyse(test::DefaultCase(), {30.0, {}, {}, {}}, std::nullopt);
    const auto existing = Split(lines[1], ",");
    EXPECT_EQ(existing[0], "existing");
    EXPECT_EQ(Parse(existing[10]), *engine.existingQuantities.torque);
    // Row i + 2, because the header and the existing machine come before the rules.
    for (std::size_t i = 0; i < engine.rules.size(); ++i) {
        const RuleAnalysis& rule = engine.rules[i];
        const auto fields = Split(lines[i + 2], ",");
        // Every rule row must have as many fields as the header, even when some of its cells are
        // empty.
        ASSERT_EQ(fields.size(), header.size());
        EXPECT_EQ(fields[0], RuleName(rule.rule));
        // Listed in CSV column order, from field 1 to field 16. Torque is expected[9], which is
        // field 10, the column checked in the header above. The optionals are dereferenced because
        // with these inputs every quantity must be present.
        const double expected[] = {rule.machine.diameter,
                                   rule.machine.ld,
                                   rule.machine.depth,
                                   rule.machine.rpm,
                                   rule.machine.output,
                                   rule.machine.power,
                                   *rule.quantities.tipSpeed,
                                   *rule.quantities.shearRate,
                                   *rule.quantities.specificEnergy,
                                   *rule.quantities.torque,
                                   *rule.quantities.specificOutput,
                                   *rule.residenceTimeRatio,
                                   rule.record.ExpDepth,
                                   rule.record.ExpRpm,
                                   rule.record.ExpOutput,
                                   rule.record.ExpPower};
        for (std::size_t k = 0; k < std::size(expected); ++k)
            EXPECT_EQ(Parse(fields[k + 1]), expected[k]) << RuleName(rule.rule) << " " << header[k + 1];
        // Field 17 lists the exceeded limits. Only the rpm limit is set, so it holds "rpm" or
        // nothing.
        EXPECT_EQ(fields[17], rule.limits.Has(Limit::Rpm) ? "rpm" : "");
    }
}

TEST(CompareCli, QuantitiesThatCannotBeComputedAreNullOrEmpty) {
    // With rpm 0 the torque has no value. JSON has to say null, and no spelling of infinity or NaN
    // may appear anywhere in the output.
    const Output json = RunQuorvelCli({"compare", "--format=json", "--rpm=0"});
    ASSERT_EQ(json.status, ExitSuccess) << json.err;
    EXPECT_NE(json.out.find("\"torque_n_m\": null"), std::string::npos);
    for (std::string_view bad : {"inf", "nan", "INF", "NAN"})
        EXPECT_EQ(json.out.find(bad), std::string::npos) << bad;
    const Output csv = RunQuorvelCli({"compare", "--format=csv", "--rpm=0"});
    // Row 1 is the existing machine and field 10 is its torque, so the CSV shows an empty cell
    // where the JSON shows null.
    EXPECT_EQ(Split(Split(csv.out, "\r\n")[1], ",")[10], ""); // the existing machine's torque
}

TEST(CompareCli, JsonHasTheDocumentedShape) {
    const Output o = RunQuorvelCli({"compare", "--format=json", "--target-output=300", "--max-power=90"});
    ASSERT_EQ(o.status, ExitSuccess) << o.err;
    // Key order is fixed. The target output comes first, then the existing machine, and 300 prints
    // without a fractional part.
    EXPECT_TRUE(o.out.starts_with("{\"target_output_kg_hr\": 300, \"existing\": {\"diameter_cm\": 6.5, "));
    EXPECT_TRUE(o.out.ends_with("]}\n"));
    EXPECT_NE(o.out.find("{\"rule\": \"Conventional\", \"diameter_cm\": "), std::string::npos);
    // With a power limit of 90, the Conventional rule exceeds it. The limit shows up in
    // limits_exceeded while the error stays null.
    EXPECT_NE(o.out.find("\"exponents\": {\"depth\": 0.5, \"rpm\": -1, \"output\": 1.5, \"power\": 1.5}, "
                         "\"limits_exceeded\": [\"power\"], \"error\": null}"),
              std::string::npos);
}

TEST(CompareCli, TableUsesTheSeparatorAndFitsAHundredColumns) {
    // The --decimal-separator option overrides the environment's '.', so every number in the table
    // uses ','.
    const Output o = RunQuorvelCli({"compare", "--decimal-separator=,", "--max-rpm=30"}, {'.', true});
    ASSERT_EQ(o.status, ExitSuccess) << o.err;
    EXPECT_TRUE(o.out.starts_with("rule ")); // a table on a terminal
    // No line of the table may be longer than 100 characters.
    for (const std::string& line : Split(o.out, "\n"))
        EXPECT_LE(line.size(), 100u) << line;
    EXPECT_NE(o.out.find("Maddock       15,00   29,00  0,6076   39,83!"), std::string::npos) << o.out;
    // Without that environment, the same subcommand writes CSV instead.
    EXPECT_TRUE(RunQuorvelCli({"compare"}).out.starts_with("rule,")); // CSV into a pipe
}

struct StatusCase {
    std::vector<std::string_view> arguments;
    int status;
    // Compared whole, with no prefix matching.
    std::string err; // exact
};

TEST(AnalysisCli, StatusesAndMessages) {
    const std::string inputLine = "Input data is not proper, change and try again!\n";
    const StatusCase cases[] = {
        {{"compare", "--diameter=7,5"},
         ExitInputNotProper,
         inputLine + "quorvel-cli: --diameter: \"7,5\" is not a number (decimal separator \".\")\n"},
        {{"compare", "--max-torque", "lots"},
         ExitInputNotProper,
         inputLine + "quorvel-cli: --max-torque: \"lots\" is not a number (decimal separator \".\")\n"},
        {{"sweep", "--new-diameter=10:20:5", "--n=x"},
         ExitInputNotProper,
         inputLine + "quorvel-cli: --n: \"x\" is not a number (decimal separator \".\")\n"},
        {{"compare", "--diameter=0"}, ExitFloatingPointError, ""},
        {{"compare", "--target-output=0"}, ExitFloatingPointError, ""},
        {{"sweep"}, ExitUsage, "quorvel-cli: sweep needs --new-diameter=FROM:TO:STEP\nTry 'quorvel-cli --help'.\n"},
        {{"sweep", "--new-diameter", "20:10:1"},
         ExitUsage,
         "quorvel-cli: --new-diameter: the range ends below its start\nTry 'quorvel-cli sweep --help'.\n"},
        {{"sweep", "--new-diameter=10:20:1", "--format=table"},
         ExitUsage,
         "quorvel-cli: unknown format 'table'\nTry 'quorvel-cli --help'.\n"},
        {{"compare", "--report=x.txt"},
         ExitUsage,
         "quorvel-cli: unknown option '--report=x.txt'\nTry 'quorvel-cli --help'.\n"},
        {{"--bogus"}, ExitUsage, "quorvel-cli: unknown option '--bogus'\nTry 'quorvel-cli --help'.\n"},
        {{"compare", "--max-rpm"},
         ExitUsage,
         "quorvel-cli: option '--max-rpm' needs a value\nTry 'quorvel-cli --help'.\n"},
        {{"--version"}, ExitSuccess, ""},
    };
    // Held for the whole loop. The report check below uses a path relative to the current
    // directory.
    test::TempDirectory directory;
    for (const StatusCase& c : cases) {
        const Output o = RunQuorvelCli(c.arguments);
        // The first and last argument are enough to tell the cases apart in a failure.
        EXPECT_EQ(o.status, c.status) << c.arguments.front() << " " << c.arguments.back();
        EXPECT_EQ(o.err, c.err);
        EXPECT_FALSE(std::filesystem::exists("result.txt")); // no subcommand writes a report
    }
    EXPECT_EQ(RunQuorvelCli({"--version"}).out, "quorvel-cli 1.0.0\n");
    // A rule with an error is that rule's row; the others still answer.
    const Output failing = RunQuorvelCli({"compare", "--format=csv", "--diameter=0"});
    // There are still nine pieces: header, existing machine, six rules and the empty rest. Every
    // rule fails on the zero diameter, yet each one keeps its row.
    EXPECT_EQ(Split(failing.out, "\r\n").size(), 9u);
    // The error text fills the last field, right before the line end.
    EXPECT_NE(failing.out.find(",Floating point division by zero\r\n"), std::string::npos);
}

TEST(SweepCli, OneRowPerDiameterAndRuleWithTheDiameterFromItsIndex) {
    // From 7 to 8 in steps of 0.1, both ends included, gives 11 diameters. With six rules per
    // diameter that is 66 rows.
    const Output csv = RunQuorvelCli({"sweep", "--new-diameter=7:8:0.1", "--format=csv"});
    ASSERT_EQ(csv.status, ExitSuccess) << csv.err;
    const auto lines = Split(csv.out, "\r\n");
    // The header, 66 rows and the empty rest after the final CR LF.
    ASSERT_EQ(lines.size(), 1 + 11 * 6 + 1u);
    EXPECT_TRUE(lines[0].starts_with("rule,new_diameter_cm,diameter_cm,"));
    for (std::size_t k = 0; k < 11; ++k)
        for (std::size_t r = 0; r < 6; ++r) {
            const auto fields = Split(lines[1 + 6 * k + r], ",");
            // The expected diameter is 7 + k * 0.1 from the index k. Adding 0.1 again and again
            // would drift away from it, and this comparison is exact.
            EXPECT_EQ(Parse(fields[1]), 7 + static_cast<double>(k) * 0.1);
            // Field 1 is the swept diameter and field 2 is the rule's new diameter. Their texts
            // must match character for character.
            EXPECT_EQ(fields[1], fields[2]); // the rule's new diameter is the swept one
        }

    const Output json = RunQuorvelCli({"sweep", "--new-diameter=7:8:0.5", "--format=json"});
    const auto objects = Split(json.out, "\n");
    // A step of 0.5 gives 7, 7.5 and 8, with one JSON object per line, plus the empty rest after
    // the last newline.
    ASSERT_EQ(objects.size(), 3 + 1u);
    EXPECT_TRUE(objects[2].starts_with("{\"new_diameter_cm\": 8, \"existing\": {"));
}

TEST(SweepCli, OutputThatCannotBeWrittenIsStatus74) {
    // With no buffer behind it, every write sets badbit, so the first write of the run already
    // fails.
    std::ostream broken(nullptr); // every write fails
    std::ostringstream err;
    const std::vector<std::string_view> arguments{"sweep", "--new-diameter=7:8:0.1"};
    // A failed write to the output ends the run with the I/O status and a single message on
    // standard error.
    EXPECT_EQ(RunCli(arguments, {}, broken, err), ExitIoError);
    EXPECT_EQ(err.str(), "quorvel-cli: the output could not be written\n");
}

} // namespace
} // namespace quorvel::cli

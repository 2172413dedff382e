// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportText.h"

#include "report/FormatFixed.h"

#include <string_view>

namespace quorvel {
namespace {

// Every line written through SectionWriter ends in this CR LF pair, blank lines included, so the
// bytes do not depend on the platform.
constexpr std::string_view LineEnd = "\r\n";

// Value labels: 51 characters, "=" in column 49, the number from column 52.
constexpr std::string_view DiameterLabel = "    Screw Diameter (cm)                         =  ";
constexpr std::string_view LdLabel = "    L/D (-)                                     =  ";
constexpr std::string_view DepthLabel = "    Channel Depth of Meter. Zone (cm)           =  ";
constexpr std::string_view RpmLabel = "    R.P.M. (rpm)                                =  ";
constexpr std::string_view OutputLabel = "    Output (kg/hr)                              =  ";
constexpr std::string_view PowerLabel = "    Power (kW)                                  =  ";
constexpr std::string_view PowerLawLabel = "    Power Law Parameter <n>  (-)                =  ";

constexpr std::string_view InputTitle = "    [ Input data of original extruder] ";
constexpr std::string_view ColumnHeader = "                        D        L       Hm       N       Q       Hp";
// The factor line prints 1.0 for D and for L as fixed text, not from the record. The four
// exponents then follow under the Hm, N, Q and Hp columns.
constexpr std::string_view FactorLineStart = "    Scale-up factor    1.0      1.0     ";

// Holds the two numbers AppendFixed takes for one kind of value, passed to it as its precision and
// digits arguments.
struct Setting {
    int precision, digits;
};
constexpr Setting LengthSetting{5, 2};   // diameter, L/D, depth
constexpr Setting SpeedSetting{5, 1};    // screw speed
constexpr Setting OutputSetting{6, 1};   // output, power, index in the input section
constexpr Setting ExponentSetting{5, 3}; // exponents, index in rule sections

std::string_view TitleOf(ScaleUpRule rule) {
    switch (rule) {
    case ScaleUpRule::Conventional: return "    [ Conventional scale-up ] ";
    case ScaleUpRule::Maddock: return "    [ Maddock scale-up ] ";
    case ScaleUpRule::Pearson: return "    [ Pearson scale-up ] ";
    case ScaleUpRule::Fischer: return "    [ Fischer scale-up ] ";
    case ScaleUpRule::Yoshida: return "    [ Yoshida scale-up for medium viscosity ] ";
    case ScaleUpRule::Lutterbeck: return "    [ Lutterbeck scale-up ] ";
    }
    // A rule value outside the switch gets an empty title, so its section still has a title line,
    // but that line holds only CR LF.
    return {};
}

// Keeps a reference to the caller's string and the separator, and appends to that string, so the
// sections build up in the caller's buffer.
class SectionWriter {
public:
    SectionWriter(std::string& out, char separator) : out_(out), separator_(separator) {}

    void Line(std::string_view text = {}) {
        out_ += text;
        out_ += LineEnd;
    }
    // Writes the label, then the number, then CR LF. Because every label has the same width, the
    // numbers line up in one column.
    void Value(std::string_view label, double value, Setting setting) {
        out_ += label;
        Number(value, setting);
        out_ += LineEnd;
    }
    void FactorLine(const ScaleUpCase& c) {
        out_ += FactorLineStart;
        Number(c.ExpDepth, ExponentSetting);
        // Puts three spaces before each of the remaining exponents, in the header's order: N, Q,
        // Hp.
        for (double exponent : {c.ExpRpm, c.ExpOutput, c.ExpPower}) {
            out_ += "   ";
            Number(exponent, ExponentSetting);
        }
        out_ += LineEnd;
    }

private:
    void Number(double value, Setting setting) {
        AppendFixed(out_, value, setting.precision, setting.digits, separator_);
    }
    std::string& out_;
    char separator_;
};

} // namespace

// Opens with one blank line and the title, then lists the existing machine's seven values. The
// power-law index is printed here with OutputSetting.
void AppendInputSection(std::string& out, const ScaleUpCase& c, char separator) {
    SectionWriter w(out, separator);
    w.Line();
    w.Line(InputTitle);
    w.Value(DiameterLabel, c.DiameterOrig, LengthSetting);
    w.Value(LdLabel, c.LdOrig, LengthSetting);
    w.Value(DepthLabel, c.DepthOrig, LengthSetting);
    w.Value(RpmLabel, c.RpmOrig, SpeedSetting);
    w.Value(OutputLabel, c.OutputOrig, OutputSetting);
    w.Value(PowerLabel, c.PowerOrig, OutputSetting);
    w.Value(PowerLawLabel, c.PowerLawN, OutputSetting);
}

// Meant to follow the input section, once per rule. It writes two blank lines, the rule's title,
// the new machine's values, one blank line, the column header and the exponent line.
void AppendRuleSection(std::string& out, const ScaleUpCase& c, ScaleUpRule rule, char separator) {
    SectionWriter w(out, separator);
    w.Line();
    w.Line();
    w.Line(TitleOf(rule));
    // The index is repeated only for rules where UsesPowerLawIndex holds, and here it is printed
    // with ExponentSetting. The same n can therefore appear with different formatting in the input
    // section and in a rule section.
    if (UsesPowerLawIndex(rule))
        w.Value(PowerLawLabel, c.PowerLawN, ExponentSetting);
    w.Value(DiameterLabel, c.DiameterNew, LengthSetting);
    w.Value(LdLabel, c.LdNew, LengthSetting);
    w.Value(DepthLabel, c.DepthNew, LengthSetting);
    w.Value(RpmLabel, c.RpmNew, SpeedSetting);
    w.Value(OutputLabel, c.OutputNew, OutputSetting);
    w.Value(PowerLabel, c.PowerNew, OutputSetting);
    w.Line();
    w.Line(ColumnHeader);
    w.FactorLine(c);
}

} // namespace quorvel

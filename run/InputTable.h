// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/ScaleUpCase.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel {

// Every input of a run, in reading order: the order the numbers are read
// and checked in, the order of the command line's options and of its help.
enum class Input : std::size_t {
    Diameter,
    Ld,
    Depth,
    Rpm,
    Output,
    Power,
    PowerLawIndex,
    NewDiameter,
    NewLd,
    ReportName,
};

enum class InputGroup { ExistingExtruder, LargerExtruder, Report };

struct InputRow {
    Input input;
    std::string_view edit;        // the main window's edit that holds it
    double ScaleUpCase::*field;   // where it is read to; none for the report name
    std::string_view defaultText; // written with "."; shown with the separator in force
    std::string_view option;      // command-line option, without "--"
    std::string_view unit;        // "" for a ratio or a name
    std::string_view description; // one line, lower case
    InputGroup group;
    bool editableInWindow; // the others are shown greyed, fixed

    bool IsNumber() const { return field != nullptr; }
};

// The one list of inputs. Adding an input is one row here plus its use.
// One row per input, laid out by hand.
// clang-format off
inline constexpr std::array<InputRow, 10> InputTable{{
    //input                edit      record field                 default       option          unit     description                            group                         window
    {Input::Diameter,      "Edit1",  &ScaleUpCase::DiameterOrig,  "6.5",        "diameter",     "cm",    "screw diameter",                      InputGroup::ExistingExtruder, true},
    {Input::Ld,            "Edit2",  &ScaleUpCase::LdOrig,        "29.0",       "ld",           "",      "L/D",                                 InputGroup::ExistingExtruder, true},
    {Input::Depth,         "Edit3",  &ScaleUpCase::DepthOrig,     "0.4",        "depth",        "cm",    "channel depth of the metering zone",  InputGroup::ExistingExtruder, true},
    {Input::Rpm,           "Edit4",  &ScaleUpCase::RpmOrig,       "60.5",       "rpm",          "rpm",   "screw speed",                         InputGroup::ExistingExtruder, true},
    {Input::Output,        "Edit5",  &ScaleUpCase::OutputOrig,    "60.9",       "rate",         "kg/hr", "output",                              InputGroup::ExistingExtruder, true},
    {Input::Power,         "Edit6",  &ScaleUpCase::PowerOrig,     "20.0",       "power",        "kW",    "drive power",                         InputGroup::ExistingExtruder, true},
    {Input::PowerLawIndex, "Edit10", &ScaleUpCase::PowerLawN,     "0.7",        "n",            "",      "power-law index of the melt",         InputGroup::ExistingExtruder, false},
    {Input::NewDiameter,   "Edit7",  &ScaleUpCase::DiameterNew,   "15.0",       "new-diameter", "cm",    "screw diameter",                      InputGroup::LargerExtruder,   false},
    {Input::NewLd,         "Edit8",  &ScaleUpCase::LdNewInput,    "29.0",       "new-ld",       "",      "L/D, used by the Lutterbeck rule",    InputGroup::LargerExtruder,   false},
    {Input::ReportName,    "Edit9",  nullptr,                     "result.txt", "report",       "",      "report file",                         InputGroup::Report,           true},
}};
// clang-format on

inline constexpr std::size_t InputCount = InputTable.size();

constexpr std::size_t IndexOf(Input input) { return static_cast<std::size_t>(input); }
constexpr const InputRow& RowOf(Input input) { return InputTable[IndexOf(input)]; }

// The rows are indexed by their Input.
static_assert([] {
    for (std::size_t i = 0; i < InputCount; ++i)
        if (IndexOf(InputTable[i].input) != i)
            return false;
    return true;
}());

// The texts of one run, one per row of the table.
using InputTexts = std::array<std::string, InputCount>;

// A row's default text: numbers with `decimalSeparator`, names as they are.
std::string DefaultText(const InputRow& row, char decimalSeparator);

// The texts a new window (or a command line without options) starts with.
InputTexts DefaultInputTexts(char decimalSeparator);

} // namespace quorvel

#pragma once

#include <string>

namespace quorvel {

// The texts of the main window's ten edits, as a run reads them.
struct EditTexts {
    std::string Edit1;  // screw diameter of the existing extruder
    std::string Edit2;  // its L/D
    std::string Edit3;  // channel depth of the metering zone
    std::string Edit4;  // screw speed
    std::string Edit5;  // output
    std::string Edit6;  // power
    std::string Edit7;  // screw diameter of the larger extruder
    std::string Edit8;  // L/D of the larger extruder (Lutterbeck)
    std::string Edit9;  // report file name
    std::string Edit10; // power-law index n
};

// The texts a new window starts with, written with the given separator.
EditTexts InitialEditTexts(char decimalSeparator);

} // namespace quorvel

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorvel {

// The record of one calculation run. Field order follows the record layout
// the report and the rules are specified against; every number is a double.
struct ScaleUpCase {
    double DiameterNew = 0;  // cm, larger extruder
    double DiameterOrig = 0; // cm, existing extruder
    double LdNew = 0;        // L/D of the larger extruder under the last rule
    double LdOrig = 0;
    double DepthNew = 0; // cm, metering-zone channel depth
    double DepthOrig = 0;
    double RpmNew = 0;
    double RpmOrig = 0;
    double OutputNew = 0; // kg/hr
    double OutputOrig = 0;
    double PowerNew = 0; // kW
    double PowerOrig = 0;
    double PowerLawN = 0;  // power-law index n of the melt
    double LdNewInput = 0; // L/D of the larger extruder as typed (Lutterbeck)
    bool InputsValid = false;
    bool WriteOk = false;
    double DiameterRatio = 0; // X = DiameterNew / DiameterOrig
    double ExpDepth = 0;
    double ExpRpm = 0;
    double ExpOutput = 0;
    double ExpPower = 0;
    double PearsonS = 0; // S = 0.5 (1 - n), kept after the Pearson rule
};

} // namespace quorvel

#pragma once

#include "EditTexts.h"
#include "MessageHost.h"
#include "ScaleUpCase.h"

namespace quorvel {

// Reads the nine numeric edits in window order (Edit1..Edit6, Edit10, Edit7,
// Edit8) with the current decimal separator. Stops at the first text that is
// not a number: shows the input message, sets InputsValid false and leaves
// that field and all later ones untouched.
void ReadInputs(ScaleUpCase& scaleUpCase, const EditTexts& texts, MessageHost& host);

} // namespace quorvel

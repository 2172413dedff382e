// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/ComparisonSource.h"

namespace quorvel::ui {

// Loads the comparison module, with Qt Charts behind it, the first time it
// is asked for: beside the executable in the build tree, or in the
// installed library folder. Throws std::runtime_error with the loader's
// reason when it cannot.
CreateComparisonWindow LoadComparisonModule();

} // namespace quorvel::ui

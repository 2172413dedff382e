// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ScaleUpRule.h"

namespace quorvel {

// Gives the display name of each rule, spelled as its enumerator.
std::string_view RuleName(ScaleUpRule rule) {
    switch (rule) {
    case ScaleUpRule::Conventional: return "Conventional";
    case ScaleUpRule::Maddock: return "Maddock";
    case ScaleUpRule::Pearson: return "Pearson";
    case ScaleUpRule::Fischer: return "Fischer";
    case ScaleUpRule::Yoshida: return "Yoshida";
    case ScaleUpRule::Lutterbeck: return "Lutterbeck";
    }
    // Reached only for a value outside the six enumerators, and then gives an empty view.
    return {};
}

} // namespace quorvel

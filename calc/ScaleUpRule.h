// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace quorvel {

// The six scale-up rules, in the order a run computes and reports them.
enum class ScaleUpRule { Conventional, Maddock, Pearson, Fischer, Yoshida, Lutterbeck };

inline constexpr std::array<ScaleUpRule, 6> AllScaleUpRules{ScaleUpRule::Conventional, ScaleUpRule::Maddock,
                                                            ScaleUpRule::Pearson,      ScaleUpRule::Fischer,
                                                            ScaleUpRule::Yoshida,      ScaleUpRule::Lutterbeck};

std::string_view RuleName(ScaleUpRule rule);

// Pearson and Lutterbeck depend on the melt's power-law index and print it.
constexpr bool UsesPowerLawIndex(ScaleUpRule rule) {
    return rule == ScaleUpRule::Pearson || rule == ScaleUpRule::Lutterbeck;
}

} // namespace quorvel

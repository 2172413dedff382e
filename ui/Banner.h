// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace quorvel::ui {

// The banner above the inputs: the six scale-up laws as a table, 512 x 144
// pixels, black on pale yellow.
QImage DrawBanner();

} // namespace quorvel::ui

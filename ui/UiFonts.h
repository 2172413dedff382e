#pragma once

#include <QFont>

namespace quorvel::ui::fonts {

// The windows' Japanese proportional Gothic face at a pixel height.
QFont Gothic(int pixelSize);

} // namespace quorvel::ui::fonts

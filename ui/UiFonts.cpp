#include "UiFonts.h"

namespace quorvel::ui::fonts {

QFont Gothic(int pixelSize) {
    // IPAPGothic is metric-compatible with the proportional Gothic the
    // layout was drawn for; any sans face stands in where it is missing.
    QFont font(QStringLiteral("IPAPGothic"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace quorvel::ui::fonts

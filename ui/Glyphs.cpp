// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quorvel::ui::glyphs {
namespace {

// Each glyph is painted into a square pixmap of `size` pixels that starts transparent, so only
// what the callback draws shows; the callback works in that square's pixel coordinates.
template <typename Draw>
QIcon Drawn(int size, Draw draw) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return QIcon(pixmap);
}

// Body 13×9 from (1,4) with a 5×2 tab above it at the left; `current` only brightens the body
// fill, so CurrentFolder differs from OpenFolder by colour alone.
QIcon Folder(bool open, bool current) {
    return Drawn(16, [=](QPainter& p) {
        p.setPen(QColor(128, 96, 0));
        p.setBrush(current ? QColor(255, 224, 96) : QColor(240, 200, 80));
        p.drawRect(1, 4, 13, 9);
        p.drawRect(1, 2, 5, 2);
        if (open) {
            p.setBrush(QColor(255, 240, 160));
            // The flap leans right and its top edge reaches x 15, past the body's side at 14, so
            // the open front seems to tilt outward.
            QPolygon flap{{3, 7}, {15, 7}, {13, 13}, {1, 13}};
            p.drawPolygon(flap);
        }
    });
}

// A drive's case seen from the front, with its activity light.
void DriveCase(QPainter& p, int top, int height) {
    p.setPen(QColor(64, 64, 64));
    p.setBrush(QColor(192, 192, 192));
    p.drawRect(1, top, 14, height);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 192, 0));
    // The light sits 3 pixels above the case's bottom: for Fixed, top 5 and height 7 put it at y
    // 9.
    p.drawRect(11, top + height - 3, 2, 2);
}

} // namespace

QIcon CheckMark() {
    return Drawn(16, [](QPainter& p) {
        p.setPen(QPen(QColor(0, 160, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}});
    });
}

// The teal leaf is shorter at the top, (3,1) to (10,3), so it reads as a door swung open over the
// grey frame.
QIcon Door() {
    return Drawn(16, [](QPainter& p) {
        p.setPen(QColor(64, 64, 64));
        p.setBrush(QColor(128, 128, 128));
        p.drawRect(3, 1, 10, 14);
        p.setBrush(QColor(0, 128, 128));
        p.drawPolygon(QPolygon{{3, 1}, {10, 3}, {10, 15}, {3, 15}});
        p.setBrush(Qt::yellow);
        p.drawEllipse(QPointF(8.5, 9), 1, 1);
    });
}

QIcon OpenFolder() { return Folder(true, false); }
QIcon CurrentFolder() { return Folder(true, true); }
QIcon ClosedFolder() { return Folder(false, false); }

QIcon Drive(browser::DriveKind kind) {
    return Drawn(16, [kind](QPainter& p) {
        // A kind not listed here draws nothing, leaving a transparent icon.
        switch (kind) {
        case browser::DriveKind::Removable: // a diskette: shutter and label
            p.setPen(QColor(0, 0, 96));
            p.setBrush(QColor(48, 64, 160));
            p.drawRect(2, 1, 12, 14);
            p.setBrush(QColor(200, 200, 200));
            p.drawRect(5, 1, 6, 4);
            p.setBrush(Qt::white);
            p.drawRect(4, 8, 8, 6);
            break;
        case browser::DriveKind::Fixed: DriveCase(p, 5, 7); break;
        case browser::DriveKind::Network: // a drive on a cable
            // Raised to top 2, the case ends at y 9, leaving room for the cable below it from y 10
            // to 14.
            DriveCase(p, 2, 7);
            p.setPen(QPen(QColor(0, 96, 0), 1.5));
            p.drawLine(8, 10, 8, 14);
            p.drawLine(3, 14, 13, 14);
            break;
        case browser::DriveKind::CdRom: // a disc
            p.setPen(QColor(96, 96, 96));
            p.setBrush(QColor(210, 220, 235));
            p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(8, 8), 1.5, 1.5);
            break;
        case browser::DriveKind::RamDisk: // a memory chip with its pins
            p.setPen(QColor(0, 64, 0));
            p.setBrush(QColor(0, 128, 64));
            p.drawRect(2, 4, 12, 8);
            // x runs 3, 5, ..., 13: six pins on each long side.
            for (int x = 3; x <= 13; x += 2) {
                p.drawLine(x, 2, x, 4);
                p.drawLine(x, 12, x, 14);
            }
            break;
        }
    });
}

QIcon Application() {
    return Drawn(32, [](QPainter& p) {
        // A screw flight growing to the right: small extruder to large.
        p.setPen(QPen(QColor(40, 40, 120), 2));
        p.setBrush(QColor(255, 255, 192));
        p.drawRoundedRect(1, 1, 30, 30, 5, 5);
        p.setBrush(QColor(90, 110, 200));
        p.drawRect(4, 13, 8, 6);
        p.drawRect(14, 10, 14, 12);
        p.setPen(QPen(Qt::white, 1.5));
        // Flights start at x 17, 21 and 25 and slant 2 pixels right from y 11 to 21, inside the
        // large barrel's x 14 to 28, y 10 to 22.
        for (int x = 17; x < 28; x += 4)
            p.drawLine(x, 11, x + 2, 21);
    });
}

} // namespace quorvel::ui::glyphs

#include "Glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quorvel::ui::glyphs {
namespace {

template <typename Draw>
QIcon Drawn(int size, Draw draw) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return QIcon(pixmap);
}

QIcon Folder(bool open, bool current) {
    return Drawn(16, [=](QPainter& p) {
        p.setPen(QColor(128, 96, 0));
        p.setBrush(current ? QColor(255, 224, 96) : QColor(240, 200, 80));
        p.drawRect(1, 4, 13, 9);
        p.drawRect(1, 2, 5, 2);
        if (open) {
            p.setBrush(QColor(255, 240, 160));
            QPolygon flap{{3, 7}, {15, 7}, {13, 13}, {1, 13}};
            p.drawPolygon(flap);
        }
    });
}

} // namespace

QIcon CheckMark() {
    return Drawn(16, [](QPainter& p) {
        p.setPen(QPen(QColor(0, 160, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}});
    });
}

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
        for (int x = 17; x < 28; x += 4)
            p.drawLine(x, 11, x + 2, 21);
    });
}

} // namespace quorvel::ui::glyphs

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CalcFinished.h"

#include "ui/BevelPanel.h"
#include "ui/Glyphs.h"
#include "ui/UiFonts.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace quorvel::ui {

namespace {
// Narrows a face that runs wider than the layout's 238 pixels, keeping its
// height, so that the whole message stays inside its panel.
void FitToWidth(QLabel* label, int width) {
    // The stretch is the percentage of the natural width that fits, in integer arithmetic. For
    // example, a natural width of 300 and a limit of 238 give 100 * 238 / 300 = 79.
    const int natural = label->sizeHint().width();
    if (natural <= width)
        return;
    QFont font = label->font();
    font.setStretch(100 * width / natural);
    label->setFont(font);
    label->adjustSize();
}
} // namespace

TFinishForm::TFinishForm() {
    setWindowTitle(QStringLiteral("Finsh"));
    // Only a title and a close box are shown, with a fixed-size hint. There are no minimise or
    // maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(308, 179);
    setFont(fonts::Gothic(12));
    setWindowIcon(glyphs::Application());

    Panel1 = new BevelPanel(this, 1, false);
    Panel1->setGeometry(16, 16, 273, 49);
    using fonts::MakeLabel;
    // The message sits at 19, 16 inside the panel and is then narrowed to 238 pixels if it runs
    // wider.
    Label1 =
        MakeLabel(Panel1, QStringLiteral("Calculation is successfully finished !"), 16, QColor(0, 0, 255), {19, 16});
    FitToWidth(Label1, 238);
    BitBtn1 = new QPushButton(glyphs::CheckMark(), QStringLiteral("OK"), this);
    BitBtn1->setGeometry(112, 136, 73, 25);
    // As the default button, OK is pressed by Enter.
    BitBtn1->setDefault(true);
    Label2 = MakeLabel(this, QStringLiteral("2008.8.6"), 15, palette().color(QPalette::WindowText), {122, 104});
    Label3 = MakeLabel(this, QStringLiteral("Quorvel"), 16, QColor(128, 0, 0), {112, 80});
    connect(BitBtn1, &QPushButton::clicked, this, &TFinishForm::BitBtn1Click);
}

void TFinishForm::ShowModal() {
    if (!shownBefore_) {
        shownBefore_ = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->geometry();
            // Centres the dialog on the primary screen's full geometry. Each coordinate is clamped
            // at 0, so on a screen smaller than the dialog it starts at the top-left corner.
            move(std::max(0, (area.width() - width()) / 2), std::max(0, (area.height() - height()) / 2));
        }
    }
    // OK gets the focus before exec, so Space presses it.
    BitBtn1->setFocus();
    exec();
}

void TFinishForm::BitBtn1Click() { accept(); }

void TFinishForm::keyPressEvent(QKeyEvent* event) {
    // QDialog's own handling of Escape would reject the dialog. Swallowing the key leaves OK and
    // the close box as the only ways out.
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // there is no cancel button
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace quorvel::ui

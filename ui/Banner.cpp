// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Banner.h"

#include <QFontMetrics>
#include <QPainter>

#include <array>
#include <vector>

namespace quorvel::ui {
namespace {

// Pale yellow fill behind the whole banner.
constexpr QColor Background(255, 255, 192);
// Y of each horizontal rule. The first two bound the heading row, and each following pair bounds
// one law row. The last one closes the note area, which starts at NoteTop.
constexpr std::array<int, 8> RuleRows{3, 20, 37, 54, 71, 88, 105, 141};
// X of each vertical rule. The first pair bounds the row-name column, and pair c+1, c+2 bounds law
// column c.
constexpr std::array<int, 8> RuleColumns{3, 57, 130, 203, 289, 363, 436, 509};
// The same y as RuleRows[6]. The inner column rules stop here, leaving the note as one open area.
constexpr int NoteTop = 105;

// A run of text in one face: upright or italic, on the line or raised.
struct Piece {
    QString text;
    bool italic = false;
    bool raised = false;
};
using Pieces = std::vector<Piece>;

QFont SerifFont(int pixelSize, bool italic) {
    // The Serif style hint lets Qt fall back to another serif face when DejaVu Serif is not
    // installed.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    return font;
}

class TableWriter {
public:
    explicit TableWriter(QPainter& painter) : painter_(painter) {}

    // Draws the pieces with their baseline at `baseline`, starting at `left`
    // or centred between left and right.
    void Write(const Pieces& pieces, int left, int right, int baseline, bool centred, int size = 11) {
        // Sums the advances first, because centring needs the whole run's width. For example, left
        // 57, right 130 and width 33 start the text at 57 + (130 - 57 - 33) / 2 = 77.
        int width = 0;
        for (const Piece& piece : pieces)
            width += QFontMetrics(FontOf(piece, size)).horizontalAdvance(piece.text);
        int x = centred ? left + (right - left - width) / 2 : left;
        for (const Piece& piece : pieces) {
            const QFont font = FontOf(piece, size);
            painter_.setFont(font);
            // A raised piece is drawn 3 pixels smaller and lifted. At size 11 its baseline moves
            // up by 11 / 2 - 1 = 4 pixels.
            painter_.drawText(x, piece.raised ? baseline - size / 2 + 1 : baseline, piece.text);
            x += QFontMetrics(font).horizontalAdvance(piece.text);
        }
    }

private:
    static QFont FontOf(const Piece& piece, int size) {
        // Raised pieces shrink by 3 pixels, and only the piece's own flag picks italic.
        return SerifFont(piece.raised ? size - 3 : size, piece.italic);
    }
    QPainter& painter_;
};

// X with a raised exponent, as every cell of the law rows shows it.
Pieces Power(const QString& exponent) { return {{QStringLiteral("X"), true, false}, {exponent, false, true}}; }

void DrawRules(QPainter& painter) {
    painter.setPen(Qt::black);
    // Each horizontal rule spans from the first column rule to the last.
    for (int y : RuleRows)
        painter.drawLine(RuleColumns.front(), y, RuleColumns.back(), y);
    for (int x : RuleColumns) {
        // Only the left edge, the rule after the row-name column and the right edge continue down
        // through the note. The others stop at NoteTop.
        const bool throughNote = x == RuleColumns[0] || x == RuleColumns[1] || x == RuleColumns.back();
        painter.drawLine(x, RuleRows.front(), x, throughNote ? RuleRows.back() : NoteTop);
    }
}

void DrawLawTable(TableWriter& writer) {
    const std::array<QString, 6> headings{"Conventional", "Maddock", "Peason", "Fischer", "Yoshida", "Lutterbeck"};
    const std::array<QString, 5> rowNames{"L/Lo", "H/Ho", "N/No", "Q/Qo", "Hp/Hpo"};
    const QString pearsonOutput = QStringLiteral("(3\u22125S)/(2\u22123S)");
    // Row r and column c here give the exponent drawn in law row r under heading c.
    const std::array<std::array<QString, 6>, 5> exponents{{
        {"1", "1", "1", "1", "1", ""},
        {"0.5", "0.5", "(1\u2212S)/(2\u22123S)", "0.7", "0.75", "\u03c8"},
        {"\u22121", "\u22120.5", "\u2212(2\u22122S)/(2\u22123S)", "\u22120.6", "\u22120.25", "\u2212\u03c71"},
        {"1.5", "2", pearsonOutput, "2.1", "2.5", "2+\u03c8\u2212\u03c71"},
        {"1.5", "2", pearsonOutput, "2.1", "2.5", "2+\u03c8\u2212\u03c71"},
    }};
    for (std::size_t column = 0; column < headings.size(); ++column)
        writer.Write({{headings[column]}}, RuleColumns[column + 1], RuleColumns[column + 2], 16, true);
    for (std::size_t row = 0; row < rowNames.size(); ++row) {
        // Each row's baseline is 13 pixels below its top rule. Row 0 gets 20 + 13 = 33.
        const int baseline = RuleRows[row + 1] + 13;
        writer.Write({{rowNames[row], true}}, RuleColumns[0], RuleColumns[1], baseline, true);
        for (std::size_t column = 0; column < headings.size(); ++column) {
            // The first row of the last column shows the word "optional" in place of a power, so
            // the empty exponent there is never drawn.
            const bool optional = row == 0 && column == 5;
            const Pieces cell = optional ? Pieces{{QStringLiteral("optional")}} : Power(exponents[row][column]);
            writer.Write(cell, RuleColumns[column + 1], RuleColumns[column + 2], baseline, true);
        }
    }
}

void DrawNote(TableWriter& writer) {
    constexpr int size = 9;
    const int left = RuleColumns[1] + 4;
    // "Note" is centred in the row-name column. The other note lines are left-aligned from `left`,
    // and their right bound of 0 is ignored because they are not centred.
    writer.Write({{QStringLiteral("Note")}}, RuleColumns[0], RuleColumns[1], NoteTop + 22, true);
    writer.Write({{QStringLiteral("Peason : ")},
                  {QStringLiteral("S = 0.5(1 \u2212 n)"), true},
                  {QStringLiteral("        Yoshida : scale-up for medium viscosity polymer")}},
                 left, 0, NoteTop + 11, false, size);
    writer.Write({{QStringLiteral("Lutterbeck : ")},
                  {QStringLiteral("\u03c9 = \u22121 + ln(L/Lo)/ln(D/Do),  \u03ba = 1 \u2212 n,  "
                                  "\u03c8 = (2 \u2212 \u03ba + \u03c9 + \u03c9(1 \u2212 \u03ba))/(4 \u2212 3\u03ba)"),
                   true}},
                 left, 0, NoteTop + 22, false, size);
    // The third note line has two runs on baseline NoteTop + 33 = 138, 56 and 230 pixels past
    // `left`, just inside the closing rule at 141.
    writer.Write({{QStringLiteral("\u03c71 = 2\u03c8 \u2212 \u03c9"), true}}, left + 56, 0, NoteTop + 33, false, size);
    writer.Write({{QStringLiteral("<"), false},
                  {QStringLiteral("X = D/Do,  n"), true},
                  {QStringLiteral(" : power law factor>"), false}},
                 left + 230, 0, NoteTop + 33, false, size);
}

} // namespace

QImage DrawBanner() {
    QImage image(512, 144, QImage::Format_RGB32); // 24-bit colour in the raster engine's native layout
    // The background is filled before anything is drawn, and the text is drawn after the rules so
    // that it lies over them.
    image.fill(Background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawRules(painter);
    TableWriter writer(painter);
    DrawLawTable(writer);
    DrawNote(writer);
    return image;
}

} // namespace quorvel::ui

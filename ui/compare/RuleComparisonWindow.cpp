// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/compare/RuleComparisonWindow.h"

#include "ui/EtchedGroupBox.h"
#include "ui/compare/AtomicSave.h"
#include "ui/compare/ComparisonTable.h"
#include "ui/compare/RuleChart.h"

#include <QChartView>
#include <QClipboard>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QVBoxLayout>

namespace quorvel::ui {
namespace {

// Field labels of the analysis inputs, in the table's order.
const std::array<const char*, AnalysisInputTable.size()> AnalysisLabels{
    "Max. screw speed (rpm)", "Motor power (kW)", "Max. torque (N m)", "Max. tip speed (m/s)", "Target output (kg/hr)"};

// Used for every text put into the analysis request.
std::string Std(const QString& text) { return text.toStdString(); }

// The label comes back through `label` so FieldName can later name the field by its caption;
// addRow gives both widgets their parent.
QLineEdit* AddField(QFormLayout* form, QLabel*& label, const QString& caption, const QString& text,
                    const QString& placeholder = {}) {
    auto* edit = new QLineEdit(text);
    edit->setPlaceholderText(placeholder);
    edit->setMaximumWidth(110);
    label = new QLabel(caption);
    form->addRow(label, edit);
    return edit;
}

} // namespace

RuleComparisonWindow::RuleComparisonWindow(ComparisonSource& source) : source_(source) {
    setWindowTitle(QStringLiteral("Rule comparison"));
    // Qt quits when the last window with this attribute closes. With it off, this window does not
    // count, so closing the main window can end the application while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    // The main window's own group box: the style's would decode a picture
    // for its frame, and loading the image plug-ins for it is most of what
    // the first opening would cost.
    auto* larger = new EtchedGroupBox(this, font(), QStringLiteral("Larger extruder"));
    auto* largerForm = new QFormLayout(larger);
    // The three fields start from the main window's current text and are edited here independently
    // after that.
    NewDiameter = AddField(largerForm, newDiameterLabel_, QStringLiteral("New screw diameter (cm)"),
                           source.InputText(Input::NewDiameter));
    NewLd = AddField(largerForm, newLdLabel_, QStringLiteral("New L/D (Lutterbeck)"), source.InputText(Input::NewLd));
    PowerLawIndex = AddField(largerForm, powerLawLabel_, QStringLiteral("Power-law index n"),
                             source.InputText(Input::PowerLawIndex));

    auto* limits = new EtchedGroupBox(this, font(), QStringLiteral("Limits and target (empty: none)"));
    auto* limitsForm = new QFormLayout(limits);
    // Field i, its label and AnalysisLabels[i] all follow AnalysisInputTable, which FieldName
    // relies on when it indexes analysisLabels_ by the failing input.
    for (std::size_t i = 0; i < AnalysisInputTable.size(); ++i)
        AnalysisFields[i] = AddField(limitsForm, analysisLabels_[i], QString::fromLatin1(AnalysisLabels[i]), {},
                                     QStringLiteral("none"));

    Status = new QLabel(this);
    Status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Table = new ComparisonTable(this);
    Chart = new RuleChart(this);
    CopyButton = new QPushButton(QStringLiteral("Copy"), this);
    SaveTableButton = new QPushButton(QStringLiteral("Save table…"), this);
    SaveChartButton = new QPushButton(QStringLiteral("Save chart…"), this);

    auto* fields = new QHBoxLayout;
    fields->addWidget(larger);
    fields->addWidget(limits);
    fields->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Status, 1);
    buttons->addWidget(CopyButton);
    buttons->addWidget(SaveTableButton);
    buttons->addWidget(SaveChartButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(Table);
    layout->addLayout(buttons);
    layout->addWidget(Chart, 1);

    // Typing in the main window recomputes here too, since its editable inputs are watched
    // alongside this window's fields.
    std::vector<QLineEdit*> watched = source.EditableInputs();
    watched.insert(watched.end(), {NewDiameter, NewLd, PowerLawIndex});
    watched.insert(watched.end(), AnalysisFields.begin(), AnalysisFields.end());
    for (QLineEdit* edit : watched)
        connect(edit, &QLineEdit::textChanged, this, &RuleComparisonWindow::Recompute);
    connect(CopyButton, &QPushButton::clicked, this, &RuleComparisonWindow::CopyTable);
    connect(SaveTableButton, &QPushButton::clicked, this, &RuleComparisonWindow::AskAndSaveTable);
    connect(SaveChartButton, &QPushButton::clicked, this, &RuleComparisonWindow::AskAndSaveChart);

    resize(690, 780);
    // Fills the table, chart and status before the window is first shown.
    Recompute();
}

AnalysisRequest RuleComparisonWindow::Request() const {
    AnalysisRequest request;
    request.decimalSeparator = source_.DecimalSeparatorInForce();
    // Numeric inputs come from the main window first. The three lines after overwrite the entries
    // this window supplies itself, so their order matters.
    for (const InputRow& row : InputTable)
        if (row.IsNumber())
            request.texts[IndexOf(row.input)] = Std(source_.InputText(row.input));
    request.texts[IndexOf(Input::NewDiameter)] = Std(NewDiameter->text());
    request.texts[IndexOf(Input::NewLd)] = Std(NewLd->text());
    request.texts[IndexOf(Input::PowerLawIndex)] = Std(PowerLawIndex->text());
    // A blank field leaves its entry unset, which the group box's title calls none.
    for (std::size_t i = 0; i < AnalysisFields.size(); ++i)
        if (!AnalysisFields[i]->text().trimmed().isEmpty())
            request.analysisTexts[i] = Std(AnalysisFields[i]->text());
    // CSV is the format SaveTable writes through RunCompare.
    request.format = AnalysisFormat::Csv;
    return request;
}

QString RuleComparisonWindow::FieldName(const AnalysisResult& failure) const {
    // An analysis-field failure is named first. Otherwise badInput is read, and the three fields
    // this window owns are named by its own labels.
    if (failure.badAnalysisInput)
        return analysisLabels_[static_cast<std::size_t>(*failure.badAnalysisInput)]->text();
    switch (*failure.badInput) {
    case Input::NewDiameter: return newDiameterLabel_->text();
    case Input::NewLd: return newLdLabel_->text();
    case Input::PowerLawIndex: return powerLawLabel_->text();
    default: return source_.InputLabel(*failure.badInput);
    }
}

void RuleComparisonWindow::Recompute() {
    AnalysisResult failure;
    const auto read = ReadAnalysisRequest(Request(), failure);
    // Both calls run before the early return, so a later good reading re-enables what a failure
    // greyed.
    Table->SetStale(!read);
    Chart->SetStale(!read);
    if (!read) {
        Status->setText(FieldName(failure) + QStringLiteral(": not a number"));
        return;
    }
    // Read again from the source; Request put the same separator into the request.
    const char separator = source_.DecimalSeparatorInForce();
    const Analysis analysis = AnalyseRequest(*read);
    Table->Show(analysis, read->limits, separator);
    Chart->Show(*read, read->inputs.DiameterNew, separator);
    // Without a target the status is cleared, which also removes an earlier field error.
    Status->setText(read->targetOutput ? QStringLiteral("Each rule at the diameter that gives %1 kg/hr")
                                             .arg(QString::fromStdString(ReadableNumber(read->targetOutput, separator)))
                                       : QString());
}

// Copies the full-precision values, not the four-digit ones shown.
void RuleComparisonWindow::CopyTable() const { QGuiApplication::clipboard()->setText(Table->AsTabSeparated()); }

bool RuleComparisonWindow::SaveTable(const QString& path, QString& error) const {
    return SaveAtomically(
        path,
        [this](QIODevice& device) {
            bool written = true;
            // RunCompare hands over text in pieces. After one short write, written stays false and
            // is returned for each later piece.
            RunCompare(Request(), [&](std::string_view text) {
                written = written && device.write(text.data(), static_cast<qint64>(text.size())) ==
                                         static_cast<qint64>(text.size());
                return written;
            });
            return written;
        },
        error);
}

bool RuleComparisonWindow::SaveChart(const QString& path, QString& error) const {
    QChartView* view = Chart->View;
    // The extension alone picks the format: any name not ending in .svg, whatever filter was
    // chosen, becomes PNG.
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return SaveAtomically(
            path,
            [view](QIODevice& device) {
                QSvgGenerator svg;
                svg.setOutputDevice(&device);
                // Size and view box both match the view, so one widget pixel is one SVG unit.
                svg.setSize(view->size());
                svg.setViewBox(view->rect());
                svg.setTitle(QStringLiteral("Rule comparison"));
                QPainter painter(&svg);
                view->render(&painter);
                // end() reports whether painting on the generator succeeded, and that becomes the
                // writer's result.
                return painter.end();
            },
            error);
    return SaveAtomically(
        path,
        [view](QIODevice& device) {
            // At the chart's resolution times the screen's scale.
            const qreal scale = view->devicePixelRatioF();
            // Sized in device pixels: a 560 by 300 view at scale 2 gives a 1120 by 600 image. The
            // ratio set next keeps render's coordinates in widget pixels.
            QImage image(view->size() * scale, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(scale);
            // Filled first, since a new image's pixels are not initialised.
            image.fill(Qt::white);
            QPainter painter(&image);
            view->render(&painter);
            painter.end();
            // A failed encode makes SaveAtomically cancel, so the target is untouched.
            return image.save(&device, "PNG");
        },
        error);
}

void RuleComparisonWindow::AskAndSaveTable() {
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save table"),
                                                      QStringLiteral("comparison.csv"), QStringLiteral("CSV (*.csv)"));
    QString error;
    // An empty path means the dialog was cancelled: nothing is written and no message appears.
    if (!path.isEmpty() && !SaveTable(path, error))
        QMessageBox::warning(this, windowTitle(), error);
}

void RuleComparisonWindow::AskAndSaveChart() {
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Save chart"), QStringLiteral("comparison.svg"),
                                     QStringLiteral("SVG (*.svg);;PNG (*.png)"));
    QString error;
    if (!path.isEmpty() && !SaveChart(path, error))
        QMessageBox::warning(this, windowTitle(), error);
}

} // namespace quorvel::ui

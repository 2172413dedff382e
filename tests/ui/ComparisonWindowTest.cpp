// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rule comparison, opened from the real main window with F2 and
// driven by typing, against the engine's own figures.
#include "run/AnalysisCommands.h"
#include "tests/support/TempDirectory.h"
#include "tests/ui/WindowFixture.h"
#include "ui/QuorvelApplication.h"
#include "ui/TForm1.h"
#include "ui/UiFonts.h"
#include "ui/compare/AtomicSave.h"
#include "ui/compare/ComparisonTable.h"
#include "ui/compare/RuleChart.h"
#include "ui/compare/RuleComparisonWindow.h"

#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QSvgRenderer>
#include <QTest>

#include <filesystem>
#include <memory>

using namespace quorvel;
using namespace quorvel::ui;

namespace {

// The factory handed to the fixture. It builds the comparison window on the source it is given.
QWidget* CreateDirectly(ComparisonSource* source) { return new RuleComparisonWindow(*source); }

std::string Read(const QString& path) { return test::ReadFile(path.toStdString()); }

} // namespace

// QTest runs the private slots in order, with init before each one and cleanup after.
class ComparisonWindowTest : public QObject {
    Q_OBJECT

private:
    test::WindowFixture fixture;
    // These references name the fixture's members. They are declared after fixture, so they are
    // bound once it exists.
    std::unique_ptr<TForm1>& form = fixture.form;
    std::unique_ptr<test::ModalWatcher>& watcher = fixture.watcher;
    // Set afresh by init for every test, from the window that F2 opened.
    RuleComparisonWindow* view = nullptr;

    // What the engine reads from the main window's texts now.
    ReadAnalysis EngineRead(const std::vector<std::pair<AnalysisInput, std::string>>& analysisTexts = {}) {
        AnalysisRequest request;
        request.texts = form->Texts();
        for (const auto& [input, text] : analysisTexts)
            request.analysisTexts[static_cast<std::size_t>(input)] = text;
        AnalysisResult failure;
        // The failure result is not looked at, and the optional is dereferenced directly. Callers
        // pass only texts that read.
        return *ReadAnalysisRequest(request, failure);
    }
    Analysis Engine(const std::vector<std::pair<AnalysisInput, std::string>>& analysisTexts = {}) {
        return AnalyseRequest(EngineRead(analysisTexts));
    }

    // Row 0 is the existing extruder. Rows 1 to 6 are the rules in the engine's order, so the rule
    // at index r is row r + 1.
    QTableWidgetItem* Cell(int row, int column) { return view->Table->item(row, column); }

private slots:
    // Runs once before all tests, so every window is laid out in the same font.
    void initTestCase() { fonts::UseGothicAsApplicationFont(); }

    void init() {
        QVERIFY(fixture.Open(CreateDirectly));
        form->Edit1->setFocus();
        // F2 in a field of the main window opens the comparison, and Comparison() returns that
        // window.
        QTest::keyClick(form->Edit1, Qt::Key_F2);
        view = static_cast<RuleComparisonWindow*>(form->Comparison());
        QVERIFY(view != nullptr);
    }

    void cleanup() { fixture.Close(); }

    void f2OpensOneWindowAndRaisesItAgain() {
        QVERIFY(view->isVisible());
        QCOMPARE(view->windowTitle(), QStringLiteral("Rule comparison"));
        QCOMPARE(form->Image1->toolTip(), QStringLiteral("Press F2 to compare the six rules"));
        view->hide();
        // F2 from another field must raise the hidden window, not build a second one.
        QTest::keyClick(form->Edit3, Qt::Key_F2);
        QCOMPARE(form->Comparison(), view); // the same window, shown again
        QVERIFY(view->isVisible());
        form->close();
        QVERIFY(!view->isVisible()); // it closes with the main window
        // An empty list means no modal dialog appeared.
        QVERIFY(watcher->seen.empty());
    }

    void tableFiguresAreTheEngines() {
        const Analysis engine = Engine();
        // Row 0 shows the existing diameter with three decimals: 6.5 becomes "6.500".
        QCOMPARE(Cell(0, 0)->text(), QStringLiteral("6.500"));
        for (std::size_t r = 0; r < engine.rules.size(); ++r) {
            const RuleAnalysis& rule = engine.rules[r];
            const int row = static_cast<int>(r) + 1;
            QCOMPARE(view->Table->verticalHeaderItem(row)->text(), QString::fromLatin1(RuleName(rule.rule).data()));
            // Column 3 is rpm and column 9 is torque. The cells show the readable form, and the
            // output tooltip starts with the exact figure.
            QCOMPARE(Cell(row, 3)->text().toStdString(), ReadableNumber(rule.machine.rpm, '.'));
            QCOMPARE(Cell(row, 9)->text().toStdString(), ReadableNumber(rule.quantities.torque, '.'));
            QVERIFY(Cell(row, 4)->toolTip().startsWith(QString::fromStdString(ExactNumber(rule.machine.output, '.'))));
        }
        // The copy has the full values, tab-separated.
        const QStringList lines = view->Table->AsTabSeparated().split(QLatin1Char('\n'));
        // Nine pieces: the header, the existing row, six rule rows, and the empty text after the
        // final newline.
        QCOMPARE(lines.size(), 9); // header, seven rows, the end
        // lines[3] is the second rule. Field 4 is table column 3, rpm, because the first field
        // holds the row's label, so it must be engine.rules[1].machine.rpm written exactly.
        QCOMPARE(lines[3].section(QLatin1Char('\t'), 4, 4).toStdString(),
                 ExactNumber(engine.rules[1].machine.rpm, '.'));
    }

    void typingIntoTheMainWindowUpdatesTheView() {
        const QString before = Cell(1, 3)->text();
        form->Edit1->selectAll();
        // selectAll makes the typed keys replace the text. The view updates with each key, with no
        // run pressed.
        QTest::keyClicks(form->Edit1, QStringLiteral("7.5"));
        QCOMPARE(Cell(0, 0)->text(), QStringLiteral("7.500"));
        QVERIFY(Cell(1, 3)->text() != before);
        QCOMPARE(Cell(1, 3)->text().toStdString(), ReadableNumber(Engine().rules[0].machine.rpm, '.'));
        // The view's own fields change the view and nothing in the main window.
        view->NewDiameter->setText(QStringLiteral("30"));
        // Rule rows show the diameter with two decimals, and the main window's Edit7 keeps its own
        // text.
        QCOMPARE(Cell(1, 0)->text(), QStringLiteral("30.00"));
        QCOMPARE(form->Edit7->text(), QStringLiteral("15.0"));
    }

    void aFieldThatDoesNotReadNamesItselfAndGreysTheFigures() {
        struct Case {
            QLineEdit* edit;
            QString status;
        };
        const Case cases[] = {
            {form->Edit1, QStringLiteral("Screw Diameter (cm): not a number")},
            {form->Edit4, QStringLiteral("R.P.M. (prm): not a number")},
            {view->NewDiameter, QStringLiteral("New screw diameter (cm): not a number")},
            {view->AnalysisFields[0], QStringLiteral("Max. screw speed (rpm): not a number")},
        };
        for (const Case& c : cases) {
            const QString good = c.edit->text();
            const QString figure = Cell(2, 3)->text();
            // "6,x" is not a number with the '.' separator. The status names the field by its
            // label, the table greys out, and the last good figures stay.
            c.edit->setText(QStringLiteral("6,x"));
            QCOMPARE(view->Status->text(), c.status);
            QVERIFY(!view->Table->isEnabled());
            QCOMPARE(Cell(2, 3)->text(), figure); // the last good figures stay
            c.edit->setText(good);
            // Putting the good text back enables the table again.
            QVERIFY(view->Table->isEnabled());
        }
        QVERIFY(watcher->seen.empty()); // never a message box while typing
    }

    void limitsColourTheCellsPastThem() {
        // With a limit of 40 rpm, each rule past it gets a red rpm cell and a tooltip naming the
        // limit. The output cell never gets a background.
        view->AnalysisFields[static_cast<std::size_t>(AnalysisInput::MaxRpm)]->setText(QStringLiteral("40"));
        const Analysis engine = Engine({{AnalysisInput::MaxRpm, "40"}});
        for (std::size_t r = 0; r < engine.rules.size(); ++r) {
            const bool past = engine.rules[r].limits.Has(Limit::Rpm);
            QTableWidgetItem* rpm = Cell(static_cast<int>(r) + 1, 3);
            // Comparing to past checks both ways: no red on rules within the limit.
            QCOMPARE(rpm->background().color() == QColor(200, 0, 0), past);
            QCOMPARE(rpm->toolTip().contains(QStringLiteral("above the limit of 40 rpm")), past);
            QVERIFY(Cell(static_cast<int>(r) + 1, 4)->data(Qt::BackgroundRole).isNull()); // output has no limit
        }
        // At least one rule must be past the limit, or the loop above would only check cells
        // without colour.
        QVERIFY(engine.rules[4].limits.Has(Limit::Rpm)); // Yoshida is past 40 rpm
    }

    void aTargetOutputMovesTheDiameters() {
        // A target output of 250 makes each rule solve for its own diameter. Every row shows
        // 250.0, and the diameters differ from rule to rule.
        view->AnalysisFields[static_cast<std::size_t>(AnalysisInput::TargetOutput)]->setText(QStringLiteral("250"));
        const Analysis engine = Engine({{AnalysisInput::TargetOutput, "250"}});
        QStringList diameters;
        for (int row = 1; row <= 6; ++row) {
            QCOMPARE(Cell(row, 4)->text(), QStringLiteral("250.0"));
            QCOMPARE(Cell(row, 0)->text().toStdString(),
                     ReadableNumber(engine.rules[static_cast<std::size_t>(row - 1)].machine.diameter, '.'));
            diameters << Cell(row, 0)->text();
        }
        // Two of the diameters are checked by value, to show the rules give different answers.
        QVERIFY(diameters.contains(QStringLiteral("16.66")));
        QVERIFY(diameters.contains(QStringLiteral("11.44")));
        QVERIFY(view->Status->text().contains(QStringLiteral("250.0 kg/hr")));
    }

    void aRuleErrorShowsAcrossItsRow() {
        // A new diameter equal to the existing one makes the sixth rule fail. Its row becomes one
        // cell across all columns, and the row above keeps its single cells.
        view->NewDiameter->setText(QStringLiteral("6.5")); // Lutterbeck divides by ln 1
        QCOMPARE(view->Table->columnSpan(6, 0), ComparisonTable::ColumnCount);
        QCOMPARE(Cell(6, 0)->text(), QStringLiteral("Invalid floating point operation"));
        QCOMPARE(view->Table->columnSpan(5, 0), 1);
    }

    void chartFollowsTheInputsOnLogAxes() {
        QLineSeries* yoshida = view->Chart->SeriesOf(ScaleUpRule::Yoshida);
        // Each series has RuleChart::Points points. It runs from the existing diameter to four
        // times the new one: 15 × 4 = 60.
        QCOMPARE(yoshida->count(), RuleChart::Points);
        QCOMPARE(yoshida->at(0).x(), 6.5);                      // from the existing diameter
        QCOMPARE(yoshida->at(RuleChart::Points - 1).x(), 60.0); // to four times the new one
        QCOMPARE(view->Chart->Marker()->at(0).x(), 15.0);
        // A new end for the range moves the last point to 100.
        view->Chart->RangeTo->setText(QStringLiteral("100"));
        QCOMPARE(yoshida->at(RuleChart::Points - 1).x(), 100.0);
        // Index 3 of the quantity choice is torque. The last y must equal the engine's torque for
        // the fifth rule at a diameter of 100.
        view->Chart->QuantityChoice->setCurrentIndex(3); // torque
        const Analysis at100 = AnalyseAtDiameter(EngineRead(), 100.0);
        QCOMPARE(yoshida->at(RuleChart::Points - 1).y(), *at100.rules[4].quantities.torque);
    }

    void exportsWriteValidFilesOrKeepTheOldOne() {
        const QString svg = QStringLiteral("chart.svg"), png = QStringLiteral("chart.png"),
                      csv = QStringLiteral("table.csv");
        QString error;
        QVERIFY2(view->SaveChart(svg, error), qPrintable(error));
        QVERIFY(QSvgRenderer(svg).isValid());
        QVERIFY2(view->SaveChart(png, error), qPrintable(error));
        const QImage image(png);
        // The PNG is the chart view's size times its device pixel ratio, so a screen with a ratio
        // of 2 gives twice the pixels.
        QCOMPARE(image.size(), view->Chart->View->size() * view->Chart->View->devicePixelRatioF());
        QVERIFY2(view->SaveTable(csv, error), qPrintable(error));
        std::string expected;
        // The texts, no analysis texts, '.', and CSV: what the command line asks for. The sink
        // appends each piece and returns true to take the next.
        AnalysisRequest request{form->Texts(), {}, '.', AnalysisFormat::Csv};
        RunCompare(request, [&](std::string_view text) {
            expected += text;
            return true;
        });
        QCOMPARE(Read(csv), expected); // the command line's CSV, byte for byte

        // A save that fails on the way leaves the earlier file as it was, and no temporary file.
        QVERIFY(!SaveAtomically(
            csv,
            [](QIODevice& device) {
                device.write("half a ta");
                return false;
            },
            error));
        QCOMPARE(Read(csv), expected);
        QVERIFY(!error.isEmpty());
        int files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("."))
            ++files;
        // Three entries, chart.svg, chart.png and table.csv, show that no temporary file was left.
        QCOMPARE(files, 3);
        // The system's reason when the folder is not there.
        QVERIFY(!view->SaveTable(QStringLiteral("no/such/folder/table.csv"), error));
        // The error carries the system's own reason for the failed open.
        QVERIFY2(error.contains(QStringLiteral("No such file or directory")), qPrintable(error));
    }
};

int main(int argc, char** argv) {
    // The application is built before the test object because the fixture makes widgets. qExec
    // then runs the slots.
    QuorvelApplication application(argc, argv);
    ComparisonWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ComparisonWindowTest.moc"

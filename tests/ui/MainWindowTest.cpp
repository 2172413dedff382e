// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/ApplicationTitle.h"
#include "tests/ui/ModalWatcher.h"
#include "tests/ui/WindowFixture.h"
#include "ui/CalcFinished.h"
#include "ui/DirectoryListBox.h"
#include "ui/FileListBox.h"
#include "ui/ModalMessageBox.h"
#include "ui/QuorvelApplication.h"
#include "ui/TForm1.h"
#include "ui/UiFonts.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>

using namespace quorvel;
using namespace quorvel::ui;
using test::Names;

namespace {

// Texts of the two plain message boxes: one for input that cannot be read, one for a report file
// that cannot be opened.
const QString InputMessage = QStringLiteral("Input data is not proper, change and try again!");
const QString FileMessage = QStringLiteral("File can not open!");

} // namespace

// Drives the main window through clicks and keys and checks its modal windows, report file, lists
// and field texts. The watcher closes each modal so that a click on BitBtn1 returns.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    test::WindowFixture fixture;
    std::unique_ptr<TForm1>& form = fixture.form;
    std::unique_ptr<test::ModalWatcher>& watcher = fixture.watcher;
    // Taken from the window in init, so completionDialogKeysAndPlace can check the dialog's focus,
    // visibility and size.
    TFinishForm* finish = nullptr;

    // The focus is set first so that the key goes where a user pressing Enter in that control
    // would send it.
    void PressEnterIn(QWidget* widget) {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
    }

private slots:
    void initTestCase() { fonts::UseGothicAsApplicationFont(); } // as the application does

    void init() {
        QVERIFY(fixture.Open());
        // The completion dialog belongs to the window, so this pointer is renewed for every new
        // window.
        finish = form->FinishForm.get();
    }

    void cleanup() { fixture.Close(); }

    void defaultRunListsTheReportOnlyAfterTheDialogCloses() {
        // This starts as true, so the check fails unless the completion dialog actually appeared
        // and the callback ran.
        bool listedWhileOpen = true;
        bool reportCompleteWhileOpen = false;
        watcher->onShown = [&](QWidget*) {
            listedWhileOpen = Names(form->FileListBox1).contains("result.txt");
            // The report is already complete while the dialog is open; only the file list waits
            // for the close.
            reportCompleteWhileOpen = std::filesystem::file_size("result.txt") == 3710;
            return false;
        };
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QCOMPARE(watcher->seen.size(), 1u);
        QCOMPARE(watcher->seen[0].title, QStringLiteral("Finsh"));
        QVERIFY(reportCompleteWhileOpen);
        QVERIFY(!listedWhileOpen);
        QCOMPARE(Names(form->FileListBox1), QStringList{"result.txt"});
        QCOMPARE(test::ReadFile("result.txt"), test::DefaultReport());
        // A run leaves the input texts unchanged rather than rewriting them in a normalised form.
        QCOMPARE(form->Edit1->text(), QStringLiteral("6.5")); // texts stay as they were
    }

    void messagesOfTheRun() {
        // With the default dot separator, "0,4" counts as improper input. The second run fails
        // only because Edit9, the report name, is empty.
        form->Edit3->setText("0,4");
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        form->Edit3->setText("0.4");
        form->Edit9->setText("");
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QCOMPARE(watcher->seen.size(), 2u);
        QCOMPARE(watcher->seen[0].text, InputMessage);
        QCOMPARE(watcher->seen[1].text, FileMessage);
        for (const auto& seen : watcher->seen) {
            QCOMPARE(seen.className, QStringLiteral("QMessageBox"));
            QVERIFY(!seen.errorIcon);
            QVERIFY(!seen.title.isEmpty());
            // Both boxes use the system's general font and no error icon, unlike the error boxes
            // elsewhere, which carry the critical icon.
            QCOMPARE(seen.fontFamily, QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        }
        // Neither failed run leaves a report behind.
        QVERIFY(!std::filesystem::exists("result.txt"));
    }

    // The controls of a group box are placed from its top, so its frame must
    // run above all of them (a frame drawn below a tall caption cut through
    // the first row of labels and edits).
    void groupFramesRunAboveTheirControls() {
        for (QGroupBox* group : {form->GroupBox1, form->Panel3, form->GroupBox2}) {
            const QImage image = group->grab().toImage();
            // The pixel at row 0 of column 4 is taken as the background. The loop walks down that
            // column until the colour changes, which marks the frame's top. For example, a frame
            // at row 7 and a first control at y 20 pass.
            const QRgb background = image.pixel(4, 0);
            int frameTop = 0;
            while (frameTop < image.height() && image.pixel(4, frameTop) == background)
                ++frameTop;
            // The first control's top starts at the group's height, so a group without children
            // only requires the frame to lie inside it.
            int firstControl = group->height();
            for (const QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                firstControl = std::min(firstControl, child->y());
            QVERIFY2(frameTop < firstControl, qPrintable(group->title()));
        }
    }

    void tabCyclesTheSixEditableFields() {
        const std::vector<QLineEdit*> cycle{form->Edit1, form->Edit2, form->Edit3,
                                            form->Edit4, form->Edit5, form->Edit6};
        form->activateWindow();
        form->Edit1->setFocus();
        // The index wraps around: the sixth Tab gives 6 % 6 = 0, so the focus must move from Edit6
        // back to Edit1.
        for (std::size_t step = 1; step <= cycle.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), cycle[step % cycle.size()]);
        }
        // From Edit1, Backtab must go back to Edit6, which closes the cycle in both directions.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form->Edit6);
    }

    void enterActsAsOkEverywhere() {
        const std::vector<QWidget*> places{form->Edit3, form->Edit9, form->DirectoryListBox1, form->FileListBox1,
                                           form->BitBtn1};
        const QStringList before = Names(form->DirectoryListBox1);
        for (QWidget* place : places)
            PressEnterIn(place);
        // Each Enter starts one run, so the five places give five completion dialogs.
        QCOMPARE(watcher->seen.size(), places.size());
        for (const auto& seen : watcher->seen)
            QCOMPARE(seen.title, QStringLiteral("Finsh"));
        // Enter in the directory list runs the calculation rather than entering a directory, and
        // Enter in the file list leaves the report name unchanged.
        QCOMPARE(Names(form->DirectoryListBox1), before);
        QCOMPARE(form->Edit9->text(), QStringLiteral("result.txt"));
    }

    void escapeDoesNothingAndCloseKeysClose() {
        QTest::keyClick(form->Edit1, Qt::Key_Escape);
        QVERIFY(form->isVisible());
        QVERIFY(watcher->seen.empty());
        form->BitBtn1->setFocus();
        // C pressed on BitBtn1 closes the window, while Escape before it neither closed the window
        // nor opened a modal.
        QTest::keyClick(form->BitBtn1, Qt::Key_C);
        QVERIFY(!form->isVisible());
    }

    // These three edits are disabled, so setFocus has no effect and their texts keep the defaults
    // below.
    void fixedEditsCannotBeFocusedOrChanged() {
        for (QLineEdit* edit : {form->Edit7, form->Edit8, form->Edit10}) {
            QVERIFY(!edit->isEnabled());
            edit->setFocus();
            QVERIFY(QApplication::focusWidget() != edit);
        }
        QCOMPARE(form->Edit10->text(), QStringLiteral("0.7"));
        QCOMPARE(form->Edit7->text(), QStringLiteral("15.0"));
        QCOMPARE(form->Edit8->text(), QStringLiteral("29.0"));
    }

    void floatingPointErrorShowsTheErrorBoxAndTheNextRunWorks() {
        form->Edit1->setText("0");
        // Edit1 set to "0" makes the run stop with the division error shown in a box with the
        // critical icon.
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QCOMPARE(watcher->seen.size(), 1u);
        QVERIFY(watcher->seen[0].errorIcon);
        QCOMPARE(watcher->seen[0].text, QStringLiteral("Floating point division by zero."));
        // No refresh follows an error, so the file list stays empty even though a partial report
        // file exists.
        QVERIFY(Names(form->FileListBox1).isEmpty());             // no refresh after an error
        QCOMPARE(std::filesystem::file_size("result.txt"), 442u); // the input section only

        // Restoring "6.5" shows that the failure left nothing behind that blocks the next full
        // run.
        form->Edit1->setText("6.5");
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QCOMPARE(watcher->seen.size(), 2u);
        QCOMPARE(watcher->seen[1].title, QStringLiteral("Finsh"));
        QCOMPARE(std::filesystem::file_size("result.txt"), 3710u);
    }

    void commaSeparatorRewritesTheFixedEdits() {
        // Switching the separator rewrites only the fixed edits; the test changes the six editable
        // ones itself.
        form->UseDecimalSeparator(',');
        QCOMPARE(form->Edit10->text(), QStringLiteral("0,7"));
        QCOMPARE(form->Edit7->text(), QStringLiteral("15,0"));
        QCOMPARE(form->Edit8->text(), QStringLiteral("29,0"));
        for (QLineEdit* edit : {form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5, form->Edit6})
            edit->setText(edit->text().replace('.', ','));
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QCOMPARE(watcher->seen.size(), 1u);
        QCOMPARE(watcher->seen[0].title, QStringLiteral("Finsh"));
        // With a comma separator the report writes values with commas, and its lines end in CR LF.
        QVERIFY(test::ReadFile("result.txt").find("=  6,50\r\n") != std::string::npos);

        // A window started under a comma locale shows its texts with commas.
        TForm1 commaForm(',');
        QCOMPARE(commaForm.Edit1->text(), QStringLiteral("6,5"));
        QCOMPARE(commaForm.Edit10->text(), QStringLiteral("0,7"));
    }

    void applicationTitleComesFromTheExecutableName() {
        // Examples: "/usr/bin/quorvel" gives "quorvel", and "/opt/QUORVEL.BIN" gives "Quorvel".
        // The title is the part after the last slash, up to the first dot, so the dot in "/a.b"
        // does not count. Lower-case and capitalised names stay as they are, while the upper-case
        // and mixed-case names in these cases come back as "Quorvel".
        QCOMPARE(browser::TitleFromExecutable("/usr/bin/quorvel"), std::string("quorvel"));
        QCOMPARE(browser::TitleFromExecutable("/opt/QUORVEL.BIN"), std::string("Quorvel"));
        QCOMPARE(browser::TitleFromExecutable("QuOrVeL.tar.gz"), std::string("Quorvel"));
        QCOMPARE(browser::TitleFromExecutable("/a.b/Calc"), std::string("Calc"));
        // The message boxes take their title from this test executable's name.
        QCOMPARE(ui::MessageBoxTitle(), QStringLiteral("quorvel_window_tests"));
    }

    void completionDialogKeysAndPlace() {
        // Escape leaves it open; Enter closes it.
        int shown = 0;
        QPoint firstPlace;
        bool okFocused = false;
        // A count of showings picks what each run does with the completion dialog. Returning true
        // tells the watcher that the callback has closed the dialog itself.
        watcher->onShown = [&](QWidget* dialog) -> bool {
            ++shown;
            if (shown == 1) {
                // The first showing records the dialog's place and whether OK has the focus, as
                // the watcher only calls back once focus is inside the dialog.
                firstPlace = dialog->pos();
                okFocused = QApplication::focusWidget() == finish->BitBtn1;
                QTest::keyClick(dialog, Qt::Key_Escape);
                // If Escape did close the dialog, the callback stops here, and the place check at
                // the end fails.
                if (!dialog->isVisible())
                    return true;
                // Moving the dialog before closing it shows whether the next showing reopens it at
                // the moved place.
                dialog->move(dialog->pos() + QPoint(40, 30));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                return true;
            }
            if (shown == 2)
                firstPlace -= dialog->pos();
            if (shown == 3) {
                // Space on the focused OK button is the third way of closing the dialog.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                return true;
            }
            if (shown == 4) {
                // close() acts like the title bar's close box, the fourth way of leaving the
                // dialog.
                dialog->close(); // the title bar's close box
                return true;
            }
            return false;
        };
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        // Enter closed the first dialog, so it is hidden once the click returns.
        QVERIFY(!finish->isVisible());
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        // The report is removed before the fourth run, so finding it listed again proves that a
        // refresh follows a close through the close box too.
        std::filesystem::remove("result.txt");
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QCOMPARE(shown, 4);
        QCOMPARE(Names(form->FileListBox1), QStringList{"result.txt"}); // refreshed after the close box too
        QVERIFY(okFocused);
        QCOMPARE(firstPlace, QPoint(-40, -30)); // reopened where it was closed
        QCOMPARE(finish->size(), QSize(308, 179));
    }
};

// Defined in FolderBrowserTest.cpp; declared here so main can run both suites.
int RunFolderBrowserTests(int argc, char** argv); // FolderBrowserTest.cpp

int main(int argc, char** argv) {
    // QTest needs an application object before any widget exists, so it is created first and
    // shared by both suites.
    QuorvelApplication application(argc, argv);
    MainWindowTest test;
    const int mainWindow = QTest::qExec(&test, argc, argv);
    const int folderBrowser = RunFolderBrowserTests(argc, argv);
    // Returns the main window suite's result when it failed; otherwise it returns the folder
    // browser suite's result.
    return mainWindow != 0 ? mainWindow : folderBrowser;
}

#include "MainWindowTest.moc"

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/ApplicationTitle.h"
#include "tests/support/ByteNames.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/TempDirectory.h"
#include "tests/ui/ModalWatcher.h"
#include "ui/CalcFinished.h"
#include "ui/DirectoryListBox.h"
#include "ui/FileListBox.h"
#include "ui/ModalMessageBox.h"
#include "ui/QuorvelApplication.h"
#include "ui/TForm1.h"
#include "ui/UiFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>

using namespace quorvel;
using namespace quorvel::ui;

namespace {

const QString InputMessage = QStringLiteral("Input data is not proper, change and try again!");
const QString FileMessage = QStringLiteral("File can not open!");

QStringList Names(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

QListWidgetItem* ItemNamed(QListWidget* list, const QString& name) {
    const auto found = list->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

void DoubleClick(QListWidget* list, QListWidgetItem* item) {
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TempDirectory> directory;
    std::unique_ptr<TForm1> form;
    TFinishForm* finish = nullptr;
    std::unique_ptr<test::ModalWatcher> watcher;

    void PressEnterIn(QWidget* widget) {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
    }

private slots:
    void initTestCase() { fonts::UseGothicAsApplicationFont(); } // as the application does

    void init() {
        directory = std::make_unique<test::TempDirectory>();
        form = std::make_unique<TForm1>('.');
        finish = form->FinishForm.get();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        watcher = std::make_unique<test::ModalWatcher>();
    }

    void cleanup() {
        watcher.reset();
        form.reset();
        directory.reset();
    }

    void defaultRunListsTheReportOnlyAfterTheDialogCloses() {
        bool listedWhileOpen = true;
        bool reportCompleteWhileOpen = false;
        watcher->onShown = [&](QWidget*) {
            listedWhileOpen = Names(form->FileListBox1).contains("result.txt");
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
        QCOMPARE(form->Edit1->text(), QStringLiteral("6.5")); // texts stay as they were
    }

    void messagesOfTheRun() {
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
            QCOMPARE(seen.fontFamily, QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        }
        QVERIFY(!std::filesystem::exists("result.txt"));
    }

    // The controls of a group box are placed from its top, so its frame must
    // run above all of them (a frame drawn below a tall caption cut through
    // the first row of labels and edits).
    void groupFramesRunAboveTheirControls() {
        for (QGroupBox* group : {form->GroupBox1, form->Panel3, form->GroupBox2}) {
            const QImage image = group->grab().toImage();
            const QRgb background = image.pixel(4, 0);
            int frameTop = 0;
            while (frameTop < image.height() && image.pixel(4, frameTop) == background)
                ++frameTop;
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
        for (std::size_t step = 1; step <= cycle.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), cycle[step % cycle.size()]);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form->Edit6);
    }

    void enterActsAsOkEverywhere() {
        const std::vector<QWidget*> places{form->Edit3, form->Edit9, form->DirectoryListBox1, form->FileListBox1,
                                           form->BitBtn1};
        const QStringList before = Names(form->DirectoryListBox1);
        for (QWidget* place : places)
            PressEnterIn(place);
        QCOMPARE(watcher->seen.size(), places.size());
        for (const auto& seen : watcher->seen)
            QCOMPARE(seen.title, QStringLiteral("Finsh"));
        QCOMPARE(Names(form->DirectoryListBox1), before);
        QCOMPARE(form->Edit9->text(), QStringLiteral("result.txt"));
    }

    void escapeDoesNothingAndCloseKeysClose() {
        QTest::keyClick(form->Edit1, Qt::Key_Escape);
        QVERIFY(form->isVisible());
        QVERIFY(watcher->seen.empty());
        form->BitBtn1->setFocus();
        QTest::keyClick(form->BitBtn1, Qt::Key_C);
        QVERIFY(!form->isVisible());
    }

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

    void browserEntersASubdirectoryAndTheNextReportLandsThere() {
        std::filesystem::create_directory("sub");
        test::WriteFile("sub/Beta.txt", "b");
        test::WriteFile("sub/alpha.txt", "a");
        std::filesystem::create_directory("sub/.hidden");
        test::WriteFile("sub/.hidden-file", "h");
        // The list shows the directory as it was read: enter it afresh.
        form->EnterDirectory(directory->path().string(), form->DirectoryListBox1->Root());
        QListWidgetItem* sub = ItemNamed(form->DirectoryListBox1, "sub");
        QVERIFY(sub != nullptr);
        DoubleClick(form->DirectoryListBox1, sub);
        QCOMPARE(std::filesystem::current_path(), directory->path() / "sub");
        QCOMPARE(Names(form->FileListBox1), (QStringList{"alpha.txt", "Beta.txt"}));
        QVERIFY(ItemNamed(form->DirectoryListBox1, ".hidden") == nullptr);
        QCOMPARE(form->DirectoryListBox1->currentItem()->text(), QStringLiteral("sub"));
        QCOMPARE(form->DirectoryListBox1->visualItemRect(form->DirectoryListBox1->currentItem()).height(), 16);
        QCOMPARE(form->FileListBox1->visualItemRect(form->FileListBox1->item(1)).top(),
                 form->FileListBox1->visualItemRect(form->FileListBox1->item(0)).top() + 12);

        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QVERIFY(std::filesystem::exists(directory->path() / "sub" / "result.txt"));
        QVERIFY(!std::filesystem::exists(directory->path() / "result.txt"));
        QCOMPARE(Names(form->FileListBox1), (QStringList{"alpha.txt", "Beta.txt", "result.txt"}));

        // A click on a file name does not change the report name.
        QTest::mouseClick(form->FileListBox1->viewport(), Qt::LeftButton, {},
                          form->FileListBox1->visualItemRect(form->FileListBox1->item(0)).center());
        QCOMPARE(form->Edit9->text(), QStringLiteral("result.txt"));
    }

    // Folder names are bytes: one that is not UTF-8 is entered, listed and
    // written into like any other, and shows as the locale decodes it.
    void namesThatAreNotUtf8AreEnteredListedAndWrittenInto() {
        for (const std::string& name : test::ByteNames) {
            std::filesystem::create_directory(name);
            test::WriteFile(name + "/" + name + ".txt", "x");
        }
        for (const std::string& name : test::ByteNames) {
            const QString shown = QFile::decodeName(QByteArray::fromStdString(name));
            form->EnterDirectory(directory->path().string(), form->DirectoryListBox1->Root());
            QListWidgetItem* folder = ItemNamed(form->DirectoryListBox1, shown);
            QVERIFY2(folder != nullptr, name.c_str());
            DoubleClick(form->DirectoryListBox1, folder);
            QVERIFY2(watcher->seen.empty(), qPrintable(watcher->seen.empty() ? QString() : watcher->seen[0].text));
            QCOMPARE(std::filesystem::current_path(), directory->path() / name);
            QCOMPARE(Names(form->FileListBox1), QStringList{shown + QStringLiteral(".txt")});
            QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
            QCOMPARE(test::ReadFile(directory->path() / name / "result.txt"), test::DefaultReport());
            QStringList listed = Names(form->FileListBox1);
            listed.sort();
            QStringList expected{shown + QStringLiteral(".txt"), QStringLiteral("result.txt")};
            expected.sort();
            QCOMPARE(listed, expected);
            watcher->seen.clear();
        }
        // A report name typed with such characters is written in the locale's encoding.
        form->Edit9->setText(QStringLiteral("r\u00e9sultat.txt"));
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QVERIFY(std::filesystem::exists(QFile::encodeName(QStringLiteral("r\u00e9sultat.txt")).toStdString()));
    }

    void directoryRemovedUnderTheBrowserShowsTheErrorAndChangesNothing() {
        std::filesystem::create_directory("gone");
        form->EnterDirectory(directory->path().string(), form->DirectoryListBox1->Root());
        QListWidgetItem* gone = ItemNamed(form->DirectoryListBox1, "gone");
        QVERIFY(gone != nullptr);
        const QStringList before = Names(form->DirectoryListBox1);
        std::filesystem::remove("gone");
        DoubleClick(form->DirectoryListBox1, gone);
        QCOMPARE(watcher->seen.size(), 1u);
        QVERIFY(watcher->seen[0].errorIcon);
        QVERIFY(watcher->seen[0].text.startsWith("No such file or directory"));
        QVERIFY(watcher->seen[0].text.endsWith("."));
        QCOMPARE(std::filesystem::current_path(), directory->path());
        QCOMPARE(Names(form->DirectoryListBox1), before);

        // The run still works.
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QCOMPARE(watcher->seen.back().title, QStringLiteral("Finsh"));
    }

    void currentDirectoryRemovedBeforeTheRefresh() {
        std::filesystem::create_directory("doomed");
        test::WriteFile("doomed/keep.txt", "x");
        form->EnterDirectory((directory->path() / "doomed").string(), form->DirectoryListBox1->Root());
        watcher->onShown = [&](QWidget*) {
            std::filesystem::remove_all(directory->path() / "doomed");
            return false;
        };
        const int descriptors = test::OpenDescriptorCount();
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        watcher->onShown = nullptr;
        QCOMPARE(watcher->seen.size(), 2u);
        QCOMPARE(watcher->seen[0].title, QStringLiteral("Finsh"));
        QVERIFY(watcher->seen[1].errorIcon); // the refresh could not enter the directory
        QVERIFY(watcher->seen[1].text.startsWith("No such file or directory"));
        QCOMPARE(Names(form->FileListBox1), QStringList{"keep.txt"}); // the previous content
        QCOMPARE(test::OpenDescriptorCount(), descriptors);

        // Choosing a directory that exists lets the next run work.
        form->EnterDirectory(directory->path().string(), form->DirectoryListBox1->Root());
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QCOMPARE(watcher->seen.back().title, QStringLiteral("Finsh"));
        QCOMPARE(std::filesystem::file_size("result.txt"), 3710u);
    }

    void unreadableDirectoryInTheBrowser() {
        std::filesystem::create_directory("locked");
        form->EnterDirectory(directory->path().string(), form->DirectoryListBox1->Root());
        const QStringList before = Names(form->DirectoryListBox1);
        // Permission bits do not stop root: refuse the read at the call.
        static std::string refused;
        refused = (directory->path() / "locked").string();
        form->DirectoryListBox1->UseOpenDirectoryCall([](const char* path) -> DIR* {
            if (refused == path) {
                errno = EACCES;
                return nullptr;
            }
            return ::opendir(path);
        });
        DoubleClick(form->DirectoryListBox1, ItemNamed(form->DirectoryListBox1, "locked"));
        QCOMPARE(watcher->seen.size(), 1u);
        QVERIFY(watcher->seen[0].errorIcon);
        QVERIFY(watcher->seen[0].text.startsWith("Permission denied"));
        QCOMPARE(Names(form->DirectoryListBox1), before);
        QCOMPARE(std::filesystem::current_path(), directory->path());
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QCOMPARE(watcher->seen.back().title, QStringLiteral("Finsh"));
    }

    void floatingPointErrorShowsTheErrorBoxAndTheNextRunWorks() {
        form->Edit1->setText("0");
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QCOMPARE(watcher->seen.size(), 1u);
        QVERIFY(watcher->seen[0].errorIcon);
        QCOMPARE(watcher->seen[0].text, QStringLiteral("Floating point division by zero."));
        QVERIFY(Names(form->FileListBox1).isEmpty());             // no refresh after an error
        QCOMPARE(std::filesystem::file_size("result.txt"), 442u); // the input section only

        form->Edit1->setText("6.5");
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QCOMPARE(watcher->seen.size(), 2u);
        QCOMPARE(watcher->seen[1].title, QStringLiteral("Finsh"));
        QCOMPARE(std::filesystem::file_size("result.txt"), 3710u);
    }

    void commaSeparatorRewritesTheFixedEdits() {
        form->UseDecimalSeparator(',');
        QCOMPARE(form->Edit10->text(), QStringLiteral("0,7"));
        QCOMPARE(form->Edit7->text(), QStringLiteral("15,0"));
        QCOMPARE(form->Edit8->text(), QStringLiteral("29,0"));
        for (QLineEdit* edit : {form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5, form->Edit6})
            edit->setText(edit->text().replace('.', ','));
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QCOMPARE(watcher->seen.size(), 1u);
        QCOMPARE(watcher->seen[0].title, QStringLiteral("Finsh"));
        QVERIFY(test::ReadFile("result.txt").find("=  6,50\r\n") != std::string::npos);

        // A window started under a comma locale shows its texts with commas.
        TForm1 commaForm(',');
        QCOMPARE(commaForm.Edit1->text(), QStringLiteral("6,5"));
        QCOMPARE(commaForm.Edit10->text(), QStringLiteral("0,7"));
    }

    void applicationTitleComesFromTheExecutableName() {
        QCOMPARE(browser::TitleFromExecutable("/usr/bin/quorvel"), std::string("quorvel"));
        QCOMPARE(browser::TitleFromExecutable("/opt/QUORVEL.BIN"), std::string("Quorvel"));
        QCOMPARE(browser::TitleFromExecutable("QuOrVeL.tar.gz"), std::string("Quorvel"));
        QCOMPARE(browser::TitleFromExecutable("/a.b/Calc"), std::string("Calc"));
        QCOMPARE(ui::MessageBoxTitle(), QStringLiteral("quorvel_window_tests"));
    }

    void completionDialogKeysAndPlace() {
        // Escape leaves it open; Enter closes it.
        int shown = 0;
        QPoint firstPlace;
        bool okFocused = false;
        watcher->onShown = [&](QWidget* dialog) -> bool {
            ++shown;
            if (shown == 1) {
                firstPlace = dialog->pos();
                okFocused = QApplication::focusWidget() == finish->BitBtn1;
                QTest::keyClick(dialog, Qt::Key_Escape);
                if (!dialog->isVisible())
                    return true;
                dialog->move(dialog->pos() + QPoint(40, 30));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                return true;
            }
            if (shown == 2)
                firstPlace -= dialog->pos();
            if (shown == 3) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                return true;
            }
            if (shown == 4) {
                dialog->close(); // the title bar's close box
                return true;
            }
            return false;
        };
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QVERIFY(!finish->isVisible());
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        std::filesystem::remove("result.txt");
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QCOMPARE(shown, 4);
        QCOMPARE(Names(form->FileListBox1), QStringList{"result.txt"}); // refreshed after the close box too
        QVERIFY(okFocused);
        QCOMPARE(firstPlace, QPoint(-40, -30)); // reopened where it was closed
        QCOMPARE(finish->size(), QSize(308, 179));
    }
};

int main(int argc, char** argv) {
    QuorvelApplication application(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "MainWindowTest.moc"

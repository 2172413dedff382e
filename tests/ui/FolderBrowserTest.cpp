// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The folder browser of the real main window: entering, listing and the
// report landing in the directory entered; directories that go away or
// cannot be read; names that are bytes.
#include "tests/support/ByteNames.h"
#include "tests/support/RecordingHost.h"
#include "tests/ui/WindowFixture.h"
#include "ui/DirectoryListBox.h"
#include "ui/FileListBox.h"
#include "ui/UiFonts.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>

using namespace quorvel;
using namespace quorvel::ui;
using test::DoubleClick;
using test::ItemNamed;
using test::Names;

// Drives the directory and file lists of a real window. Relative paths such as "sub" resolve
// inside the temporary directory, because each test starts there, as the failed-entry checks
// against directory->path() confirm.
class FolderBrowserTest : public QObject {
    Q_OBJECT

private:
    // The fixture holds the window, the modal watcher and the temporary directory; Open and Close
    // replace them for every test.
    test::WindowFixture fixture;
    // These are references to the fixture's pointers rather than copies, so they follow the fresh
    // objects that Open creates for each test.
    std::unique_ptr<TForm1>& form = fixture.form;
    std::unique_ptr<test::ModalWatcher>& watcher = fixture.watcher;
    std::unique_ptr<test::TempDirectory>& directory = fixture.directory;

private slots:
    // Done once for the suite so every window below lays out with the same application font; the
    // item heights checked later rely on it.
    void initTestCase() { fonts::UseGothicAsApplicationFont(); } // as the application does
    // Each test gets a new window, watcher and temporary directory; QVERIFY here skips the test
    // when opening fails.
    void init() { QVERIFY(fixture.Open()); }
    void cleanup() { fixture.Close(); }

    void browserEntersASubdirectoryAndTheNextReportLandsThere() {
        std::filesystem::create_directory("sub");
        test::WriteFile("sub/Beta.txt", "b");
        test::WriteFile("sub/alpha.txt", "a");
        std::filesystem::create_directory("sub/.hidden");
        test::WriteFile("sub/.hidden-file", "h");
        // The list shows the directory as it was read: enter it afresh.
        form->EnterDirectory(directory->path().string(), form->DirectoryListBox1->Root());
        // The lookup uses the text the list shows, which here equals the directory's name.
        QListWidgetItem* sub = ItemNamed(form->DirectoryListBox1, "sub");
        QVERIFY(sub != nullptr);
        DoubleClick(form->DirectoryListBox1, sub);
        // Entering a directory changes the process's current directory, which is where the next
        // report is written.
        QCOMPARE(std::filesystem::current_path(), directory->path() / "sub");
        // The listing sorts without regard to case, so "alpha.txt" comes before "Beta.txt". Names
        // starting with a dot, such as ".hidden-file", are left out.
        QCOMPARE(Names(form->FileListBox1), (QStringList{"alpha.txt", "Beta.txt"}));
        QVERIFY(ItemNamed(form->DirectoryListBox1, ".hidden") == nullptr);
        QCOMPARE(form->DirectoryListBox1->currentItem()->text(), QStringLiteral("sub"));
        // These pixel sizes hold under the font set in initTestCase: directory rows are 16 high
        // and file rows start 12 apart.
        QCOMPARE(form->DirectoryListBox1->visualItemRect(form->DirectoryListBox1->currentItem()).height(), 16);
        QCOMPARE(form->FileListBox1->visualItemRect(form->FileListBox1->item(1)).top(),
                 form->FileListBox1->visualItemRect(form->FileListBox1->item(0)).top() + 12);

        // BitBtn1 runs the calculation; the watcher closes the completion dialog so the click
        // returns.
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QVERIFY(std::filesystem::exists(directory->path() / "sub" / "result.txt"));
        QVERIFY(!std::filesystem::exists(directory->path() / "result.txt"));
        // After the dialog closes, the file list is read again and now includes the new report.
        QCOMPARE(Names(form->FileListBox1), (QStringList{"alpha.txt", "Beta.txt", "result.txt"}));

        // A click on a file name does not change the report name.
        QTest::mouseClick(form->FileListBox1->viewport(), Qt::LeftButton, {},
                          form->FileListBox1->visualItemRect(form->FileListBox1->item(0)).center());
        // The click selects the first file but leaves the report name in Edit9 as it was.
        QCOMPARE(form->Edit9->text(), QStringLiteral("result.txt"));
    }

    // Folder names are bytes: one that is not UTF-8 is entered, listed and
    // written into like any other, and shows as the locale decodes it.
    void namesThatAreNotUtf8AreEnteredListedAndWrittenInto() {
        // All folders are made first so that the later entries each start from a root listing that
        // holds every name.
        for (const std::string& name : test::ByteNames) {
            std::filesystem::create_directory(name);
            test::WriteFile(name + "/" + name + ".txt", "x");
        }
        for (const std::string& name : test::ByteNames) {
            // The list shows names decoded by the locale, so the lookup and the expected file name
            // use the decoded text rather than the raw bytes.
            const QString shown = QFile::decodeName(QByteArray::fromStdString(name));
            form->EnterDirectory(directory->path().string(), form->DirectoryListBox1->Root());
            QListWidgetItem* folder = ItemNamed(form->DirectoryListBox1, shown);
            QVERIFY2(folder != nullptr, name.c_str());
            DoubleClick(form->DirectoryListBox1, folder);
            // QVERIFY2 builds its message even when the check passes, so the ternary keeps seen[0]
            // from being read while seen is empty.
            QVERIFY2(watcher->seen.empty(), qPrintable(watcher->seen.empty() ? QString() : watcher->seen[0].text));
            QCOMPARE(std::filesystem::current_path(), directory->path() / name);
            QCOMPARE(Names(form->FileListBox1), QStringList{shown + QStringLiteral(".txt")});
            QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
            QCOMPARE(test::ReadFile(directory->path() / name / "result.txt"), test::DefaultReport());
            // Both lists are sorted because only the set of names is checked here, not the
            // browser's order.
            QStringList listed = Names(form->FileListBox1);
            listed.sort();
            QStringList expected{shown + QStringLiteral(".txt"), QStringLiteral("result.txt")};
            expected.sort();
            QCOMPARE(listed, expected);
            // Clearing the record lets the next name's check start from no modal windows seen.
            watcher->seen.clear();
        }
        // A report name typed with such characters is written in the locale's encoding.
        form->Edit9->setText(QStringLiteral("r\u00e9sultat.txt"));
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        // encodeName gives the bytes the file name must have on disk under the locale.
        QVERIFY(std::filesystem::exists(QFile::encodeName(QStringLiteral("r\u00e9sultat.txt")).toStdString()));
    }

    // The directory is removed after it was listed, so the double click enters a name that no
    // longer exists.
    void directoryRemovedUnderTheBrowserShowsTheErrorAndChangesNothing() {
        std::filesystem::create_directory("gone");
        form->EnterDirectory(directory->path().string(), form->DirectoryListBox1->Root());
        QListWidgetItem* gone = ItemNamed(form->DirectoryListBox1, "gone");
        QVERIFY(gone != nullptr);
        const QStringList before = Names(form->DirectoryListBox1);
        std::filesystem::remove("gone");
        DoubleClick(form->DirectoryListBox1, gone);
        // The literal is unsigned because QCOMPARE needs both sides to have the same type as
        // size().
        QCOMPARE(watcher->seen.size(), 1u);
        QVERIFY(watcher->seen[0].errorIcon);
        QVERIFY(watcher->seen[0].text.startsWith("No such file or directory"));
        QVERIFY(watcher->seen[0].text.endsWith("."));
        // A failed entry leaves both the current directory and the directory list as they were.
        QCOMPARE(std::filesystem::current_path(), directory->path());
        QCOMPARE(Names(form->DirectoryListBox1), before);

        // The run still works.
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        // The completion dialog's title proves that the report is written in the unchanged
        // directory.
        QCOMPARE(watcher->seen.back().title, QStringLiteral("Finsh"));
    }

    void currentDirectoryRemovedBeforeTheRefresh() {
        std::filesystem::create_directory("doomed");
        test::WriteFile("doomed/keep.txt", "x");
        form->EnterDirectory((directory->path() / "doomed").string(), form->DirectoryListBox1->Root());
        // This runs while the completion dialog is open, so the directory vanishes after the
        // report is written but before the refresh that follows the close. Returning false lets
        // the watcher press OK.
        watcher->onShown = [&](QWidget*) {
            std::filesystem::remove_all(directory->path() / "doomed");
            return false;
        };
        // Counting open descriptors before and after checks that the failed refresh releases
        // whatever it opened.
        const int descriptors = test::OpenDescriptorCount();
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        watcher->onShown = nullptr;
        // Two modal windows appear: the completion dialog, then the error from the refresh.
        QCOMPARE(watcher->seen.size(), 2u);
        QCOMPARE(watcher->seen[0].title, QStringLiteral("Finsh"));
        QVERIFY(watcher->seen[1].errorIcon); // the refresh could not enter the directory
        QVERIFY(watcher->seen[1].text.startsWith("No such file or directory"));
        // When the refresh fails, the list keeps what it showed before rather than clearing.
        QCOMPARE(Names(form->FileListBox1), QStringList{"keep.txt"}); // the previous content
        QCOMPARE(test::OpenDescriptorCount(), descriptors);

        // Choosing a directory that exists lets the next run work.
        form->EnterDirectory(directory->path().string(), form->DirectoryListBox1->Root());
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QCOMPARE(watcher->seen.back().title, QStringLiteral("Finsh"));
        // The report size equals the one a complete default run produces.
        QCOMPARE(std::filesystem::file_size("result.txt"), 3710u);
    }

    // Replaces the call the directory list uses to open directories, so a read refusal can be
    // produced even when the tests run with full rights.
    void unreadableDirectoryInTheBrowser() {
        std::filesystem::create_directory("locked");
        form->EnterDirectory(directory->path().string(), form->DirectoryListBox1->Root());
        const QStringList before = Names(form->DirectoryListBox1);
        // Permission bits do not stop root: refuse the read at the call.
        static std::string refused;
        refused = (directory->path() / "locked").string();
        form->DirectoryListBox1->UseOpenDirectoryCall([](const char* path) -> DIR* {
            if (refused == path) {
                // Setting errno is what makes the error text start with "Permission denied".
                errno = EACCES;
                return nullptr;
            }
            return ::opendir(path);
        });
        // Double-clicking the refused folder must show one error box and leave the list, the
        // current directory and later runs untouched.
        DoubleClick(form->DirectoryListBox1, ItemNamed(form->DirectoryListBox1, "locked"));
        QCOMPARE(watcher->seen.size(), 1u);
        QVERIFY(watcher->seen[0].errorIcon);
        QVERIFY(watcher->seen[0].text.startsWith("Permission denied"));
        QCOMPARE(Names(form->DirectoryListBox1), before);
        QCOMPARE(std::filesystem::current_path(), directory->path());
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QCOMPARE(watcher->seen.back().title, QStringLiteral("Finsh"));
    }
};

// Called from main in MainWindowTest.cpp, so both suites share one application object.
int RunFolderBrowserTests(int argc, char** argv) {
    FolderBrowserTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FolderBrowserTest.moc"

#pragma once

#include "MessageHost.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel {
struct EditTexts;
}

namespace quorvel::ui {
class BevelPanel;
class DirectoryListBox;
class DriveComboBox;
class FileListBox;

// The main window: banner, input edits, folder browser, report name and the
// OK and Close buttons. OK performs one calculation run; the window is the
// run's host (message boxes, completion dialog, file-list refresh).
class TForm1 : public QWidget, public RunHost {
public:
    TForm1();

    // The ten edit texts a run reads.
    EditTexts Texts() const;

    // Makes `separator` the process's decimal separator and rewrites the
    // fixed edits, which the user cannot, in it.
    void UseDecimalSeparator(char separator);

    // Enters `directory` on the drive `root` in the whole browser: directory
    // list, drive selector and file list. Throws fs::BrowserIoError with
    // nothing changed when the directory cannot be entered.
    void EnterDirectory(const std::string& directory, const std::string& root);

    // RunHost
    void ShowMessage(std::string_view text) override;
    void ShowCompletion() override;
    void RefreshFileList() override;

    BevelPanel* Panel1;
    BevelPanel* Panel2;
    QLabel* Image1;
    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label9;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QLineEdit* Edit10;
    QGroupBox* Panel3;
    QLabel* Label7;
    QLabel* Label8;
    QLineEdit* Edit7;
    QLineEdit* Edit8;
    DriveComboBox* DriveComboBox1;
    DirectoryListBox* DirectoryListBox1;
    FileListBox* FileListBox1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QGroupBox* GroupBox2;
    QLineEdit* Edit9;

    void BitBtn1Click(); // OK: one calculation run
    void BitBtn2Click(); // Close

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateInputs();
    void CreateBrowser();
    void CreateButtons();
    void SetUpKeyboard();
    void FormClose(QCloseEvent* event);

    char separator_;
};

// The main window of the process, created at start-up.
extern TForm1* Form1;

} // namespace quorvel::ui

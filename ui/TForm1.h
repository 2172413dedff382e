// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run/InputTable.h"
#include "run/RunHost.h"
#include "ui/ComparisonSource.h"

#include <QRect>
#include <QWidget>

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel::ui {
class BevelPanel;
class DirectoryListBox;
class DriveComboBox;
class FileListBox;
class TFinishForm;

// The main window: banner, input edits, folder browser, report name and the
// OK and Close buttons. OK performs one calculation run; the window is the
// run's host (message boxes, completion dialog, file-list refresh). It owns
// the completion dialog, created hidden after the window itself.
class TForm1 : public QWidget, public RunHost, public ComparisonSource {
public:
    // `decimalSeparator` is the one of the user's locale at start-up; the
    // window follows the locale's changes from then on.
    explicit TForm1(char decimalSeparator);
    ~TForm1() override;

    // The texts a run reads, one per input, from the edits the input table
    // names.
    InputTexts Texts() const;

    // Makes `separator` the one of inputs and report, and rewrites the
    // fixed edits, which the user cannot, in it.
    void UseDecimalSeparator(char separator);
    char DecimalSeparator() const { return separator_; }

    // Enters `directory` on the drive `root` in the whole browser: directory
    // list, drive selector and file list. Throws SystemError with
    // nothing changed when the directory cannot be entered.
    void EnterDirectory(const std::string& directory, const std::string& root);

    // RunHost
    void ShowMessage(std::string_view text) override;
    void ShowCompletion() override;
    void RefreshFileList() override;

    // F2: opens the rule comparison, or raises it when it is open. The
    // comparison module is loaded the first time, unless a factory was
    // given (the window tests link the view in).
    void OpenComparison();
    void UseComparisonFactory(CreateComparisonWindow factory) { createComparison_ = factory; }
    QWidget* Comparison() const { return comparison_.get(); }

    // ComparisonSource
    QString InputText(Input input) const override;
    QString InputLabel(Input input) const override;
    char DecimalSeparatorInForce() const override { return separator_; }
    std::vector<QLineEdit*> EditableInputs() const override;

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
    std::unique_ptr<TFinishForm> FinishForm;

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
    void PlaceBeside(QWidget& window) const;
    QLineEdit* MakeEdit(QWidget* parent, Input input, QRect geometry);

    char separator_;
    std::array<QLineEdit*, InputCount> edits_{}; // by input, as the table names them
    CreateComparisonWindow createComparison_ = nullptr;
    std::unique_ptr<QWidget> comparison_;
};

} // namespace quorvel::ui

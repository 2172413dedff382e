// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TForm1.h"

#include "browser/FileSystem.h"
#include "run/DecimalSeparator.h"
#include "run/RunCalculation.h"
#include "ui/Banner.h"
#include "ui/BevelPanel.h"
#include "ui/CalcFinished.h"
#include "ui/ComparisonModule.h"
#include "ui/DirectoryListBox.h"
#include "ui/DriveComboBox.h"
#include "ui/EtchedGroupBox.h"
#include "ui/FileListBox.h"
#include "ui/Glyphs.h"
#include "ui/ModalMessageBox.h"
#include "ui/UiFonts.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace quorvel::ui {

namespace {

constexpr QColor Blue(0, 0, 255);
constexpr QColor Red(255, 0, 0);

using fonts::SetTextColour;

// All input labels use the 12-pixel Gothic in blue, placed by their top-left corner.
QLabel* MakeLabel(QWidget* parent, const char* text, int left, int top) {
    return fonts::MakeLabel(parent, QString::fromLatin1(text), 12, Blue, {left, top});
}

QGroupBox* MakeGroup(QWidget* parent, const char* caption, QRect geometry, int pixelSize) {
    auto* group = new EtchedGroupBox(parent, fonts::Gothic(pixelSize), QString::fromLatin1(caption));
    group->setGeometry(geometry);
    return group;
}

QPushButton* MakeButton(QWidget* parent, const QIcon& glyph, const QString& caption, QRect geometry) {
    auto* button = new QPushButton(parent);
    button->setFont(fonts::Gothic(15));
    button->setIcon(glyph);
    button->setText(caption);
    button->setGeometry(geometry);
    return button;
}

} // namespace

// Order matters: Panel1 must exist before the builders parent to it, and SetUpKeyboard runs last
// because it touches the edits, browser and buttons the others create. Entering the start
// directory may already show an error report here.
TForm1::TForm1(char decimalSeparator) : separator_(decimalSeparator) {
    setWindowTitle(QStringLiteral("Quorvel"));
    setWindowIcon(glyphs::Application());
    setFont(fonts::Gothic(12));
    resize(525, 443);
    setBackgroundRole(QPalette::Button);

    Panel1 = new BevelPanel(this, 1, true);
    Panel1->setGeometry(0, 0, 525, 443);
    Panel2 = new BevelPanel(Panel1, 2, true);
    Panel2->setGeometry(7, 7, 520, 151);
    Image1 = new QLabel(Panel2);
    Image1->setGeometry(4, 4, 512, 143);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap::fromImage(DrawBanner()));
    Image1->setToolTip(QStringLiteral("Press F2 to compare the six rules"));

    CreateInputs();
    CreateBrowser();
    CreateButtons();
    SetUpKeyboard();

    // Centres the fixed 525×443 size within the available area, not the frame; with no screen the
    // window is not moved.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - 525) / 2, area.y() + (area.height() - 443) / 2);
    }
    FinishForm = std::make_unique<TFinishForm>();
}

// The comparison goes first: it reads from this window while it lives.
TForm1::~TForm1() { comparison_.reset(); }

// Each control gets its face before its text, so that the text is laid out
// once, in the face it is shown in. The input table says which edit holds
// the input, its initial text and whether the user may change it.
QLineEdit* TForm1::MakeEdit(QWidget* parent, Input input, QRect geometry) {
    const InputRow& row = RowOf(input);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1StringView(row.edit.data(), static_cast<qsizetype>(row.edit.size())));
    edit->setFont(fonts::Gothic(12));
    edit->setText(QString::fromStdString(DefaultText(row, separator_)));
    edit->setGeometry(geometry);
    // A fixed input is shown but disabled and takes no focus, so its text changes only through
    // UseDecimalSeparator.
    edit->setEnabled(row.editableInWindow);
    edit->setFocusPolicy(row.editableInWindow ? Qt::StrongFocus : Qt::NoFocus);
    // Texts, InputText and EditableInputs read edits_ by index with no null check, so each input
    // they reach needs its edit made here.
    edits_[IndexOf(input)] = edit;
    return edit;
}

void TForm1::CreateInputs() {
    GroupBox1 = MakeGroup(Panel1, "Input Data", {14, 163, 332, 218}, 15);
    Label1 = MakeLabel(GroupBox1, "Screw Diameter (cm)", 18, 16);
    Label2 = MakeLabel(GroupBox1, "L/D (-)", 18, 35);
    Label3 = MakeLabel(GroupBox1, "Channel Depth of Meter. Zone  (cm)", 18, 54);
    Label4 = MakeLabel(GroupBox1, "R.P.M. (prm)", 18, 73);
    Label5 = MakeLabel(GroupBox1, "Output (kg/hr)", 18, 93);
    Label6 = MakeLabel(GroupBox1, "Power (kW)", 18, 112);
    Label9 = MakeLabel(GroupBox1, "Power Law Parameter <n>  (-)", 18, 131);
    Edit1 = MakeEdit(GroupBox1, Input::Diameter, {242, 14, 67, 20});
    Edit2 = MakeEdit(GroupBox1, Input::Ld, {242, 32, 67, 20});
    Edit3 = MakeEdit(GroupBox1, Input::Depth, {242, 51, 67, 20});
    Edit4 = MakeEdit(GroupBox1, Input::Rpm, {243, 70, 67, 20});
    Edit5 = MakeEdit(GroupBox1, Input::Output, {242, 89, 67, 20});
    Edit6 = MakeEdit(GroupBox1, Input::Power, {242, 107, 67, 20});
    Edit10 = MakeEdit(GroupBox1, Input::PowerLawIndex, {242, 127, 67, 20});

    // The scale-up inputs sit in a smaller-captioned group nested inside the input group.
    Panel3 = MakeGroup(GroupBox1, "Scale-Up Extruder", {8, 153, 315, 59}, 12);
    Label7 = MakeLabel(Panel3, "Screw Diameter (cm)", 13, 16);
    Label8 = MakeLabel(Panel3, "L/D (-)     <for Lutterbeck only>", 13, 34);
    Edit7 = MakeEdit(Panel3, Input::NewDiameter, {235, 11, 67, 20});
    Edit8 = MakeEdit(Panel3, Input::NewLd, {235, 30, 67, 20});

    GroupBox2 = MakeGroup(Panel1, "Save File Name", {226, 385, 123, 53}, 12);
    SetTextColour(GroupBox2, Red);
    Edit9 = MakeEdit(GroupBox2, Input::ReportName, {14, 18, 95, 20});
    // A palette set on a parent passes to its children, so the edit is set back to black after the
    // group's caption turns red.
    SetTextColour(Edit9, Qt::black);
}

void TForm1::CreateBrowser() {
    DriveComboBox1 = new DriveComboBox(Panel1);
    DriveComboBox1->setGeometry(362, 171, 152, 18);
    DirectoryListBox1 = new DirectoryListBox(Panel1);
    DirectoryListBox1->setGeometry(363, 195, 152, 97);
    FileListBox1 = new FileListBox(Panel1);
    FileListBox1->setGeometry(363, 299, 152, 131);

    // A chosen drive supplies its own root; the directory list's request keeps the root the list
    // already has.
    connect(DriveComboBox1, &DriveComboBox::DriveChosen, this,
            [this](const std::string& directory, const std::string& root) {
                RunUserCommand([&] { EnterDirectory(directory, root); });
            });
    connect(DirectoryListBox1, &DirectoryListBox::EnterRequested, this, [this](const std::string& directory) {
        RunUserCommand([&] { EnterDirectory(directory, DirectoryListBox1->Root()); });
    });
    // The browser starts in the process's current directory, on the drive RootOf finds for it; if
    // that cannot be entered, an error report is shown and construction goes on.
    RunUserCommand([this] {
        const std::string start = browser::CurrentDirectory();
        EnterDirectory(start, DriveComboBox1->RootOf(start));
    });
}

void TForm1::CreateButtons() {
    BitBtn1 = MakeButton(Panel1, glyphs::CheckMark(), QStringLiteral("OK"), {17, 392, 90, 30});
    // The & makes C the button's mnemonic.
    BitBtn2 = MakeButton(Panel1, glyphs::Door(), QStringLiteral("Close(&C)"), {122, 392, 90, 30});
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
}

void TForm1::SetUpKeyboard() {
    // Only Edit1..Edit6 are tab stops; everything else takes the focus by mouse.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{DriveComboBox1, DirectoryListBox1, FileListBox1, BitBtn1, BitBtn2, Edit9})
        widget->setFocusPolicy(Qt::ClickFocus);
    // Tab goes Edit1 to Edit6 in screen order; Edit10, Edit7 and Edit8 are left with the focus
    // policy MakeEdit gave them.
    QWidget::setTabOrder(Edit1, Edit2);
    QWidget::setTabOrder(Edit2, Edit3);
    QWidget::setTabOrder(Edit3, Edit4);
    QWidget::setTabOrder(Edit4, Edit5);
    QWidget::setTabOrder(Edit5, Edit6);
    // Enter acts as OK wherever the focus is; the focused control never sees it.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit9, DriveComboBox1,
                                         DirectoryListBox1, FileListBox1, BitBtn1, BitBtn2})
        widget->installEventFilter(this);
    Edit1->setFocus();
    // F2, wherever the focus is in this window, opens the rule comparison.
    auto* compare = new QShortcut(QKeySequence(Qt::Key_F2), this);
    connect(compare, &QShortcut::activated, this, [this] { RunUserCommand([this] { OpenComparison(); }); });
}

InputTexts TForm1::Texts() const {
    InputTexts texts;
    for (std::size_t i = 0; i < InputCount; ++i)
        texts[i] = edits_[i]->text().toStdString();
    // The report's name becomes a file-system name: the locale's bytes.
    texts[IndexOf(Input::ReportName)] = QFile::encodeName(Edit9->text()).toStdString();
    return texts;
}

void TForm1::BitBtn1Click() {
    RunUserCommand([this] {
        RunSettings settings;
        settings.decimalSeparator = separator_;
        // The run uses the separator in force now, so a locale change takes effect on the next OK.
        // Errors the run returns in its result are shown here; exceptions it throws are shown by
        // RunUserCommand.
        const RunResult result = RunCalculation(Texts(), settings, *this);
        if (!result.errorText.empty())
            ShowErrorReport(result.errorText.c_str());
    });
}

void TForm1::BitBtn2Click() { close(); }

void TForm1::FormClose(QCloseEvent* event) {
    // Nothing to save: every close request is accepted, and the comparison
    // closes with the window it reads from.
    if (comparison_)
        comparison_->close();
    event->accept();
}

void TForm1::closeEvent(QCloseEvent* event) { FormClose(event); }

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Panel1 follows the client rectangle so the bevel frames the whole window at any size.
    Panel1->setGeometry(rect());
}

void TForm1::changeEvent(QEvent* event) {
    // Only a locale change is acted on, with the new separator read from the locale; the base
    // class still sees every event.
    if (event->type() == QEvent::LocaleChange) {
        UseDecimalSeparator(LocaleDecimalSeparator());
    }
    QWidget::changeEvent(event);
}

void TForm1::UseDecimalSeparator(char separator) {
    // An unchanged separator rewrites nothing. Switching from '.' to ',' rewrites each fixed
    // numeric edit from its default text, while editable edits keep what the user typed.
    if (separator == separator_)
        return;
    separator_ = separator;
    // The fixed inputs cannot be edited: keep them readable in the new separator.
    for (const InputRow& row : InputTable)
        if (!row.editableInWindow && row.IsNumber())
            edits_[IndexOf(row.input)]->setText(QString::fromStdString(DefaultText(row, separator)));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter runs OK and is consumed, so the focused edit, list or button never acts on it
            // itself; OK's errors are reported inside BitBtn1Click.
            BitBtn1Click();
            return true;
        }
        // Like a focused button's own mnemonic: C alone closes while OK has the focus.
        if (watched == BitBtn1 && key->key() == Qt::Key_C && key->modifiers() == Qt::NoModifier) {
            // Only an unmodified C on BitBtn1 closes; Shift+C, or C typed in an edit, falls
            // through.
            BitBtn2Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The browser's chain: the directory list enters the directory (or throws,
// changing nothing), then the drive selector and the file list follow.
void TForm1::EnterDirectory(const std::string& directory, const std::string& root) {
    // SetDirectory must come first: if it throws, the drive selector and file list are untouched.
    // Both then take the list's Directory() rather than the argument, so all three show the same
    // path.
    DirectoryListBox1->SetDirectory(directory, root);
    DriveComboBox1->ShowDirectory(DirectoryListBox1->Directory(), root);
    FileListBox1->SetDirectory(DirectoryListBox1->Directory());
}

void TForm1::ShowMessage(std::string_view text) {
    ShowMessageBox(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TForm1::ShowCompletion() { FinishForm->ShowModal(); }

void TForm1::OpenComparison() {
    if (!comparison_) {
        // A factory given by UseComparisonFactory wins over loading the module.
        const CreateComparisonWindow factory = createComparison_ ? createComparison_ : LoadComparisonModule();
        comparison_.reset(factory(this));
        // The comparison is created and placed only once; later F2 presses re-show and raise it
        // wherever the user left it.
        PlaceBeside(*comparison_);
    }
    comparison_->show();
    comparison_->raise();
    comparison_->activateWindow();
}

// The comparison opens to the right of this window where the screen has
// room for it, so that both can be seen while typing; else where it fits.
void TForm1::PlaceBeside(QWidget& window) const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the window keeps its position.
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const QRect main = frameGeometry();
    const int right = main.right() + 8;
    // Example: with an area whose right edge is 1919, a main frame ending at 1100 and a 400-pixel
    // window, right is 1108 and 1508 fits, so x is 1108; a frame ending at 1700 gives 2108, too
    // far, so x is 1519, flush with the right edge.
    const int x = right + window.width() <= area.right() ? right : std::max(area.left(), area.right() - window.width());
    // The top follows the main window's top, lifted so the bottom stays on screen, but never above
    // the area's top.
    window.move(x, std::max(area.top(), std::min(main.top(), area.bottom() - window.height())));
}

// The edit's own text, without the locale encoding Texts gives the report name.
QString TForm1::InputText(Input input) const { return edits_[IndexOf(input)]->text(); }

QString TForm1::InputLabel(Input input) const {
    switch (input) {
    case Input::Diameter: return Label1->text();
    case Input::Ld: return Label2->text();
    case Input::Depth: return Label3->text();
    case Input::Rpm: return Label4->text();
    case Input::Output: return Label5->text();
    case Input::Power: return Label6->text();
    case Input::PowerLawIndex: return Label9->text();
    case Input::NewDiameter: return Label7->text();
    case Input::NewLd: return Label8->text();
    // The report name has no label of its own; its group's caption names it.
    case Input::ReportName: return GroupBox2->title();
    }
    // A value outside the enum gets an empty label.
    return {};
}

std::vector<QLineEdit*> TForm1::EditableInputs() const {
    std::vector<QLineEdit*> editable;
    // In input-table order, numeric and editable rows only: the report name and fixed inputs are
    // left out.
    for (const InputRow& row : InputTable)
        if (row.editableInWindow && row.IsNumber())
            editable.push_back(edits_[IndexOf(row.input)]);
    return editable;
}

// Only the file list is refreshed; the directory list and drive selector are left as they are.
void TForm1::RefreshFileList() { FileListBox1->Update(); }

} // namespace quorvel::ui

// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DirectoryListBox.h"

#include "ui/FixedHeightDelegate.h"
#include "ui/Glyphs.h"

#include <QFile>

namespace quorvel::ui {
namespace {

// PathRole holds the path's raw bytes. LevelRole holds the depth below the drive root, used for
// indenting.
constexpr int PathRole = Qt::UserRole;
constexpr int LevelRole = Qt::UserRole + 1;
constexpr int IndentPerLevel = 4;
constexpr int ItemHeight = 16;

// Indents each entry by its level below the root.
class IndentingDelegate : public FixedHeightDelegate {
public:
    explicit IndentingDelegate(QObject* parent) : FixedHeightDelegate(ItemHeight, parent) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem shifted(option);
        // Shifts the painted rect 4 pixels right per level, so level 2 starts 8 pixels in.
        shifted.rect.adjust(IndentPerLevel * index.data(LevelRole).toInt(), 0, 0, 0);
        FixedHeightDelegate::paint(painter, shifted, index);
    }
};

// The directories from the root down to `path`, the root first.
std::vector<std::string> PathFromRoot(const std::string& path, const std::string& root) {
    std::vector<std::string> chain{root};
    // A path no longer than the root gives a chain of the root alone.
    std::string rest = path.size() > root.size() ? path.substr(root.size()) : std::string();
    std::string current = root;
    std::size_t start = 0;
    // Walks `rest` one slash-separated segment at a time and skips empty segments. With root "/"
    // and path "/home/a", rest is "home/a" and the chain is "/", "/home", "/home/a".
    while (start < rest.size()) {
        std::size_t end = rest.find('/', start);
        if (end == std::string::npos)
            end = rest.size();
        if (end > start) {
            current = browser::JoinPath(current, rest.substr(start, end - start));
            chain.push_back(current);
        }
        start = end + 1;
    }
    return chain;
}

// A file-system name as the locale decodes it: for showing only.
QString DisplayText(const std::string& name) { return QFile::decodeName(QByteArray::fromStdString(name)); }

QString DisplayName(const std::string& path) {
    // rfind would leave an empty name for the root, so "/" is returned as itself.
    if (path == "/")
        return QStringLiteral("/");
    return DisplayText(path.substr(path.rfind('/') + 1));
}

} // namespace

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new IndentingDelegate(this));
    setUniformItemSizes(true);
    setIconSize({16, 16});
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit EnterRequested(item->data(PathRole).toByteArray().toStdString()); });
}

void DirectoryListBox::SetDirectory(const std::string& path, const std::string& root) {
    // The subdirectories are read before the directory changes, so a failing read throws before
    // the process directory, the fields or the list are touched.
    const std::vector<std::string> subdirectories = browser::Subdirectories(path, openDirectory_);
    browser::ChangeDirectory(path);
    // Takes the path back from getcwd, so directory_ holds the absolute form the process is in.
    directory_ = browser::CurrentDirectory();
    root_ = root;
    Rebuild(subdirectories);
}

void DirectoryListBox::Rebuild(const std::vector<std::string>& subdirectories) {
    clear();
    const std::vector<std::string> chain = PathFromRoot(directory_, root_);
    int level = 0;
    for (const std::string& directory : chain) {
        // The comparison is by address, so only the chain's last element counts as current.
        const bool isCurrent = &directory == &chain.back();
        auto* item = new QListWidgetItem(isCurrent ? glyphs::CurrentFolder() : glyphs::OpenFolder(),
                                         DisplayName(directory), this);
        item->setData(PathRole, QByteArray::fromStdString(directory)); // the path's own bytes
        // Levels count from 0 at the root. After the loop `level` is one past the current
        // directory, and every subdirectory gets that level.
        item->setData(LevelRole, level++);
        if (isCurrent)
            setCurrentItem(item);
    }
    for (const std::string& name : subdirectories) {
        auto* item = new QListWidgetItem(glyphs::ClosedFolder(), DisplayText(name), this);
        item->setData(PathRole, QByteArray::fromStdString(browser::JoinPath(directory_, name)));
        item->setData(LevelRole, level);
    }
}

} // namespace quorvel::ui

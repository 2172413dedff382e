#include "FileListBox.h"

#include "FileSystem.h"
#include "FixedHeightDelegate.h"

namespace quorvel::ui {

namespace {
constexpr int ItemHeight = 12;
} // namespace

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new FixedHeightDelegate(ItemHeight, this));
    setUniformItemSizes(true);
}

void FileListBox::SetDirectory(const std::string& directory) {
    if (directory == directory_)
        return;
    directory_ = directory;
    Update();
}

void FileListBox::Update() {
    fs::ChangeDirectory(directory_);
    const std::vector<std::string> names = fs::RegularFiles(directory_);
    clear();
    for (const std::string& name : names)
        addItem(QString::fromStdString(name));
}

} // namespace quorvel::ui

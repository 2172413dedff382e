#include "FileListBox.h"

#include "FileSystem.h"

namespace quorvel::ui {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) { setUniformItemSizes(true); }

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

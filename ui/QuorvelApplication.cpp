#include "QuorvelApplication.h"

#include "ApplicationTitle.h"
#include "DecimalSeparator.h"
#include "MessageBoxes.h"
#include "UiFonts.h"

#include <QMessageBox>

namespace quorvel::ui {

QuorvelApplication::QuorvelApplication(int& argc, char** argv) : QApplication(argc, argv) {
    const QString title = QString::fromStdString(ApplicationTitle(argc > 0 ? argv[0] : ""));
    SetMessageBoxTitle(title);
    setApplicationName(title);
    LoadDecimalSeparatorFromLocale();
    // Both windows are set in the Gothic face. As the application's font it
    // also serves the moment a line edit lays out its text before its own
    // font is applied, so the desktop's face is never loaded for nothing.
    // Message boxes keep the desktop's face.
    setFont(font(), QMessageBox::staticMetaObject.className());
    setFont(fonts::Gothic(12));
}

} // namespace quorvel::ui

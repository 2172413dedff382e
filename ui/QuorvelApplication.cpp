#include "QuorvelApplication.h"

#include "ApplicationTitle.h"
#include "DecimalSeparator.h"
#include "MessageBoxes.h"

#include <exception>

namespace quorvel::ui {

QuorvelApplication::QuorvelApplication(int& argc, char** argv) : QApplication(argc, argv) {
    const QString title = QString::fromStdString(ApplicationTitle(argc > 0 ? argv[0] : ""));
    SetMessageBoxTitle(title);
    setApplicationName(title);
    LoadDecimalSeparatorFromLocale();
}

bool QuorvelApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowErrorReport(error.what());
    }
    return false;
}

} // namespace quorvel::ui

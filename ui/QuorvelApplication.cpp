#include "QuorvelApplication.h"

#include "ApplicationTitle.h"
#include "DecimalSeparator.h"
#include "MessageBoxes.h"
#include "UiFonts.h"

namespace quorvel::ui {

QuorvelApplication::QuorvelApplication(int& argc, char** argv) : QApplication(argc, argv) {
    const QString title = QString::fromStdString(ApplicationTitle(argc > 0 ? argv[0] : ""));
    SetMessageBoxTitle(title);
    setApplicationName(title);
    LoadDecimalSeparatorFromLocale();
    fonts::UseGothicAsApplicationFont();
}

} // namespace quorvel::ui

#pragma once

#include <QApplication>

namespace quorvel::ui {

// The application object: its title comes from the executable's name, and
// any error that escapes an event handler is shown as the error report
// before the application carries on.
class QuorvelApplication : public QApplication {
public:
    QuorvelApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace quorvel::ui

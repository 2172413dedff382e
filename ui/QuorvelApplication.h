#pragma once

#include <QApplication>

namespace quorvel::ui {

// The application object: its title comes from the executable's name and
// the decimal separator from the user's locale. Errors of user commands are
// reported where the commands run (RunUserCommand).
class QuorvelApplication : public QApplication {
public:
    QuorvelApplication(int& argc, char** argv);
};

} // namespace quorvel::ui

#include "CalcFinished.h"
#include "QuorvelApplication.h"
#include "TForm1.h"

// Program entry: no arguments are read; the main window is created first,
// the completion dialog second (hidden); the exit status is always 0.
int main(int argc, char** argv) {
    quorvel::ui::QuorvelApplication application(argc, argv);
    quorvel::ui::TForm1 mainWindow;
    quorvel::ui::Form1 = &mainWindow;
    quorvel::ui::TFinishForm finishForm;
    quorvel::ui::FinishForm = &finishForm;
    mainWindow.show();
    application.exec();
    return 0;
}

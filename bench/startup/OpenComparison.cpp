// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first opening of the rule comparison, against opening a Qt Charts
// window with one empty chart. Both come from a module loaded at that
// moment, from a process that already shows the main window, and are timed
// from the request to the new window's first exposure:
//   quorvel_open_comparison MODULE SYMBOL
// prints "milliseconds resident_kib_added".
#include "ui/ComparisonSource.h"
#include "ui/QuorvelApplication.h"
#include "ui/TForm1.h"

#include <QElapsedTimer>
#include <QLibrary>
#include <QWindow>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

long ResidentKib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

void WaitExposed(QWidget& window) {
    while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quorvel_open_comparison MODULE SYMBOL\n");
        return 64;
    }
    quorvel::ui::QuorvelApplication application(argc, argv);
    quorvel::ui::TForm1 form('.');
    form.show();
    WaitExposed(form);

    const long before = ResidentKib();
    QElapsedTimer timer;
    timer.start();
    QLibrary module(QString::fromLocal8Bit(argv[1]));
    const auto create = reinterpret_cast<quorvel::ui::CreateComparisonWindow>(module.resolve(argv[2]));
    if (create == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(module.errorString()));
        return 1;
    }
    form.UseComparisonFactory(create);
    form.OpenComparison();
    WaitExposed(*form.Comparison());
    const double milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    std::printf("%.2f %ld\n", milliseconds, ResidentKib() - before);
    return 0;
}

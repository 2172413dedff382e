// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/TempDirectory.h"
#include "tests/ui/ModalWatcher.h"
#include "ui/TForm1.h"

#include <QStringList>

#include <memory>

class QListWidget;
class QListWidgetItem;

namespace quorvel::test {

// What every window test starts from: a fresh working directory, the real
// main window shown in it, and a watcher that records and closes modals.
struct WindowFixture {
    std::unique_ptr<TempDirectory> directory;
    std::unique_ptr<ui::TForm1> form;
    std::unique_ptr<ModalWatcher> watcher;

    // False when the window was not exposed.
    [[nodiscard]] bool Open(ui::CreateComparisonWindow comparison = nullptr);
    void Close();
};

// The texts of a list, in order.
QStringList Names(const QListWidget* list);
QListWidgetItem* ItemNamed(QListWidget* list, const QString& name);
// Selects the item with a click, then double-clicks it.
void DoubleClick(QListWidget* list, QListWidgetItem* item);

} // namespace quorvel::test

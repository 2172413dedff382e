// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/WindowFixture.h"

#include <QListWidget>
#include <QTest>

namespace quorvel::test {

// Builds the fixture in three steps: a fresh temporary directory, then the form, constructed with
// '.' and shown, then the watcher. The watcher is created only once the window is exposed, so
// after a false return it stays unset.
bool WindowFixture::Open(ui::CreateComparisonWindow comparison) {
    directory = std::make_unique<TempDirectory>();
    form = std::make_unique<ui::TForm1>('.');
    if (comparison != nullptr)
        form->UseComparisonFactory(comparison);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return false;
    watcher = std::make_unique<ModalWatcher>();
    return true;
}

void WindowFixture::Close() {
    // Tears down in the reverse of Open's order: the watcher first, then the form, and the
    // directory last.
    watcher.reset();
    form.reset();
    directory.reset();
}

QStringList Names(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

// Matches the whole text, case-sensitively. With duplicate names it returns the first item
// findItems reports, and null when there is none.
QListWidgetItem* ItemNamed(QListWidget* list, const QString& name) {
    const auto found = list->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

void DoubleClick(QListWidget* list, QListWidgetItem* item) {
    // Mouse events for a list go to its viewport, so the click lands at the item's centre in
    // viewport coordinates.
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

} // namespace quorvel::test

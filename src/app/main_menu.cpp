// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <optional>

namespace kvikods {

namespace {

// One row of a menu: an item, or a separator when `command` is absent.
struct MenuRow {
    const char* title;
    std::optional<MenuCommand> command;
    QKeySequence shortcut;
    // False for an item this desktop has nothing to do for: it is shown
    // disabled, so it does not look like it worked.
    bool available = true;
};

// Stands before the tables because they copy it, and objects in one source file are initialised in
// the order they are defined.
const MenuRow SEPARATOR{"", std::nullopt, {}};

// Qt's Ctrl is the Command key on macOS, and Alt is Option.
const MenuRow APPLICATION_ROWS[] = {
    {"Par programmu", MenuCommand::about, {}},
    {"Atvērt attēlu ar QR…", MenuCommand::openImage, QKeySequence(Qt::CTRL | Qt::Key_O)},
    {"Kodi no tabulas…", MenuCommand::openTable, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
    SEPARATOR,
    {"Slēpt", MenuCommand::hide, QKeySequence(Qt::CTRL | Qt::Key_H)},
    // Other programs' windows are the desktop's to hide, not ours.
    {"Slēpt citus", MenuCommand::hideOthers, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_H), false},
    {"Rādīt visus", MenuCommand::showAll, {}},
    SEPARATOR,
    {"Aizvērt", MenuCommand::quit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
};

const MenuRow EDIT_ROWS[] = {
    {"Atsaukt", MenuCommand::undo, QKeySequence(Qt::CTRL | Qt::Key_Z)},
    {"Atcelt atsaukšanu", MenuCommand::redo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
    SEPARATOR,
    {"Izgriezt", MenuCommand::cut, QKeySequence(Qt::CTRL | Qt::Key_X)},
    {"Kopēt", MenuCommand::copy, QKeySequence(Qt::CTRL | Qt::Key_C)},
    {"Ielīmēt", MenuCommand::paste, QKeySequence(Qt::CTRL | Qt::Key_V)},
    {"Ielīmēt un pieskaņot stilu", MenuCommand::pasteAsPlainText,
     QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_V)},
    {"Dzēst", MenuCommand::deleteSelection, QKeySequence(Qt::CTRL | Qt::Key_Backspace)},
    {"Iezīmēt visu", MenuCommand::selectAll, QKeySequence(Qt::CTRL | Qt::Key_A)},
};

template <std::size_t N>
QMenu* buildMenu(const QString& title, const MenuRow (&rows)[N],
                 const std::function<void(MenuCommand)>& run, QWidget* parent)
{
    auto* menu = new QMenu(title, parent);
    for (const MenuRow& row : rows) {
        if (!row.command) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(row.title));
        action->setShortcut(row.shortcut);
        action->setEnabled(row.available);
        // As on macOS, the keys work in every window of the application.
        action->setShortcutContext(Qt::ApplicationShortcut);
        QObject::connect(action, &QAction::triggered, menu,
                         [run, command = *row.command] { run(command); });
    }
    return menu;
}

} // namespace

std::unique_ptr<QMenuBar> buildLatvianMenuBar(const QString& applicationTitle,
                                              const std::function<void(MenuCommand)>& run)
{
    auto bar = std::make_unique<QMenuBar>();
    // A "&" in the name is shown as itself, not taken as a mnemonic.
    QString title = applicationTitle;
    // "A & B" becomes "A && B", which Qt draws with a single "&".
    title.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // addMenu does not take ownership of a menu, so the bar is passed as its parent and deletes
    // it.
    bar->addMenu(buildMenu(title, APPLICATION_ROWS, run, bar.get()));
    QMenu* edit = buildMenu(QStringLiteral("Rediģēt"), EDIT_ROWS, run, bar.get());
    // addMenu returns the action that stands for the menu in the bar; hiding it removes the title
    // but keeps the menu and its items.
    bar->addMenu(edit)->setVisible(false);
    return bar;
}

QList<QAction*> hiddenMenuItems(const QMenuBar& bar)
{
    QList<QAction*> items;
    const QList<QAction*> tops = bar.actions();
    for (const QAction* top : tops) {
        if (!top->isVisible() && top->menu() != nullptr) {
            // The list includes separators, and its pointers still belong to the menus, so they
            // are valid only while the bar lives.
            items += top->menu()->actions();
        }
    }
    return items;
}

} // namespace kvikods

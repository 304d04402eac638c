// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Latvian main menu: the application menu, titled with the product's name,
// and the edit menu "Rediģēt", whose top-level item is hidden so that only its
// shortcuts are in effect. Each item reports its command through `run`.

#include "menu_command.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QMenuBar;

namespace kvikods {

std::unique_ptr<QMenuBar> buildLatvianMenuBar(const QString& applicationTitle,
                                              const std::function<void(MenuCommand)>& run);

// The items of the bar's hidden menus. Qt ignores the shortcuts of a hidden
// menu, so the window has to carry these items itself.
QList<QAction*> hiddenMenuItems(const QMenuBar& bar);

} // namespace kvikods

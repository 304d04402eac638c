// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every text a user can read in a window: titles, labels, button and action
// texts with their shortcuts, tooltips, tab texts, combo items, header
// titles and the cells a view shows. Each comes with where it was found.

#include <QString>
#include <QStringList>
#include <vector>

class QMenu;
class QWidget;

namespace kvikods::testing {

struct ShownText {
    QString text;
    QString where; // class and object name of the widget or action
};

// The widget and each descendant that is shown with it, every tab page of
// its tab widgets included, and the actions they carry.
std::vector<ShownText> visibleTexts(QWidget* root);

// A menu's items, with their submenus.
std::vector<ShownText> menuTexts(const QMenu* menu);

// Why `text` is not Latvian: the first word that is neither Latvian nor on
// the lists of names kept as they are (`alsoAllowed` adds file names and the
// like for one check); empty when it is Latvian.
QString notLatvianWord(const QString& text, const QStringList& alsoAllowed = {});

} // namespace kvikods::testing

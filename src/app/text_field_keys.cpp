// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_field_keys.h"

#include "edit_commands.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kvikods {

namespace {

// The Edit menu's Redo key.
const QKeySequence REDO_KEY(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);

bool isEditable(const QWidget* field)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(field)) return !line->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(field)) return !rich->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(field)) return !plain->isReadOnly();
    return false;
}

bool fieldWantsKey(QObject* watched, const QKeyEvent& key)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    return widget != nullptr && isTextField(widget) && isEditable(widget)
        && key.matches(QKeySequence::DeleteStartOfWord);
}

// A text field's context menu is the child of the field, or of a multi-line
// field's viewport.
bool isTextFieldMenu(const QMenu& menu)
{
    const QWidget* parent = menu.parentWidget();
    return parent != nullptr && (isTextField(parent) || isTextField(parent->parentWidget()));
}

// Qt writes each item's key after a tab, and for Redo the platform's first
// key for it.
void showMenuRedoKey(QMenu& menu)
{
    if (!isTextFieldMenu(menu)) return;
    const QString platformKey = QKeySequence(QKeySequence::Redo).toString(QKeySequence::NativeText);
    const QString menuKey = REDO_KEY.toString(QKeySequence::NativeText);
    if (platformKey == menuKey) return;
    const QList<QAction*> items = menu.actions();
    for (QAction* item : items) {
        const QString text = item->text();
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        if (tab >= 0 && text.mid(tab + 1) == platformKey) item->setText(text.left(tab + 1) + menuKey);
    }
}

} // namespace

TextFieldKeys::TextFieldKeys() { QCoreApplication::instance()->installEventFilter(this); }

TextFieldKeys::~TextFieldKeys()
{
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool TextFieldKeys::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (fieldWantsKey(watched, *static_cast<QKeyEvent*>(event))) {
            // Accepted here, the key goes to the field as a key press.
            event->accept();
            return true;
        }
        break;
    case QEvent::Polish: // before the menu measures its items
        if (auto* menu = qobject_cast<QMenu*>(watched)) showMenuRedoKey(*menu);
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kvikods

// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit_commands.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kvikods {

namespace {

// The text fields all have these as slots; looking the slot up first keeps
// other widgets silent instead of warning about a missing method.
const char* slotFor(MenuCommand command)
{
    // Null means the command has no slot to call here, and sendEditCommand then does nothing.
    switch (command) {
    case MenuCommand::undo: return "undo";
    case MenuCommand::redo: return "redo";
    case MenuCommand::cut: return "cut";
    case MenuCommand::copy: return "copy";
    case MenuCommand::paste: return "paste";
    case MenuCommand::selectAll: return "selectAll";
    default: return nullptr;
    }
}

void deleteSelection(QWidget* target)
{
    if (auto* line = qobject_cast<QLineEdit*>(target)) {
        // Without a selection, del() would remove the character to the right of the cursor, hence
        // the second test.
        if (!line->isReadOnly() && line->hasSelectedText()) {
            line->del();
        }
    } else if (auto* rich = qobject_cast<QTextEdit*>(target)) {
        if (!rich->isReadOnly()) {
            // textCursor() returns a copy, but its edits reach the document. They ignore the
            // read-only flag, which is why it is tested first; with nothing selected this does
            // nothing.
            rich->textCursor().removeSelectedText();
        }
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(target)) {
        if (!plain->isReadOnly()) {
            plain->textCursor().removeSelectedText();
        }
    }
}

void pasteAsPlainText(QWidget* target)
{
    if (auto* rich = qobject_cast<QTextEdit*>(target)) {
        if (!rich->isReadOnly()) {
            // Inserts only the clipboard's text, whereas paste() could bring in its formatting.
            rich->insertPlainText(QApplication::clipboard()->text());
        }
    } else if (auto* line = qobject_cast<QLineEdit*>(target)) {
        line->paste(); // a line edit only ever takes plain text
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(target)) {
        plain->paste();
    }
}

} // namespace

bool isTextField(const QWidget* widget)
{
    // qobject_cast gives null for null, so having no focus widget counts as not being in a text
    // field. Subclasses of the three types are accepted.
    return qobject_cast<const QLineEdit*>(widget) != nullptr
        || qobject_cast<const QTextEdit*>(widget) != nullptr
        || qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
}

void sendEditCommand(QWidget* target, MenuCommand command)
{
    if (target == nullptr || !isTextField(target)) {
        return;
    }
    // These two have no slot common to the three field types, so they are handled by type before
    // the lookup by name.
    switch (command) {
    case MenuCommand::deleteSelection: deleteSelection(target); return;
    case MenuCommand::pasteAsPlainText: pasteAsPlainText(target); return;
    default: break;
    }
    if (const char* slot = slotFor(command)) {
        // Called by name because the three types share no base class that declares these slots.
        QMetaObject::invokeMethod(target, slot);
    }
}

} // namespace kvikods

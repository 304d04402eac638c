// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bindings.h"

#include "growing_text_edit.h"
#include "text_convert.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalBlocker>
#include <utility>

namespace kvikods {

// Ties Qt controls to plain fields in both directions. The bind functions store each change in the
// field first and then call `changed`, so the callback sees the new value; the sync functions
// write a field back into its control, and only when the two differ. Fields are captured by
// reference and must outlive their controls, while each connection ends with its control.
void bindLineEdit(QLineEdit* edit, std::string& field, Changed changed, EditRule rule)
{
    // textChanged, not textEdited: undo in a password field clears it without
    // reporting an edit, and the state would keep the password no longer shown.
    // The sync functions block signals, so only the user's changes arrive here.
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit, &field, changed = std::move(changed), rule](const QString& text) {
                         const RewrittenText result =
                             rule ? rule(text, edit->cursorPosition()) : RewrittenText{text, edit->cursorPosition()};
                         field = toUtf8(result.text);
                         changed();
                         // The rule's text goes to the field, not to the control. The cursor is
                         // set after `changed`, because a syncLineEdit() run from there would move
                         // it to the end.
                         if (result.text != text) {
                             edit->setCursorPosition(result.cursor);
                         }
                     });
}

void bindTextEdit(GrowingTextEdit* edit, std::string& field, Changed changed)
{
    QObject::connect(edit, &QTextEdit::textChanged, edit, [edit, &field, changed = std::move(changed)] {
        field = toUtf8(edit->typedText());
        changed();
    });
}

void bindToggle(QAbstractButton* button, bool& field, Changed changed, std::function<void(bool)> onToggle)
{
    QObject::connect(button, &QAbstractButton::toggled, button,
                     [&field, changed = std::move(changed), onToggle = std::move(onToggle)](bool checked) {
                         field = checked;
                         // Optional; it runs with the field already stored but before `changed`,
                         // so what it adjusts is in place for that callback.
                         if (onToggle) {
                             onToggle(checked);
                         }
                         changed();
                     });
}

void syncLineEdit(QLineEdit* edit, const std::string& value)
{
    const QString text = toQString(value);
    // Setting even the same text would move the cursor to the end and clear the undo history while
    // the user types.
    if (edit->text() != text) {
        const QSignalBlocker blocker(edit);
        edit->setText(text);
    }
}

void syncTextEdit(GrowingTextEdit* edit, const std::string& value)
{
    const QString text = toQString(value);
    if (edit->typedText() != text) {
        const QSignalBlocker blocker(edit);
        edit->setTypedText(text);
    }
}

void syncToggle(QAbstractButton* button, bool value)
{
    if (button->isChecked() != value) {
        // Without this the bound handler would run as if the user had clicked. Other listeners to
        // the button's signals are not told either.
        const QSignalBlocker blocker(button);
        button->setChecked(value);
    }
}

} // namespace kvikods

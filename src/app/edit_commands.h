// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The edit menu's commands, carried out on a text field: QLineEdit, QTextEdit
// or QPlainTextEdit. Any other widget, or none, ignores them, as do read-only
// fields for the commands that would change the text.

#include "menu_command.h"

class QWidget;

namespace kvikods {

void sendEditCommand(QWidget* target, MenuCommand command);

// A QLineEdit, QTextEdit or QPlainTextEdit.
bool isTextField(const QWidget* widget);

} // namespace kvikods

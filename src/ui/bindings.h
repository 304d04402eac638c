// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One-way flow between widgets and the form state: a control writes its field
// and reports the change; the owner then redraws every widget from the state
// with the sync functions, which never report a change back.

#include "input_rules.h"

#include <QString>
#include <functional>
#include <string>

class QAbstractButton;
class QLineEdit;

namespace kvikods {

class GrowingTextEdit;

using Changed = std::function<void()>;
using EditRule = RewrittenText (*)(const QString& text, int cursor);

// Each user edit stores the text (rewritten by `rule`, if any) in `field` and
// calls `changed`. A rewrite keeps the cursor where the rule puts it.
void bindLineEdit(QLineEdit* edit, std::string& field, Changed changed, EditRule rule = nullptr);
void bindTextEdit(GrowingTextEdit* edit, std::string& field, Changed changed);
// A user toggle stores the new value, then `onToggle` (if any) runs, then `changed`.
void bindToggle(QAbstractButton* button, bool& field, Changed changed,
                std::function<void(bool)> onToggle = nullptr);

void syncLineEdit(QLineEdit* edit, const std::string& value);
void syncTextEdit(GrowingTextEdit* edit, const std::string& value);
void syncToggle(QAbstractButton* button, bool value);

} // namespace kvikods

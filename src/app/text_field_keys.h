// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text fields keep the keys they have everywhere on Linux, and their context
// menus name the keys of our Edit menu, in the whole application for as long
// as one of these lives.
//
// - Ctrl+Backspace is the Edit menu's "Dzēst", an application-wide key; inside
//   an editable text field it deletes the word before the cursor instead, as
//   the field itself does.
// - The context menus of text fields show Redo with the Edit menu's
//   Ctrl+Shift+Z, where Qt would show Ctrl+Y.

#include <QObject>

namespace kvikods {

class TextFieldKeys : public QObject {
public:
    TextFieldKeys();
    ~TextFieldKeys() override;

    TextFieldKeys(const TextFieldKeys&) = delete;
    TextFieldKeys& operator=(const TextFieldKeys&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kvikods

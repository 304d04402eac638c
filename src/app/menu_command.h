// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What each item of the main menu asks for.

namespace kvikods {

enum class MenuCommand {
    // the application menu
    about,
    openImage,
    openTable, // "Kodi no tabulas…"
    hide,
    hideOthers,
    showAll,
    quit,
    // the edit menu, sent to the focused text field
    undo,
    redo,
    cut,
    copy,
    paste, // outside a text field: open the clipboard's image
    pasteAsPlainText,
    deleteSelection,
    selectAll,
};

} // namespace kvikods

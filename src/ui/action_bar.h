// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The action bar: the generate button, then the save menu and the sharing
// buttons.

class QAction;
class QBoxLayout;
class QMenu;
class QPushButton;
class QWidget;

namespace kvikods {

class ProminentButton;

struct ActionBar {
    QWidget* bar = nullptr;
    ProminentButton* generate = nullptr;
    QPushButton* save = nullptr;
    QMenu* saveMenu = nullptr;
    QAction* savePng = nullptr;
    QAction* saveSvg = nullptr;
    QPushButton* copyImage = nullptr;
    QPushButton* preview = nullptr;
    QPushButton* print = nullptr;
    QPushButton* copyPayload = nullptr;

    static ActionBar build(QWidget* parent);
    void addTo(QBoxLayout* column) const;
    // The image actions need a current image, the payload actions a last payload.
    void refresh(bool hasImage, bool hasPayload) const;
};

} // namespace kvikods

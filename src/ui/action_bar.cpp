// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "action_bar.h"

#include "colours.h"
#include "icon_defaults.h"
#include "icons.h"
#include "palette_follower.h"
#include "prominent_button.h"

#include <QAction>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

namespace kvikods {

namespace {

// Builds a row of buttons and later greys them out according to what there is to save or share.
// build() creates the widgets under one bar widget, so Qt's parent tree owns them and the returned
// struct is a set of plain pointers that can be copied but must not outlive the bar. No click
// handlers are connected here; the caller does that through the pointers, puts the bar into a
// column with addTo() and calls refresh() whenever the image or payload comes or goes, the first
// time included, as build() leaves everything enabled.
constexpr int BAR_TOP_PADDING = 12;
constexpr int BAR_SPACING = 8;

// Bordered buttons in the large control size: a little taller than the default.
QPushButton* makeButton(QWidget* parent, const QString& title, const QString& symbol, const char* objectName)
{
    auto* button = new QPushButton(title, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setAccessibleName(title);
    // The taller of the style's own height and the text height plus 16: a 17-pixel font gives at
    // least 33, even where the style suggests 30.
    button->setMinimumHeight(std::max(button->sizeHint().height(), button->fontMetrics().height() + 16));
    IconDefaults::apply(button, symbol);
    return button;
}

QAction* makeMenuItem(QMenu* menu, const QString& title, const QString& symbol, const char* objectName)
{
    QAction* action = menu->addAction(title);
    action->setObjectName(QLatin1String(objectName));
    // The icon is set nowhere else, so it depends on this callback running. It takes the menu's
    // own text colour, which may differ from the buttons'.
    followPalette(menu, [menu, action, symbol] {
        action->setIcon(tintedSymbolIcon(symbol, menu->palette().color(QPalette::Text)));
    });
    return action;
}

} // namespace

ActionBar ActionBar::build(QWidget* parent)
{
    ActionBar actions;
    actions.bar = new QWidget(parent);
    actions.bar->setObjectName(QStringLiteral("actionBar"));
    auto* layout = new QHBoxLayout(actions.bar);
    layout->setContentsMargins(0, BAR_TOP_PADDING, 0, 0);
    layout->setSpacing(BAR_SPACING);

    actions.generate = new ProminentButton(QStringLiteral("Ģenerēt QR"), QStringLiteral("qrcode"), actions.bar);
    actions.generate->setObjectName(QStringLiteral("generateButton"));

    actions.save = makeButton(actions.bar, QStringLiteral("Saglabāt…"), QStringLiteral("square.and.arrow.down"),
                              "saveMenuButton");
    // The button is made the parent because setMenu() does not take ownership of a menu.
    actions.saveMenu = new QMenu(actions.save);
    actions.saveMenu->setObjectName(QStringLiteral("saveMenu"));
    actions.savePng = makeMenuItem(actions.saveMenu, QStringLiteral("PNG…"), QStringLiteral("photo"), "savePngAction");
    actions.saveSvg = makeMenuItem(actions.saveMenu, QStringLiteral("SVG…"),
                                   QStringLiteral("arrow.up.and.down.and.arrow.left.and.right"), "saveSvgAction");
    actions.save->setMenu(actions.saveMenu);

    actions.copyImage = makeButton(actions.bar, QStringLiteral("Kopēt"), QStringLiteral("doc.on.doc"), "copyImageButton");
    actions.preview = makeButton(actions.bar, QStringLiteral("Preview"), QStringLiteral("eye"), "previewButton");
    actions.print = makeButton(actions.bar, QStringLiteral("Drukāt"), QStringLiteral("printer"), "printButton");
    actions.copyPayload =
        makeButton(actions.bar, QStringLiteral("Kopēt payload"), QStringLiteral("text.append"), "copyPayloadButton");

    layout->addWidget(actions.generate, 0, Qt::AlignVCenter);
    // The order of this list is the order on screen, left to right after the generate button.
    for (QPushButton* button : {actions.save, actions.copyImage, actions.preview, actions.print, actions.copyPayload}) {
        layout->addWidget(button, 0, Qt::AlignVCenter);
    }
    // Takes up the spare width, so the buttons stay together on the left instead of spreading out.
    layout->addStretch(1);
    return actions;
}

void ActionBar::addTo(QBoxLayout* column) const { column->addWidget(bar); }

// PNG needs the image but SVG only the payload, so with a payload and no image the save menu still
// offers SVG. The save and generate buttons themselves are not touched.
void ActionBar::refresh(bool hasImage, bool hasPayload) const
{
    savePng->setEnabled(hasImage);
    saveSvg->setEnabled(hasPayload);
    copyImage->setEnabled(hasImage);
    preview->setEnabled(hasImage);
    print->setEnabled(hasImage);
    copyPayload->setEnabled(hasPayload);
}

} // namespace kvikods

// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A label made of a symbol icon and a title, the icon as tall as a line of the
// title's font. The icon is decoration: it is painted, not a child widget, so
// assistive technology meets the title alone.

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;
class QSpacerItem;

namespace kvikods {

class IconLabel final : public QWidget {
public:
    IconLabel(const QString& symbol, const QString& title, const QFont& font, QWidget* parent = nullptr);

    QString title() const;
    const QString& symbol() const { return symbol_; }
    // Draws the icon in `colour`; until then it is drawn in the text colour.
    void setIconColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void renderIcon();

    QString symbol_;
    QColor colour_;
    QPixmap icon_;
    QSpacerItem* iconSpace_;
    QLabel* text_;
};

} // namespace kvikods

// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A button drawn as its label alone: no bezel, border or pressed look.
// Icon and title take the colour of the icon set on it by IconDefaults; the
// title uses the same tone.

#include <QAbstractButton>
#include <QColor>

namespace kvikods {

class PlainButton final : public QAbstractButton {
public:
    explicit PlainButton(const QString& title, QWidget* parent = nullptr);

    // The colour of the title; the palette's text colour until set.
    void setTitleColour(const QColor& colour);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor titleColour_;
};

} // namespace kvikods

// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's main button: filled with the accent colour, its label in the
// accent's text colour, with tall padding above and below the label.

#include <QPushButton>

namespace kvikods {

class ProminentButton final : public QPushButton {
public:
    static constexpr int LABEL_VERTICAL_PADDING = 15;

    ProminentButton(const QString& title, const QString& symbol, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
};

} // namespace kvikods

// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The right-hand pane: a heading and a 300 x 300 box showing the current image
// scaled to fit without smoothing, or a placeholder while there is none.

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;

namespace kvikods {

class IconLabel;

// Draws one image scaled to fit its area less a 12-pixel padding, nearest
// neighbour, so every module stays a sharp square. The padded image is where
// a drag may start.
class QrImageView final : public QWidget {
public:
    static constexpr int PADDING = 12;

    explicit QrImageView(std::function<void()> onDragStart, QWidget* parent = nullptr);

    void setImage(const std::optional<QImage>& image);
    // Where the image is drawn, in this widget's coordinates; empty without an image.
    QRect imageRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::optional<QImage> image_;
    std::function<void()> onDragStart_;
    std::optional<QPoint> pressedAt_;
};

struct PreviewPane {
    static constexpr int BOX_SIZE = 300;
    static constexpr int MIN_WIDTH = 340;

    QWidget* pane = nullptr;
    IconLabel* heading = nullptr;
    QWidget* box = nullptr;
    QrImageView* image = nullptr;
    QWidget* placeholder = nullptr;

    static PreviewPane build(QWidget* parent, std::function<void()> onDragStart);
    void refresh(const std::optional<QImage>& qrImage) const;
};

} // namespace kvikods

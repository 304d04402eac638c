// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "preview_pane.h"

#include "colours.h"
#include "fonts.h"
#include "icon_defaults.h"
#include "icon_label.h"
#include "icons.h"
#include "palette_follower.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <utility>

namespace kvikods {

namespace {

// Builds the preview side of the window: a heading above a fixed-size box that shows either the
// generated code or a placeholder. PreviewPane::build creates both views in the box, and refresh
// hands the image to QrImageView and shows one view or the other. QrImageView scales and centres
// the image, and turns a left-button press followed by enough movement into one call of the drag
// callback.
constexpr int PANE_SPACING = 12;
constexpr int PLACEHOLDER_SPACING = 8;
constexpr int PLACEHOLDER_ICON_SIZE = 48;
constexpr qreal BOX_RADIUS = 8;

// The rounded box behind the image: window background, faint secondary border.
class PreviewBox final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // Stroked inside the shape: the 1-pixel line lies within the box.
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), BOX_RADIUS, BOX_RADIUS);
        // Both colours are read from the palette at each paint, so the box needs no palette
        // follower.
        painter.fillPath(path, palette().color(QPalette::Window));
        painter.strokePath(path, QPen(withOpacity(namedColour(NamedColour::secondary, palette()), 0.4), 1));
    }
};

void paintSecondary(QLabel* label)
{
    followPaletteRole(label, QPalette::WindowText,
                      [](const QPalette& inherited) { return namedColour(NamedColour::secondary, inherited); });
}

// The empty box's content: a large qrcode symbol over a line of text. The
// symbol is decoration, painted rather than a child widget, so assistive
// technology meets the text alone.
class Placeholder final : public QWidget {
public:
    explicit Placeholder(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("previewPlaceholder"));
        auto* layout = new QVBoxLayout(this);
        layout->setSpacing(PLACEHOLDER_SPACING);
        layout->setAlignment(Qt::AlignCenter);
        // Reserves the symbol's place in the layout. paintEvent reads the spacer's geometry to
        // find where to draw.
        iconSpace_ = new QSpacerItem(PLACEHOLDER_ICON_SIZE, PLACEHOLDER_ICON_SIZE, QSizePolicy::Fixed,
                                     QSizePolicy::Fixed);
        layout->addSpacerItem(iconSpace_);

        auto* text = new QLabel(QStringLiteral("QR vēl nav ģenerēts"), this);
        text->setObjectName(QStringLiteral("previewPlaceholderText"));
        text->setTextFormat(Qt::PlainText);
        text->setAlignment(Qt::AlignCenter);
        paintSecondary(text);
        layout->addWidget(text, 0, Qt::AlignHCenter);

        // The colour is fixed in the pixmap, so the symbol is rendered anew after a palette
        // change. followPalette also runs this at once, which gives the first paint its icon.
        followPalette(this, [this] {
            const QColor colour = namedColour(NamedColour::secondary, palette());
            icon_ = tintedSymbolIcon(QStringLiteral("qrcode"), colour)
                        .pixmap(QSize(PLACEHOLDER_ICON_SIZE, PLACEHOLDER_ICON_SIZE), devicePixelRatioF());
            update();
        });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (icon_.isNull()) return;
        // Centred in its row, where a label holding it would draw it.
        const QRect space = iconSpace_->geometry();
        // Measured in logical pixels: at a device pixel ratio of 2, a pixmap 96 pixels wide counts
        // as 48. Using the raw size would shift the symbol up and to the left.
        const QSize size = icon_.deviceIndependentSize().toSize();
        QPainter painter(this);
        painter.drawPixmap(QPoint(space.left() + (space.width() - size.width()) / 2,
                                  space.top() + (space.height() - size.height()) / 2),
                           icon_);
    }

private:
    // Owned by the layout, which keeps it for as long as this widget exists.
    QSpacerItem* iconSpace_;
    QPixmap icon_;
};

QWidget* buildPlaceholder(QWidget* parent) { return new Placeholder(parent); }

// A plain widget is a filler to assistive technology, which screen readers
// pass over; the code is a picture. Without Q_OBJECT the view is known to Qt
// only as a QWidget.
QAccessibleInterface* pictureInterface(const QString&, QObject* object)
{
    if (auto* view = dynamic_cast<QrImageView*>(object)) {
        return new QAccessibleWidget(view, QAccessible::Graphic);
    }
    // Null tells Qt that this factory does not handle the object, so it goes on to its other
    // factories.
    return nullptr;
}

void describeAsPicture()
{
    // A function-local static is initialised once, so the factory is installed a single time
    // however many views are created.
    static const bool installed = [] {
        QAccessible::installFactory(pictureInterface);
        return true;
    }();
    (void)installed;
}

} // namespace

QrImageView::QrImageView(std::function<void()> onDragStart, QWidget* parent)
    : QWidget(parent), onDragStart_(std::move(onDragStart))
{
    describeAsPicture();
}

void QrImageView::setImage(const std::optional<QImage>& image)
{
    image_ = image;
    // Forgets a press made on the previous image, so that moving on does not drag the new one.
    pressedAt_.reset();
    update();
}

// The largest rectangle with the image's proportions that fits inside the padding, centred; empty
// when there is nothing to draw. A 200 by 100 image in a 100 by 100 area becomes 100 by 50, placed
// 25 below the area's top. Painting and the drag area both use it, so they agree.
QRect QrImageView::imageRect() const
{
    if (!image_ || image_->isNull()) {
        return {};
    }
    const QRect area = rect().adjusted(PADDING, PADDING, -PADDING, -PADDING);
    const QSize fitted = image_->size().scaled(area.size(), Qt::KeepAspectRatio);
    return {area.left() + (area.width() - fitted.width()) / 2, area.top() + (area.height() - fitted.height()) / 2,
            fitted.width(), fitted.height()};
}

void QrImageView::paintEvent(QPaintEvent*)
{
    if (!image_) {
        return;
    }
    QPainter painter(this);
    // Nearest neighbour: no smoothing between modules at any scale.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(imageRect(), *image_);
}

void QrImageView::mousePressEvent(QMouseEvent* event)
{
    // The padding around the image can be dragged too. Without an image the empty rectangle would
    // still grow into a small one at the origin, which is why image_ is tested as well.
    const QRect dragArea = imageRect().adjusted(-PADDING, -PADDING, PADDING, PADDING);
    if (event->button() == Qt::LeftButton && image_ && dragArea.contains(event->position().toPoint())) {
        pressedAt_ = event->position().toPoint();
    }
    QWidget::mousePressEvent(event);
}

void QrImageView::mouseMoveEvent(QMouseEvent* event)
{
    // The distance is the sum of both axes: 6 across and 4 down count as 10. Below the system's
    // drag distance, a press with a slight tremor stays a click.
    if (pressedAt_ && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - *pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared before the callback, so one press starts at most one drag, even if more moves
        // arrive while the callback is running.
        pressedAt_.reset();
        if (onDragStart_) {
            onDragStart_();
        }
    }
    QWidget::mouseMoveEvent(event);
}

void QrImageView::mouseReleaseEvent(QMouseEvent* event)
{
    pressedAt_.reset();
    QWidget::mouseReleaseEvent(event);
}

PreviewPane PreviewPane::build(QWidget* parent, std::function<void()> onDragStart)
{
    PreviewPane preview;
    // The widgets are owned by `parent`; the returned struct only points to them.
    preview.pane = new QWidget(parent);
    preview.pane->setObjectName(QStringLiteral("previewPane"));
    preview.pane->setMinimumWidth(MIN_WIDTH);
    preview.pane->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(preview.pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(PANE_SPACING);

    preview.heading = new IconLabel(QStringLiteral("rectangle.on.rectangle.angled"), QStringLiteral("Priekšskatījums"),
                                    textStyleFont(TextStyle::headline, parent->font()), preview.pane);
    preview.heading->setObjectName(QStringLiteral("previewHeading"));
    IconDefaults::apply(preview.heading);

    preview.box = new PreviewBox(preview.pane);
    preview.box->setObjectName(QStringLiteral("previewBox"));
    preview.box->setFixedSize(BOX_SIZE, BOX_SIZE);
    // Both views share this layout and neither is hidden here, so refresh must run before the pane
    // is shown or they would split the box between them.
    auto* stack = new QVBoxLayout(preview.box);
    stack->setContentsMargins(0, 0, 0, 0);
    preview.image = new QrImageView(std::move(onDragStart), preview.box);
    preview.image->setObjectName(QStringLiteral("previewImage"));
    // What a screen reader says when it reaches the picture.
    preview.image->setAccessibleName(QStringLiteral("QR kods"));
    preview.placeholder = buildPlaceholder(preview.box);
    stack->addWidget(preview.image);
    stack->addWidget(preview.placeholder);

    layout->addWidget(preview.heading);
    layout->addWidget(preview.box, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    return preview;
}

void PreviewPane::refresh(const std::optional<QImage>& qrImage) const
{
    image->setImage(qrImage);
    // The two conditions are opposites, so one view at a time fills the box.
    image->setVisible(qrImage.has_value());
    placeholder->setVisible(!qrImage.has_value());
}

} // namespace kvikods

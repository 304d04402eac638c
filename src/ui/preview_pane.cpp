/*
 * Builds a pane with a heading above a fixed square box, and switches the box between a QR image
 * and a placeholder. build puts both widgets into the box and hides neither, so refresh has to run
 * before the pane shows just one of them. The image view uses imageRect for painting and for
 * finding where a press may begin a drag. Its press, move and release handlers share pressedAt_,
 * which holds a point only while a drag may still start.
 */
#include "preview_pane.h"

#include "colours.h"
#include "fonts.h"
#include "icon_defaults.h"
#include "icon_label.h"
#include "icons.h"
#include "palette_follower.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <utility>

namespace kvikods {

namespace {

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
        painter.fillPath(path, palette().color(QPalette::Window));
        painter.strokePath(path, QPen(withOpacity(namedColour(NamedColour::secondary, palette()), 0.4), 1));
    }
};

void paintSecondary(QLabel* label)
{
    // The colour is worked out from the palette handed to the lambda rather than captured once, so
    // it can be worked out again for another palette.
    followPaletteRole(label, QPalette::WindowText,
                      [](const QPalette& inherited) { return namedColour(NamedColour::secondary, inherited); });
}

QWidget* buildPlaceholder(QWidget* parent)
{
    auto* placeholder = new QWidget(parent);
    placeholder->setObjectName(QStringLiteral("previewPlaceholder"));
    auto* layout = new QVBoxLayout(placeholder);
    layout->setSpacing(PLACEHOLDER_SPACING);
    layout->setAlignment(Qt::AlignCenter);

    auto* icon = new QLabel(placeholder);
    icon->setObjectName(QStringLiteral("previewPlaceholderIcon"));
    icon->setAlignment(Qt::AlignCenter);
    // The tint is baked into the pixmap, so a new palette needs a newly rendered one. The size is
    // in logical pixels: at a device pixel ratio of 2 the icon is asked for 96 x 96 real pixels,
    // which keeps it sharp.
    followPalette(icon, [icon] {
        const QColor colour = namedColour(NamedColour::secondary, icon->palette());
        icon->setPixmap(tintedSymbolIcon(QStringLiteral("qrcode"), colour)
                            .pixmap(QSize(PLACEHOLDER_ICON_SIZE, PLACEHOLDER_ICON_SIZE), icon->devicePixelRatioF()));
    });

    auto* text = new QLabel(QStringLiteral("QR vēl nav ģenerēts"), placeholder);
    text->setObjectName(QStringLiteral("previewPlaceholderText"));
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    paintSecondary(text);

    layout->addWidget(icon, 0, Qt::AlignHCenter);
    layout->addWidget(text, 0, Qt::AlignHCenter);
    return placeholder;
}

} // namespace

QrImageView::QrImageView(std::function<void()> onDragStart, QWidget* parent)
    : QWidget(parent), onDragStart_(std::move(onDragStart))
{
}

void QrImageView::setImage(const std::optional<QImage>& image)
{
    image_ = image;
    // A press made on the previous image must not turn into a drag of the new one.
    pressedAt_.reset();
    update();
}

QRect QrImageView::imageRect() const
{
    // Both no image and a null image give an empty rectangle, so the scaling below has a real size
    // to work from.
    if (!image_ || image_->isNull()) {
        return {};
    }
    const QRect area = rect().adjusted(PADDING, PADDING, -PADDING, -PADDING);
    // In a 300 x 300 view the area is 276 x 276 starting at 12, 12. A 100 x 50 image is scaled to
    // 276 x 138 and centred, so it is drawn at left 12 and top 12 + 69 = 81.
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
    // The drag area is the drawn image grown by the padding on each side. Without an image the
    // grown empty rectangle would still cover a small patch around the origin, which is why image_
    // is tested as well.
    const QRect dragArea = imageRect().adjusted(-PADDING, -PADDING, PADDING, PADDING);
    if (event->button() == Qt::LeftButton && image_ && dragArea.contains(event->position().toPoint())) {
        pressedAt_ = event->position().toPoint();
    }
    QWidget::mousePressEvent(event);
}

void QrImageView::mouseMoveEvent(QMouseEvent* event)
{
    // The distance is the horizontal plus the vertical travel since the press: with a start
    // distance of 10, moving 6 right and 4 down is enough.
    if (pressedAt_ && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - *pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared before the callback runs, so one press starts at most one drag, even if the
        // callback runs an event loop that delivers more moves.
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
    // The struct holds plain pointers; the widgets belong to their Qt parents, so copies of the
    // struct refer to the same widgets and none of them deletes anything.
    preview.pane = new QWidget(parent);
    preview.pane->setObjectName(QStringLiteral("previewPane"));
    preview.pane->setMinimumWidth(MIN_WIDTH);
    preview.pane->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(preview.pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(PANE_SPACING);

    // The heading's font is derived from the parent's, so parent must not be null.
    preview.heading = new IconLabel(QStringLiteral("rectangle.on.rectangle.angled"), QStringLiteral("Priekšskatījums"),
                                    textStyleFont(TextStyle::headline, parent->font()), preview.pane);
    preview.heading->setObjectName(QStringLiteral("previewHeading"));
    IconDefaults::apply(preview.heading);

    preview.box = new PreviewBox(preview.pane);
    preview.box->setObjectName(QStringLiteral("previewBox"));
    preview.box->setFixedSize(BOX_SIZE, BOX_SIZE);
    auto* stack = new QVBoxLayout(preview.box);
    stack->setContentsMargins(0, 0, 0, 0);
    preview.image = new QrImageView(std::move(onDragStart), preview.box);
    preview.image->setObjectName(QStringLiteral("previewImage"));
    // What a screen reader says when it reaches the picture.
    preview.image->setAccessibleName(QStringLiteral("QR kods"));
    preview.placeholder = buildPlaceholder(preview.box);
    // The image and the placeholder share one layout. A hidden widget takes no room in it, so
    // whichever is shown gets the whole box.
    stack->addWidget(preview.image);
    stack->addWidget(preview.placeholder);

    layout->addWidget(preview.heading);
    layout->addWidget(preview.box, 0, Qt::AlignHCenter);
    // Takes up the spare height, so the heading and box stay at the top.
    layout->addStretch(1);
    return preview;
}

void PreviewPane::refresh(const std::optional<QImage>& qrImage) const
{
    // This can be const because only the widgets pointed to change, not the pointers. The two
    // visibility calls use opposite conditions and so must be changed together.
    image->setImage(qrImage);
    image->setVisible(qrImage.has_value());
    placeholder->setVisible(!qrImage.has_value());
}

} // namespace kvikods

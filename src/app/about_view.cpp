// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about_view.h"

#include "ui/colours.h"
#include "ui/fonts.h"
#include "version/version.h"

#include <QApplication>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvikods {

namespace {

// Builds the About content once, in the constructor, which stacks the icon, texts, divider and
// close button from top to bottom in one vertical layout. The helpers return labels already owned
// by their Qt parent, so deleting the view deletes them too. After that the view only waits: the
// close button runs the stored callback, and hiding the window is left to whoever supplied it.
constexpr int ICON_SIZE = 96;
constexpr int ICON_CORNER_RADIUS = 20;
constexpr int ICON_TOP_PADDING = 10;

const char* const CREDIT_MARKDOWN = "Izstrādātājs: **Kvikods komanda**";
const char* const RIGHTS_TEXT = "2025 Kvikods komanda — visas tiesības aizsargātas.";

// The application icon stretched over the square, with rounded corners.
QPixmap roundedIcon(qreal pixelRatio)
{
    // Allocated in device pixels and then told its ratio, so the painting below stays in logical
    // units: at ratio 2 it holds 192 by 192 pixels but is drawn on as 96 by 96.
    QPixmap pixmap(QSize(ICON_SIZE, ICON_SIZE) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    // A new pixmap has undefined content, and the clip leaves the corners unpainted, so they must
    // be cleared first.
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath corners;
    corners.addRoundedRect(QRectF(0, 0, ICON_SIZE, ICON_SIZE), ICON_CORNER_RADIUS,
                           ICON_CORNER_RADIUS);
    painter.setClipPath(corners);
    const QRect square(0, 0, ICON_SIZE, ICON_SIZE);
    QApplication::windowIcon().paint(&painter, square, Qt::AlignCenter);
    return pixmap;
}

QLabel* makeIconLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(roundedIcon(parent->devicePixelRatioF()));
    label->setContentsMargins(0, ICON_TOP_PADDING, 0, 0);
    // The top margin uses 10 of the 106 units of height, which leaves exactly the 96 square for
    // the pixmap.
    label->setFixedSize(ICON_SIZE, ICON_SIZE + ICON_TOP_PADDING);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    label->setAccessibleName(QStringLiteral("Programmas ikona"));

    auto* shadow = new QGraphicsDropShadowEffect(label);
    shadow->setBlurRadius(4);
    // With no offset the blur spreads evenly on all sides.
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, 84)); // black at opacity 0.33
    label->setGraphicsEffect(shadow);
    return label;
}

QLabel* makeTextLabel(const QString& text, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    // Stops QLabel from guessing the format and reading markup in the text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter);
    label->setAccessibleName(text);
    return label;
}

void makeSecondary(QLabel* label)
{
    // Works on a copy of the label's palette and changes only WindowText, the role QLabel draws
    // its text with.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, namedColour(NamedColour::secondary, palette));
    label->setPalette(palette);
}

QFont subheadlineFont()
{
    // Between the body text and the footnote.
    return textStyleFont(TextStyle::callout);
}

} // namespace

AboutView::AboutView(std::function<void()> onClose, QWidget* parent)
    : QWidget(parent), onClose_(std::move(onClose))
{
    setFixedSize(ABOUT_WIDTH, ABOUT_HEIGHT);

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(20, 20, 20, 20);
    stack->setSpacing(12);

    stack->addWidget(makeIconLabel(this), 0, Qt::AlignHCenter);
    stack->addWidget(makeTextLabel(QStringLiteral("Kvikods"),
                                   textStyleFont(TextStyle::title2), this),
                     0, Qt::AlignHCenter);

    QLabel* version = makeTextLabel(QStringLiteral("Versija %1 (2025)")
                                           .arg(QString::fromUtf8(VERSION_SHORT.data(),
                                                                  static_cast<qsizetype>(VERSION_SHORT.size()))),
                                       subheadlineFont(), this);
    makeSecondary(version);
    stack->addWidget(version, 0, Qt::AlignHCenter);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    stack->addWidget(divider);

    auto* credit = new QLabel(this);
    credit->setTextFormat(Qt::MarkdownText);
    credit->setText(QString::fromUtf8(CREDIT_MARKDOWN));
    credit->setAlignment(Qt::AlignHCenter);
    // The plain wording keeps the Markdown asterisks out of what a screen reader announces.
    credit->setAccessibleName(QStringLiteral("Izstrādātājs: Kvikods komanda"));
    stack->addWidget(credit, 0, Qt::AlignHCenter);

    QLabel* rights = makeTextLabel(QString::fromUtf8(RIGHTS_TEXT),
                                   textStyleFont(TextStyle::footnote), this);
    rights->setWordWrap(true);
    makeSecondary(rights);
    // Added without an alignment, so the label gets the full column, 360 less two margins of 20,
    // and wraps at 320.
    stack->addWidget(rights);

    // Takes up the spare height, which keeps the button at the bottom.
    stack->addSpacerItem(new QSpacerItem(0, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* close = new QPushButton(QStringLiteral("Aizvērt"), this);
    close->setAccessibleName(QStringLiteral("Aizvērt"));
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function would throw, and the callback is optional.
        if (onClose_) {
            onClose_();
        }
    });
    stack->addWidget(close, 0, Qt::AlignHCenter);
}

} // namespace kvikods

// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lazy_overflow_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

namespace kvikods {

namespace {

// Stands for a standard icon of `style` and asks the style for it on first use.
class DeferredStandardIcon final : public QIconEngine {
public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    // The copy gets the style and the icon's kind but not a loaded icon, so it asks the style
    // again on its own first use.
    QIconEngine* clone() const override { return new DeferredStandardIcon(style_, which_); }
    QString key() const override { return QStringLiteral("kvikods-deferred-standard"); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return real().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return real().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return real().availableSizes(mode, state);
    }
    // Only the real icon can tell, so even this question loads it.
    bool isNull() override { return real().isNull(); }

private:
    // The drawing and measuring calls all come through here. The flag is set before the style is
    // asked, so an empty answer, or a style already gone, is not tried again.
    const QIcon& real()
    {
        if (!loaded_) {
            loaded_ = true;
            if (style_) {
                icon_ = style_->standardIcon(which_);
            }
        }
        return icon_;
    }

    // Goes null if the style is deleted first; an icon not yet loaded then stays empty.
    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    bool loaded_ = false;
    QIcon icon_;
};

class LazyOverflowIconStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // The engine keeps no option to hand on later, so a call with one is answered at once.
        if (which == SP_ToolBarHorizontalExtensionButton && option == nullptr) {
            // Asks the base style, not this proxy: coming back into this override would yield
            // another deferred icon and never the real one. The QIcon owns the engine.
            return QIcon(new DeferredStandardIcon(baseStyle(), which));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void installLazyOverflowIcon()
{
    if (!qApp->styleSheet().isEmpty()) {
        return;
    }
    // The proxy takes the current style over and passes everything else to it.
    QApplication::setStyle(new LazyOverflowIconStyle(QApplication::style()));
}

} // namespace kvikods

// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons.h"

#include "colours.h"

#include <QCoreApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <utility>

namespace kvikods {

namespace {

struct SymbolEntry {
    const char* symbol;
    QStringList themeNames;
};

const QList<SymbolEntry>& symbolTable()
{
    // Several candidates each, so a user theme lacking the first still shows an icon.
    static const QList<SymbolEntry> table = {
        {"sparkles", {"tools-wizard", "draw-star", "starred"}},
        {"wifi", {"network-wireless", "network-wireless-signal-excellent"}},
        {"link", {"insert-link", "link"}},
        {"text.alignleft", {"format-justify-left"}},
        {"phone", {"call-start", "phone"}},
        {"person.crop.circle", {"user-identity", "im-user", "avatar-default"}},
        {"mappin.and.ellipse", {"mark-location", "find-location", "gps"}},
        {"message", {"dialog-messages", "mail-message", "mail-unread"}},
        {"qrcode", {"view-barcode-qr", "view-barcode"}},
        {"doc.on.doc", {"edit-copy"}},
        {"text.append", {"insert-text", "edit-paste"}},
        {"printer", {"document-print", "printer"}},
        {"eye", {"view-visible", "visibility", "document-preview"}},
        {"info.circle", {"help-about", "dialog-information"}},
        {"square.and.arrow.down", {"document-save", "download"}},
        {"rectangle.on.rectangle.angled", {"view-preview", "window-duplicate"}},
        {"photo", {"photo", "image-x-generic"}},
        {"arrow.up.and.down.and.arrow.left.and.right", {"transform-move", "transform-move-symbolic"}},
    };
    return table;
}

// Offscreen and bare X sessions have no theme and no search path; set them up
// once so the lookup finds the installed Breeze icons everywhere. Such a
// session names "hicolor", the base every theme inherits rather than a theme
// of its own: searched first, it would turn an app's icon that happens to
// share a name (or the stem of one) into ours, and costs reading its long
// index at the first lookup. Breeze inherits it, so it is still searched last.
void ensureIconTheme()
{
    static const bool done = [] {
        QStringList paths = QIcon::themeSearchPaths();
        const QString systemIcons = QStringLiteral("/usr/share/icons");
        if (!paths.contains(systemIcons)) {
            paths.append(systemIcons);
            QIcon::setThemeSearchPaths(paths);
        }
        const QString breeze = QStringLiteral("breeze");
        QIcon::setFallbackThemeName(breeze);
        if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor")) {
            QIcon::setThemeName(breeze);
        }
        return true;
    }();
    (void)done;
}

// Draws the source on a transparent pixmap, then fills it in SourceIn mode, which takes the colour
// from the fill and scales its alpha by what is already there. Soft edges stay soft: a
// half-covered pixel ends up as half-opaque `colour`. The transparent fill must come first,
// because a new pixmap starts with undefined content.
QPixmap tinted(const QPixmap& source, const QColor& colour)
{
    QPixmap result(source.size());
    result.setDevicePixelRatio(source.devicePixelRatio());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawPixmap(0, 0, source);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(0, 0), source.size()), colour);
    return result;
}

// Renders the theme icon at whatever size is asked and fills its shape with one colour.
class TintedIconEngine final : public QIconEngine {
public:
    TintedIconEngine(QIcon base, QColor colour) : base_(std::move(base)), colour_(std::move(colour)) {}

    // The caller owns the copy, which starts with an empty cache and renders its sizes again.
    QIconEngine* clone() const override { return new TintedIconEngine(base_, colour_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pix = scaledPixmap(rect.size(), mode, state, ratio);
        painter->drawPixmap(rect, pix);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // `size` counts logical units and `device` real pixels: 16x16 at scale 2 renders 32x32
        // pixels, and in normal mode and the off state its key is "32x32/0/1".
        const QSize device = size * scale;
        const QString key = QStringLiteral("%1x%2/%3/%4")
                                .arg(device.width())
                                .arg(device.height())
                                .arg(static_cast<int>(mode))
                                .arg(static_cast<int>(state));
        auto found = cache_.constFind(key);
        if (found != cache_.constEnd()) {
            return *found;
        }
        // Normal mode is asked for even when disabled, so the theme's own greying is not added to
        // the lower opacity applied below.
        QPixmap source = base_.pixmap(device, QIcon::Normal, state);
        // A theme icon can come back in another size than asked. It is then fitted inside `device`
        // with its proportions kept, so one side may end up shorter.
        if (source.size() != device && !source.isNull()) {
            source = source.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        const QColor colour = mode == QIcon::Disabled ? withOpacity(colour_, 0.35) : colour_;
        QPixmap result = tinted(source, colour);
        // Set after tinting, so that 32 pixels at scale 2 are drawn 16 units wide.
        result.setDevicePixelRatio(scale);
        cache_.insert(key, result);
        return result;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QString key() const override { return QStringLiteral("kvikods-tinted"); }

private:
    QIcon base_;
    QColor colour_;
    QHash<QString, QPixmap> cache_;
};

// Icons hold pixmaps, which must not outlive the application object.
struct IconCaches {
    QHash<QString, QIcon> themed;
    QHash<QString, QIcon> tinted;
};

void clearIconCaches();

IconCaches& caches()
{
    static IconCaches instance;
    // Registered on first use, so the clearing runs while the application object is being
    // destroyed, before `instance` itself goes at program exit.
    static const bool registered = [] {
        qAddPostRoutine(clearIconCaches);
        return true;
    }();
    (void)registered;
    return instance;
}

void clearIconCaches()
{
    caches().themed.clear();
    caches().tinted.clear();
}

} // namespace

QStringList themeIconNames(const QString& symbol)
{
    for (const SymbolEntry& entry : symbolTable()) {
        if (symbol == QLatin1String(entry.symbol)) {
            // A "-symbolic" icon is the one-colour drawing made for tinting, and
            // scalable; some themes' larger plain sizes are full-colour pictures.
            QStringList names;
            // For "eye" the order is view-visible-symbolic, view-visible, visibility-symbolic,
            // visibility and so on: a plain drawing of a better name beats the symbolic one of a
            // later name.
            for (const QString& name : entry.themeNames) {
                names << name + QStringLiteral("-symbolic") << name;
            }
            return names;
        }
    }
    return {};
}

QIcon symbolIcon(const QString& symbol)
{
    ensureIconTheme();
    QHash<QString, QIcon>& found = caches().themed;
    auto cached = found.constFind(symbol);
    if (cached != found.constEnd()) {
        return *cached;
    }
    QIcon icon;
    for (const QString& name : themeIconNames(symbol)) {
        if (QIcon::hasThemeIcon(name)) {
            icon = QIcon::fromTheme(name);
            break;
        }
    }
    // A null icon is stored too, so a symbol the theme lacks is searched for only once.
    found.insert(symbol, icon);
    return icon;
}

QIcon tintedSymbolIcon(const QString& symbol, const QColor& colour)
{
    QHash<QString, QIcon>& cache = caches().tinted;
    // The alpha is part of the key, so the same colour at two opacities gives two entries; opaque
    // blue for "qrcode" is "qrcode#ff0000ff".
    const QString key = symbol + QLatin1Char('#') + QString::number(colour.rgba(), 16);
    auto cached = cache.constFind(key);
    if (cached != cache.constEnd()) {
        return *cached;
    }
    const QIcon base = symbolIcon(symbol);
    // QIcon takes ownership of the engine. A null base stays a null icon, so callers can still
    // test for it with isNull().
    QIcon icon = base.isNull() ? QIcon() : QIcon(new TintedIconEngine(base, colour));
    cache.insert(key, icon);
    return icon;
}

} // namespace kvikods

// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "image_drop_filter.h"

#include <QDropEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QUrl>
#include <QMimeData>
#include <QWidget>

namespace kvikods {

namespace {

// The dropped file when it is one local CSV table, by its name alone: a drag
// move must not touch the disk.
std::optional<QString> tableFileIn(const QMimeData& data)
{
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile()) return std::nullopt;
    const QString path = urls.constFirst().toLocalFile();
    if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) return std::nullopt;
    return path;
}

// A text field, or the viewport a text edit draws in: a drop there is text.
bool isTextField(const QObject* widget)
{
    const auto isField = [](const QObject* object) {
        return qobject_cast<const QLineEdit*>(object) != nullptr || qobject_cast<const QTextEdit*>(object) != nullptr ||
               qobject_cast<const QPlainTextEdit*>(object) != nullptr;
    };
    return widget != nullptr && (isField(widget) || isField(widget->parent()));
}

} // namespace

ImageDropFilter::ImageDropFilter(std::function<void(ImageSource)> dropped,
                                 std::function<void(const QString&)> tableDropped, QObject* parent)
    : QObject(parent), dropped_(std::move(dropped)), tableDropped_(std::move(tableDropped))
{
}

void ImageDropFilter::watch(QWidget* area)
{
    // Drags over widgets that take no drops go up to `area`; those that take
    // drops themselves (text fields and their viewports) are filtered.
    area->setAcceptDrops(true);
    area->installEventFilter(this);
    const QList<QWidget*> inside = area->findChildren<QWidget*>();
    for (QWidget* widget : inside) {
        widget->installEventFilter(this);
    }
}

bool ImageDropFilter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return false;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    if (tableDropped_ && drop->source() == nullptr && drop->mimeData() != nullptr) {
        if (const std::optional<QString> table = tableFileIn(*drop->mimeData())) {
            if (isTextField(watched)) return false;
            if (drop->possibleActions() & Qt::CopyAction) drop->setDropAction(Qt::CopyAction);
            drop->accept();
            if (type == QEvent::Drop) tableDropped_(*table);
            return true;
        }
    }
    if (drop->source() != nullptr || drop->mimeData() == nullptr || !holdsImage(*drop->mimeData())) {
        return false;
    }
    if (drop->possibleActions() & Qt::CopyAction) {
        drop->setDropAction(Qt::CopyAction); // the file stays where it is
    }
    drop->accept();
    if (type == QEvent::Drop) {
        if (std::optional<ImageSource> source = imageSourceFrom(*drop->mimeData())) {
            dropped_(std::move(*source));
        }
    }
    return true;
}

} // namespace kvikods

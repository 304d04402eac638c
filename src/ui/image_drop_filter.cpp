#include "image_drop_filter.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace kvikods {

ImageDropFilter::ImageDropFilter(std::function<void(ImageSource)> dropped, QObject* parent)
    : QObject(parent), dropped_(std::move(dropped))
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

bool ImageDropFilter::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return false;
    }
    auto* drop = static_cast<QDropEvent*>(event);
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

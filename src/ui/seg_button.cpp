// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "seg_button.h"

#include "colours.h"
#include "icon_defaults.h"
#include "icons.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <utility>

namespace kvikods {

namespace {

// A screen reader learns which segment is chosen from the checked state. The
// button itself stays uncheckable, so a press never flips it: pressing runs
// the action, and the caller's redraw sets the selection.
class SegButtonAccessible final : public QAccessibleWidget {
public:
    explicit SegButtonAccessible(SegButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        // Start from the base state so that focus, disabled and the like are kept, then add the
        // two flags the button itself does not have.
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isSelected();
        return state;
    }

    // The press action goes in front of the actions the base class offers; doAction() below must
    // handle the name added here.
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction()) {
            // click() emits the same signal as a mouse click, so the caller's action runs by the
            // same path, and it does nothing while the button is disabled.
            button()->click();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

private:
    // The cast holds because the constructor accepts nothing but a SegButton.
    SegButton* button() const { return static_cast<SegButton*>(widget()); }
};

// Without Q_OBJECT the class is known to Qt only as a QAbstractButton.
QAccessibleInterface* segButtonInterface(const QString&, QObject* object)
{
    // Qt may offer objects of other classes to this factory. Returning null for those lets it go
    // on looking for another interface.
    if (auto* button = dynamic_cast<SegButton*>(object)) {
        return new SegButtonAccessible(button);
    }
    return nullptr;
}

void describeSegButtonsToAssistiveTechnology()
{
    // The initialiser of a function-local static runs once, so the factory is installed with the
    // first button and not again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(segButtonInterface);
        return true;
    }();
    (void)installed;
}

} // namespace

SegButton::SegButton(const QString& title, const QString& systemImage, bool isSelected,
                     std::function<void()> action, std::optional<QColor> iconColor, QWidget* parent)
    : QAbstractButton(parent), systemImage_(systemImage), iconColor_(std::move(iconColor)), selected_(isSelected)
{
    // Done here so that the factory is in place before a screen reader can ask about this button.
    describeSegButtonsToAssistiveTechnology();
    setText(title);
    setAccessibleName(title);
    // Tab reaches it; a click does not move the focus ring onto it.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Calling an empty std::function throws, so a button without an action gets no connection at
    // all.
    if (action) {
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
    }
}

// Changes the look and the reported state without running the action. Setting the value it already
// has causes neither a repaint nor an event.
void SegButton::setSelected(bool selected)
{
    if (selected_ != selected) {
        selected_ = selected;
        update();
        QAccessible::State changed;
        // The event carries which flag changed, not its new value: `checked` is true here on
        // deselection too. The listener reads the value through state(), so selected_ must be
        // stored before the event goes out.
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void SegButton::setIconColor(const QColor& color)
{
    iconColor_ = color;
    update();
}

QColor SegButton::fillColour(bool selected, const QPalette& palette)
{
    // Unselected keeps a nearly invisible fill so the whole box stays one shape.
    return selected ? withOpacity(accentColour(palette), 0.18) : withOpacity(primaryColour(palette), 0.001);
}

QColor SegButton::outlineColour(bool selected, const QPalette& palette)
{
    return selected ? withOpacity(accentColour(palette), 0.6)
                    : withOpacity(namedColour(NamedColour::secondary, palette), 0.25);
}

QSize SegButton::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    const int extent = iconExtent(font());
    const int width = HORIZONTAL_PADDING + extent + iconTitleGap(font()) + metrics.horizontalAdvance(text()) +
                      HORIZONTAL_PADDING;
    // With a 16-pixel icon and font the sum is 4 + 16 + 4 = 24, so MIN_HEIGHT lifts it to 26; a
    // 20-pixel font gives 28.
    const int height = std::max(MIN_HEIGHT, VERTICAL_PADDING + std::max(extent, metrics.height()) + VERTICAL_PADDING);
    return {width, height};
}

QSize SegButton::minimumSizeHint() const { return sizeHint(); }

// Painting and hit testing share this path, so the clickable area matches the drawn box. The
// half-pixel inset puts the one-pixel outline on whole pixels instead of smearing it over two.
QPainterPath SegButton::boxPath() const
{
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), CORNER_RADIUS, CORNER_RADIUS);
    return path;
}

void SegButton::focusInEvent(QFocusEvent* event)
{
    // The reason for the focus is handed on here because paintEvent() later knows just that there
    // is focus, not how it came.
    focusRing_.focusIn(event->reason());
    QAbstractButton::focusInEvent(event);
}

// Clicks in the corners cut off by the rounding do not press the button.
bool SegButton::hitButton(const QPoint& pos) const { return boxPath().contains(pos); }

void SegButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = boxPath();
    painter.fillPath(path, fillColour(selected_, palette()));
    painter.strokePath(path, QPen(outlineColour(selected_, palette()), 1.0));
    if (focusRing_.shown(hasFocus())) {
        // The focus ring is the full accent, dark enough to show on the
        // accent-tinted box of a selected button too.
        QPainterPath ring;
        // A 2-pixel pen centred one pixel in covers the outermost two pixels, so the ring is not
        // clipped by the widget's edge.
        ring.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), CORNER_RADIUS - 0.5, CORNER_RADIUS - 0.5);
        painter.strokePath(ring, QPen(accentColour(palette()), 2.0));
    }

    const int extent = iconExtent(font());
    const QRect content = rect().adjusted(HORIZONTAL_PADDING, 0, -HORIZONTAL_PADDING, 0);
    // The icon is centred vertically but kept at the left padding: in a 28-pixel box a 16-pixel
    // icon starts 6 pixels down.
    const QRect iconRect(content.left(), content.top() + (content.height() - extent) / 2, extent, extent);
    // Looked up during the paint, so an icon without its own colour follows a palette change.
    const QColor iconColour = iconColor_.value_or(accentColour(palette()));
    tintedSymbolIcon(systemImage_, iconColour)
        .paint(&painter, iconRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);

    // Uses the same extent and gap as sizeHint(); the two must change together.
    const QRect titleRect = content.adjusted(extent + iconTitleGap(font()), 0, 0, 0);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text());
}

} // namespace kvikods

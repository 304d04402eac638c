// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "segmented_picker.h"

#include "colours.h"
#include "focus_ring.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSignalBlocker>
#include <memory>
#include <utility>

namespace kvikods {

namespace {

// Builds a titled strip of checkable buttons that draw themselves as one control, and turns a
// click into the index of its segment. That index is the position in the title list, and the click
// handler, the vector and setCurrentIndex() all rely on it. A user's click checks the button and
// then reaches the callback, while setCurrentIndex() moves the selection without calling it. The
// buttons are children of the picker, which deletes them; the vector merely points at them.
constexpr qreal SEGMENT_RADIUS = 5;

// One segment: the strip's outer corners are rounded, inner edges are
// dividers, and the chosen segment is filled with the accent colour.
class Segment final : public QPushButton {
public:
    // A lone segment is both first and last, so all four of its corners stay rounded.
    Segment(const QString& title, bool first, bool last, QWidget* parent)
        : QPushButton(title, parent), first_(first), last_(last)
    {
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        focusRing_.focusIn(event->reason());
        QPushButton::focusInEvent(event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // Square off the inner sides by extending the rounded shape past them.
        const QRectF shape = box.adjusted(first_ ? 0 : -SEGMENT_RADIUS * 2, 0, last_ ? 0 : SEGMENT_RADIUS * 2, 0);
        QPainterPath path;
        // A middle segment is widened by 10 pixels on both sides, so its 5-pixel corners fall
        // wholly outside the widget.
        path.addRoundedRect(shape, SEGMENT_RADIUS, SEGMENT_RADIUS);
        QPainterPath clip;
        clip.addRect(QRectF(rect()));
        // Cutting the shape at the widget's edge leaves a straight side there, which the outline
        // below then strokes as the divider.
        path = path.intersected(clip);

        const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
        QColor fill = isChecked() ? accentColour(palette()) : palette().color(group, QPalette::Button);
        // A press darkens just an unchosen segment; the chosen one keeps its accent fill.
        if (isDown() && !isChecked()) {
            fill = fill.darker(110);
        }
        painter.fillPath(path, fill);
        painter.setPen(QPen(withOpacity(namedColour(NamedColour::secondary, palette()), 0.6), 1));
        painter.drawPath(path);
        if (focusRing_.shown(hasFocus())) {
            // On the accent fill of the chosen segment an accent ring would vanish.
            const QColor ring = isChecked() ? palette().color(group, QPalette::HighlightedText)
                                            : withOpacity(accentColour(palette()), 0.8);
            painter.setPen(QPen(ring, 2));
            painter.drawRoundedRect(box.adjusted(1.5, 1.5, -1.5, -1.5), SEGMENT_RADIUS - 1, SEGMENT_RADIUS - 1);
        }
        painter.setPen(isChecked() ? palette().color(group, QPalette::HighlightedText)
                                   : palette().color(group, QPalette::ButtonText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    }

private:
    bool first_;
    bool last_;
    FocusRing focusRing_;
};

} // namespace

SegmentedPicker::SegmentedPicker(const QString& title, const QStringList& segments, std::function<void(int)> onPick,
                                 QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(title);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(title, this);
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);

    // The segments touch, so the row reads as one control.
    auto* strip = new QHBoxLayout;
    strip->setSpacing(0);
    layout->addLayout(strip, 1);
    // The handlers share one copy of the callback, which lives as long as the last of them. It is
    // called without a check, so `onPick` must not be empty.
    auto pick = std::make_shared<std::function<void(int)>>(std::move(onPick));
    for (int i = 0; i < segments.size(); ++i) {
        auto* button = new Segment(segments.at(i), i == 0, i == segments.size() - 1, this);
        button->setCheckable(true);
        // Qt applies this among buttons with the same parent, which is why the segments are all
        // created with the picker as parent.
        button->setAutoExclusive(true);
        button->setAccessibleName(segments.at(i));
        button->setMinimumWidth(0);
        // Ignoring the title's width, together with the equal stretch below, gives the segments
        // equal widths however long their titles are.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        button->setFixedHeight(button->fontMetrics().height() + 10);
        strip->addWidget(button, 1);
        // Listens to clicked, not toggled, so a selection set in code is not reported as a user's
        // choice. A click on the segment already chosen does call back.
        connect(button, &QPushButton::clicked, this, [pick, i] { (*pick)(i); });
        segments_.push_back(button);
    }
    // A mnemonic in the title moves the focus to the first segment; an empty list has none to
    // point to.
    label->setBuddy(segments_.empty() ? nullptr : segments_.front());
}

// An index outside the row matches no segment and leaves the selection as it was.
void SegmentedPicker::setCurrentIndex(int index)
{
    for (int i = 0; i < count(); ++i) {
        QPushButton* button = segment(i);
        const QSignalBlocker blocker(button);
        // Auto-exclusive buttons refuse to be unchecked one by one; check the new one first.
        if (i == index) {
            button->setChecked(true);
        }
    }
}

} // namespace kvikods

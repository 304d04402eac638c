// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "growing_text_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace kvikods {

GrowingTextEdit::GrowingTextEdit(int minLines, int maxLines, QWidget* parent)
    : QTextEdit(parent), minLines_(minLines), maxLines_(std::max(minLines, maxLines))
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The text lies on the panel that event() paints, as a one-line field's does.
    viewport()->setAutoFillBackground(false);
    connect(document(), &QTextDocument::contentsChanged, this, &GrowingTextEdit::fitHeight);
    fitHeight();
}

GrowingTextEdit::~GrowingTextEdit()
{
    // The document outlives this part of the object while the base class is torn down.
    disconnect(document(), nullptr, this, nullptr);
}

QString GrowingTextEdit::typedText() const
{
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void GrowingTextEdit::setTypedText(const QString& text) { setPlainText(text); }

bool GrowingTextEdit::event(QEvent* event)
{
    // The scroll area paints only its frame here; the text is the viewport's.
    if (event->type() != QEvent::Paint) {
        return QTextEdit::event(event);
    }
    QPainter painter(this);
    // The same panel and frame that QLineEdit draws for itself.
    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    if (isReadOnly()) {
        panel.state |= QStyle::State_ReadOnly;
    }
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    return true;
}

void GrowingTextEdit::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    fitHeight();
}

void GrowingTextEdit::fitHeight()
{
    const qreal margin = document()->documentMargin();
    const int lineHeight = fontMetrics().lineSpacing();
    const qreal content = document()->documentLayout()->documentSize().height();
    const qreal lowest = minLines_ * lineHeight + 2 * margin;
    const qreal highest = maxLines_ * lineHeight + 2 * margin;
    const qreal wanted = std::clamp(content, lowest, highest);
    // A frame's contents margins are its frame width.
    const QMargins frame = contentsMargins();
    const int height = static_cast<int>(std::ceil(wanted)) + frame.top() + frame.bottom();
    if (minimumHeight() != height || maximumHeight() != height) {
        setFixedHeight(height);
    }
}

} // namespace kvikods

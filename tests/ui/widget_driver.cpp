// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widget_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace kvikods::test {

// Turns text into key presses for a widget: one event per code point, sent through pasteText, with
// a line break going out as the Return key. Splitting by UTF-32 keeps a surrogate pair in one
// press.
void typeText(QWidget* widget, const QString& text)
{
    for (char32_t codePoint : text.toUcs4()) {
        if (codePoint == U'\n') {
            // A line break is the Return key, not a character.
            QTest::keyClick(widget, Qt::Key_Return);
            continue;
        }
        pasteText(widget, QString::fromUcs4(&codePoint, 1));
    }
}

void pasteText(QWidget* widget, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
}

ContentViewTest::ContentViewTest()
{
    view.resize(1150, 620);
    view.show();
}

void ContentViewTest::click(const char* objectName)
{
    auto* button = named<QAbstractButton>(view, objectName);
    // A failed ASSERT leaves only this function; the calling test carries on, with the failure
    // recorded.
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisibleTo(&view)) << objectName << " is hidden";
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace kvikods::test

// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drives ContentView the way a user does: finds controls by object name,
// clicks them and types into them.

#include "fake_desktop_services.h"
#include "ui/content_view.h"

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace kvikods::test {

// Sends one key press per character, as typing does ("\n" as Return).
// QTest::keyClicks cannot send characters outside Latin-1, such as Latvian letters.
void typeText(QWidget* widget, const QString& text);
// One key press carrying the whole text: what a paste looks like to a field.
void pasteText(QWidget* widget, const QString& text);

template <typename T> T* named(const QWidget& root, const char* objectName)
{
    T* widget = root.findChild<T*>(QString::fromLatin1(objectName));
    EXPECT_NE(widget, nullptr) << "no widget named " << objectName;
    return widget;
}

// A shown main view at the window's size.
class ContentViewTest : public ::testing::Test {
protected:
    ContentViewTest();

    QWidget* widget(const char* objectName) const { return named<QWidget>(view, objectName); }
    bool shown(const char* objectName) const { return widget(objectName)->isVisibleTo(&view); }
    void click(const char* objectName);
    void type(const char* objectName, const QString& text) { typeText(widget(objectName), text); }
    void generate() { click("generateButton"); }

    FakeDesktopServices desktop;
    ContentView view{desktop};
};

} // namespace kvikods::test

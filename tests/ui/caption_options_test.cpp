// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widget_driver.h"

#include <QLineEdit>
#include <QTest>

namespace kvikods::test {
namespace {

// Drives the caption switch, text field and size field through key presses and clicks, then
// compares the widgets with the form state behind them. Size and text are held twice, as widget
// text and as FormState strings, so the tests look at both sides. The two rows exist only for the
// user while the switch is on, so each test turns it on first.
class CaptionOptionsTest : public ContentViewTest {
protected:
    QLineEdit* text() const { return named<QLineEdit>(view, "labelTextOverrideField"); }
    QLineEdit* size() const { return named<QLineEdit>(view, "labelFontSizeField"); }
    bool rowsShown() const { return shown("labelTextOverrideField") && shown("fontSizeRow"); }
    bool rowsHidden() const { return !shown("labelTextOverrideField") && !shown("fontSizeRow"); }
};

TEST_F(CaptionOptionsTest, SwitchShowsTheTwoCaptionRows)
{
    EXPECT_TRUE(shown("showLabelCheckBox"));
    EXPECT_TRUE(rowsHidden());
    click("showLabelCheckBox");
    EXPECT_TRUE(view.formState().showLabel);
    EXPECT_TRUE(rowsShown());
    EXPECT_EQ(size()->text(), QStringLiteral("18"));
    EXPECT_EQ(text()->text(), QString());
    click("showLabelCheckBox");
    EXPECT_TRUE(rowsHidden());
}

TEST_F(CaptionOptionsTest, TurningOffForgetsCaptionAndSize)
{
    click("showLabelCheckBox");
    typeText(text(), QStringLiteral("Mans tīkls"));
    // The field starts at "18": Backspace leaves "1", and typing "4" makes "14", a value that
    // differs from the default the switch must restore.
    QTest::keyClick(size(), Qt::Key_Backspace);
    typeText(size(), QStringLiteral("4"));
    ASSERT_EQ(view.formState().labelFontSize, "14");
    ASSERT_EQ(view.formState().labelTextOverride, "Mans tīkls");

    click("showLabelCheckBox");
    EXPECT_EQ(view.formState().labelFontSize, "18");
    EXPECT_EQ(view.formState().labelTextOverride, "");

    // Switching on again shows that the widgets were reset too, not just the form state.
    click("showLabelCheckBox");
    EXPECT_EQ(text()->text(), QString());
    EXPECT_EQ(size()->text(), QStringLiteral("18"));
}

TEST_F(CaptionOptionsTest, EmptiedSizeStaysEmptyUntilSwitchedOff)
{
    click("showLabelCheckBox");
    // One key press for each digit of "18".
    QTest::keyClick(size(), Qt::Key_Backspace);
    QTest::keyClick(size(), Qt::Key_Backspace);
    EXPECT_EQ(size()->text(), QString());
    EXPECT_EQ(view.formState().labelFontSize, "");

    // Other edits leave the empty size alone.
    click("kindButton_url");
    typeText(text(), QStringLiteral("x"));
    EXPECT_EQ(view.formState().labelFontSize, "");

    click("showLabelCheckBox");
    EXPECT_EQ(view.formState().labelFontSize, "18");
}

} // namespace
} // namespace kvikods::test

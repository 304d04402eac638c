// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/app_delegate.h"
#include "test_windows.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <vector>

namespace kvikods {
namespace {

using testing::menuItem;

// Runs the edit menu's commands against focused text fields and compares the text, the clipboard
// or the style afterwards. Each test builds a QMainWindow with an AppDelegate, calls
// applicationDidFinishLaunching before it looks up menu items, makes a field the central widget
// and waits until the window is active, because the commands are meant for the widget with focus.
// makeField and textOf hide the differences between the Qt editor classes. The clipboard is shared
// by the whole process, so the tests that paste or compare it fill it first.
enum class Field { line, password, readOnlyLine, rich, plain };

// A focused text field, the edit-menu items chosen in order, and the result.
struct EditCase {
    const char* name;
    Field field;
    const char* startText;
    int cursor; // -1: at the end
    std::vector<const char*> items;
    const char* expectedText;
    // CLIPBOARD_BEFORE here means that the items must leave the clipboard alone.
    const char* expectedClipboard;
    friend void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }
};

// Differs from every start text, so an unwanted copy shows up, and begins with a non-ASCII letter,
// so a wrong text conversion does too.
const char* const CLIPBOARD_BEFORE = "Ā-starpliktuve";

// The field has no parent yet; the caller passes it to setCentralWidget, and the window owns it
// from then on. Only the line fields honour the cursor argument; the rich and plain ones start at
// the end whatever it says.
QWidget* makeField(Field field, const QString& text, int cursor)
{
    switch (field) {
    case Field::line:
    case Field::password:
    case Field::readOnlyLine: {
        auto* line = new QLineEdit(text);
        // In Password mode QLineEdit refuses to copy, which the case "PasswordIsNotCopied" relies
        // on.
        line->setEchoMode(field == Field::password ? QLineEdit::Password : QLineEdit::Normal);
        line->setReadOnly(field == Field::readOnlyLine);
        line->setCursorPosition(cursor < 0 ? static_cast<int>(text.size()) : cursor);
        return line;
    }
    case Field::rich: {
        auto* rich = new QTextEdit;
        rich->setPlainText(text);
        rich->moveCursor(QTextCursor::End);
        return rich;
    }
    case Field::plain: {
        auto* plain = new QPlainTextEdit(text);
        plain->moveCursor(QTextCursor::End);
        return plain;
    }
    }
    return nullptr;
}

QString textOf(const QWidget* widget)
{
    // The order of these casts does not matter: QPlainTextEdit is not derived from QTextEdit, so a
    // widget matches one of them at most.
    if (auto* line = qobject_cast<const QLineEdit*>(widget)) {
        return line->text();
    }
    if (auto* rich = qobject_cast<const QTextEdit*>(widget)) {
        return rich->toPlainText();
    }
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) {
        return plain->toPlainText();
    }
    return {};
}

class EditCommandTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditCommandTest, GoesToTheFocusedField)
{
    const EditCase& c = GetParam();
    QApplication::clipboard()->setText(QString::fromUtf8(CLIPBOARD_BEFORE));

    QMainWindow window;
    AppDelegate delegate(window);
    delegate.applicationDidFinishLaunching();
    QWidget* field = makeField(c.field, QString::fromUtf8(c.startText), c.cursor);
    window.setCentralWidget(field);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    // Stops here if the focus went elsewhere, since the commands would then miss the field and the
    // later comparisons would mislead.
    ASSERT_EQ(QApplication::focusWidget(), field);

    // The items run one after another on the same field, so each sees the selection, the undo
    // history and the clipboard left by the one before.
    for (const char* title : c.items) {
        QAction* item = menuItem(window, QString::fromUtf8(title));
        ASSERT_NE(item, nullptr) << title;
        item->trigger();
    }
    EXPECT_EQ(textOf(field), QString::fromUtf8(c.expectedText));
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(c.expectedClipboard));
}

const char* const SELECT_ALL = "Iezīmēt visu";

// In "RedoPutsItBack" the text goes from "ab" to "abĀ-starpliktuve" with the paste, back to "ab"
// with undo, and to the longer text again with redo. "PasteInsertsAtTheCursor" starts at position
// 1, so the pasted text lands between "a" and "b". "ReadOnlyFieldIsNotCut" expects "abc" on the
// clipboard as well: cutting there still copies the selection, while the text stays.
INSTANTIATE_TEST_SUITE_P(
    Fields, EditCommandTest,
    ::testing::Values(
        EditCase{"CutMovesTheSelectionToTheClipboard", Field::line, "Rīga", -1,
                 {SELECT_ALL, "Izgriezt"}, "", "Rīga"},
        EditCase{"CopyLeavesTheText", Field::line, "Liepāja", -1, {SELECT_ALL, "Kopēt"},
                 "Liepāja", "Liepāja"},
        EditCase{"PasteInsertsAtTheCursor", Field::line, "ab", 1, {"Ielīmēt"},
                 "aĀ-starpliktuveb", CLIPBOARD_BEFORE},
        EditCase{"UndoTakesThePasteBack", Field::line, "ab", -1, {"Ielīmēt", "Atsaukt"}, "ab",
                 CLIPBOARD_BEFORE},
        EditCase{"RedoPutsItBack", Field::line, "ab", -1,
                 {"Ielīmēt", "Atsaukt", "Atcelt atsaukšanu"}, "abĀ-starpliktuve",
                 CLIPBOARD_BEFORE},
        EditCase{"DeleteRemovesTheSelection", Field::line, "abc", -1, {SELECT_ALL, "Dzēst"}, "",
                 CLIPBOARD_BEFORE},
        // Unlike a Delete key press, the menu item removes no character
        // beside the cursor.
        EditCase{"DeleteWithoutSelectionKeepsTheText", Field::line, "abc", 0, {"Dzēst"}, "abc",
                 CLIPBOARD_BEFORE},
        EditCase{"PasswordIsNotCopied", Field::password, "slepens", -1, {SELECT_ALL, "Kopēt"},
                 "slepens", CLIPBOARD_BEFORE},
        EditCase{"ReadOnlyFieldIsNotCut", Field::readOnlyLine, "abc", -1,
                 {SELECT_ALL, "Izgriezt", "Dzēst", "Ielīmēt"}, "abc", "abc"},
        EditCase{"MultiLineTextCut", Field::rich, "viens\ndivi", -1, {SELECT_ALL, "Izgriezt"}, "",
                 "viens\ndivi"},
        EditCase{"PlainMultiLineDelete", Field::plain, "viens\ndivi", -1, {SELECT_ALL, "Dzēst"},
                 "", CLIPBOARD_BEFORE},
        EditCase{"PasteAsPlainTextIntoLine", Field::line, "x", -1,
                 {"Ielīmēt un pieskaņot stilu"}, "xĀ-starpliktuve", CLIPBOARD_BEFORE}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

// Offers the same word as bold HTML and as plain text, so that the style of the pasted word tells
// which of the two was used.
class RichPasteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* html = new QMimeData;
        html->setHtml(QStringLiteral("<b>trekns</b>"));
        html->setText(QStringLiteral("trekns"));
        // The clipboard takes ownership of the data, so it is not deleted here.
        QApplication::clipboard()->setMimeData(html);

        delegate.applicationDidFinishLaunching();
        window.setCentralWidget(field);
        window.show();
        window.activateWindow();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can count on an
        // active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
    }

    bool pastedBold() const
    {
        // A cursor's charFormat describes the character before it. After "trekns" is pasted the
        // end is position 6, so this reads the format of the final "s". The cursor is a separate
        // one, and the field's own cursor does not move.
        QTextCursor cursor(field->document());
        cursor.movePosition(QTextCursor::End);
        return cursor.charFormat().fontWeight() >= QFont::Bold;
    }

    QMainWindow window;
    // Declared after the window it refers to, so it is built later and destroyed earlier.
    AppDelegate delegate{window};
    // Not deleted here: SetUp passes it to the window, which deletes it as its central widget.
    QTextEdit* field = new QTextEdit;
};

TEST_F(RichPasteTest, PasteKeepsTheStyle)
{
    menuItem(window, QStringLiteral("Ielīmēt"))->trigger();
    EXPECT_EQ(field->toPlainText(), "trekns");
    EXPECT_TRUE(pastedBold());
}

// The text comes out the same as with the ordinary paste, so only the font weight tells the two
// items apart.
TEST_F(RichPasteTest, PasteAsPlainTextDropsTheStyle)
{
    menuItem(window, QString::fromUtf8("Ielīmēt un pieskaņot stilu"))->trigger();
    EXPECT_EQ(field->toPlainText(), "trekns");
    EXPECT_FALSE(pastedBold());
}

// The edit menu is hidden, yet its keys are live, also in a rebuilt menu.
struct MenuHistory {
    const char* name;
    // How many times the window is minimised and restored before the key is sent.
    int rebuilds;
    friend void PrintTo(const MenuHistory& h, std::ostream* out) { *out << h.name; }
};

class EditShortcutTest : public RichPasteTest, public ::testing::WithParamInterface<MenuHistory> {};

TEST_P(EditShortcutTest, PasteAsPlainTextKeyReachesTheField)
{
    // No events are processed in between, so the replaced menus still exist.
    for (int i = 0; i < GetParam().rebuilds; ++i) {
        // If an action of a replaced menu kept its key, two live actions would share it. Qt treats
        // such a shortcut as ambiguous and triggers neither, and the field would stay empty.
        window.showMinimized();
        window.showNormal();
    }
    ASSERT_EQ(QApplication::focusWidget(), field);
    // With Control held a real keyboard delivers no printable text; a text
    // would be typed into the field instead.
    QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key_V, QString(),
                        Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    // Also shows that the command ran once, as a second paste would give "treknstrekns".
    EXPECT_EQ(field->toPlainText(), "trekns");
    EXPECT_FALSE(pastedBold());
}

INSTANTIATE_TEST_SUITE_P(Menus, EditShortcutTest,
                         ::testing::Values(MenuHistory{"FirstMenu", 0},
                                           MenuHistory{"AfterTwoRebuilds", 2}),
                         [](const ::testing::TestParamInfo<MenuHistory>& info) {
                             return info.param.name;
                         });

// Ctrl+Backspace is also "Dzēst", a key of the whole application, yet inside
// an editable field it deletes the word before the cursor, as on any Linux
// desktop. A read-only field has no word to delete, and the menu keeps the key.
struct WordDeleteCase {
    const char* name;
    Field field;
    const char* expectedText;
    // True where the key should trigger the menu item instead of being handled by the field.
    bool menuTakesKey;
    friend void PrintTo(const WordDeleteCase& c, std::ostream* out) { *out << c.name; }
};

class WordDeleteTest : public ::testing::TestWithParam<WordDeleteCase> {};

TEST_P(WordDeleteTest, CtrlBackspaceInAField)
{
    const WordDeleteCase& c = GetParam();
    QMainWindow window;
    AppDelegate delegate(window);
    delegate.applicationDidFinishLaunching();
    QWidget* field = makeField(c.field, QStringLiteral("Brīvības iela"), -1);
    window.setCentralWidget(field);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QAction* deleteItem = menuItem(window, QStringLiteral("Dzēst"));
    ASSERT_NE(deleteItem, nullptr);
    // Counts runs of the menu item, which the field's text alone cannot show.
    const QSignalSpy menuRan(deleteItem, &QAction::triggered);

    // An editable Qt field claims its own editing keys before shortcuts are tried, which is how it
    // gets ahead of the menu here.
    QTest::keyClick(field, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(textOf(field), QString::fromUtf8(c.expectedText));
    // With nothing selected "Dzēst" changes no text, so for the read-only line this count is the
    // only sign that the menu got the key.
    EXPECT_EQ(menuRan.count(), c.menuTakesKey ? 1 : 0);
}

// The cursor starts at the end of "Brīvības iela", so the editable fields lose "iela" and keep the
// space before it. The read-only line keeps both words.
INSTANTIATE_TEST_SUITE_P(
    Fields, WordDeleteTest,
    ::testing::Values(WordDeleteCase{"Line", Field::line, "Brīvības ", false},
                      WordDeleteCase{"Rich", Field::rich, "Brīvības ", false},
                      WordDeleteCase{"Plain", Field::plain, "Brīvības ", false},
                      WordDeleteCase{"ReadOnlyLine", Field::readOnlyLine, "Brīvības iela", true}),
    [](const ::testing::TestParamInfo<WordDeleteCase>& info) { return info.param.name; });

} // namespace
} // namespace kvikods

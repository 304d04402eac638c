// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// The dialogs and menus that Qt draws for us, opened as a user would meet
// them, under the C locale: every text they show must be Latvian.

#include "app/latvian_locale.h"
#include "app/main_menu.h"
#include "app/text_field_keys.h"
#include "platform/open_dialog.h"
#include "platform/qt_desktop_services.h"
#include "platform/save_dialog.h"
#include "visible_texts.h"
#include "when_modal_opens.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace kvikods {
namespace {

using testing::menuTexts;
using testing::notLatvianWord;
using testing::ShownText;
using testing::visibleTexts;

// Paper sizes go by their standard names, which Qt's Latvian catalogue
// keeps; they are allowed in the paper-size list only.
const QStringList PAPER_NAMES = {
    "ANSI", "Architect", "Big",     "Chou",  "DL",       "Executive", "Extra",  "Fan",   "fold",
    "Folio", "German",   "Invite",  "Italian", "JIS",    "Kaku",      "Ledger", "Legal", "Letter",
    "Monarch", "Note",   "PRC",     "Personal", "Plus",  "Quarto",    "Small",  "Super", "Tabloid", "US",
};

// The words of the folders a dialog may show by name: the user's own.
QStringList folderWords(const QStringList& paths)
{
    QStringList words;
    for (const QString& path : paths) {
        words += path.split(QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts);
    }
    return words;
}

// Every text that is not Latvian, one per line, with where it was shown.
std::string nonLatvian(const std::vector<ShownText>& texts, QStringList alsoAllowed = {})
{
    // Printing to a file starts in the working folder; its name is the user's own too.
    alsoAllowed += folderWords({QDir::homePath(), QDir::tempPath(), QDir::currentPath()});
    std::string found;
    for (const ShownText& shown : texts) {
        const bool paperSizes = shown.where.endsWith(QStringLiteral("pageSizeCombo"));
        const QString word = notLatvianWord(shown.text, paperSizes ? alsoAllowed + PAPER_NAMES : alsoAllowed);
        if (!word.isEmpty()) {
            found += "\n  \"" + word.toStdString() + "\" in \"" + shown.text.toStdString() + "\" ("
                + shown.where.toStdString() + ")";
        }
    }
    return found;
}

class LatvianDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test runs under the C locale; the program must not depend on it.
        ASSERT_NE(QLocale::system().language(), QLocale::Latvian) << "run it with LC_ALL=C, as ctest does";
    }

    LatvianLocale latvian;
};

enum class Chooser { save, open };

// A folder with a picture and a subfolder in it, so that the file list shows
// a size, a type and a date for each kind of entry; in the save dialog and in
// the one that opens an image with a code.
class FileDialog : public LatvianDialogs, public ::testing::WithParamInterface<Chooser> {
protected:
    void SetUp() override
    {
        LatvianDialogs::SetUp();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QImage(20, 30, QImage::Format_RGB32).save(folder.filePath("kods.png")));
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Attēli")));
        dialog = GetParam() == Chooser::save
                     ? makeSaveDialog({"Kafejnīca_qr.png", "PNG attēls (*.png)", "png"}, nullptr)
                     : makeOpenImageDialog(nullptr);
        dialog->setDirectory(folder.path());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return listShowsBothEntries(); }, 5000));
    }

    QTreeView* detailView() const { return dialog->findChild<QTreeView*>(QStringLiteral("treeView")); }

    bool listShowsBothEntries() const
    {
        const QTreeView* view = detailView();
        if (view == nullptr || view->model() == nullptr) {
            return false;
        }
        const QAbstractItemModel* model = view->model();
        const QModelIndex root = view->rootIndex();
        if (model->rowCount(root) != 2) {
            return false;
        }
        // The type comes from a worker thread, after the name.
        for (int row = 0; row < 2; ++row) {
            if (model->data(model->index(row, 2, root)).toString().isEmpty()) {
                return false;
            }
        }
        return true;
    }

    // The names on screen that are the user's own: files and folders.
    QStringList fileNames() const
    {
        return folderWords({folder.path(), QStringLiteral("kods.png"), QStringLiteral("Kafejnīca_qr.png")});
    }

    QTemporaryDir folder;
    std::unique_ptr<QFileDialog> dialog;
};

TEST_P(FileDialog, ShowsOnlyLatvian)
{
    std::vector<ShownText> texts = visibleTexts(dialog.get());
    // The list's own context menu: rename, delete, hidden files, new folder.
    const QList<QAction*> actions = dialog->findChildren<QAction*>();
    for (const QAction* action : actions) {
        texts.push_back({action->text(), QStringLiteral("QAction ") + action->objectName()});
    }
    EXPECT_EQ(nonLatvian(texts, fileNames()), "");
}

TEST_P(FileDialog, DetailColumnsAreNotCutAtTheFirstSize)
{
    QTreeView* view = detailView();
    ASSERT_TRUE(view->isVisible());
    const QHeaderView* header = view->header();
    const QAbstractItemModel* model = view->model();
    // Qt elides a title or cell that has less room than its text and the
    // style's margins on either side.
    constexpr int HEADER_MARGINS = 8;
    constexpr int CELL_MARGINS = 6;
    for (const int column : {1, 2, 3}) {
        const QString title = model->headerData(column, Qt::Horizontal).toString();
        SCOPED_TRACE(title.toStdString());
        ASSERT_FALSE(header->isSectionHidden(column));
        const int width = header->sectionSize(column);
        EXPECT_GE(width, header->fontMetrics().horizontalAdvance(title) + HEADER_MARGINS);
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            const QString cell = model->data(model->index(row, column, view->rootIndex())).toString();
            EXPECT_GE(width, view->fontMetrics().horizontalAdvance(cell) + CELL_MARGINS) << cell.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SaveAndOpen, FileDialog, ::testing::Values(Chooser::save, Chooser::open),
                         [](const ::testing::TestParamInfo<Chooser>& info) {
                             return info.param == Chooser::save ? "Save" : "Open";
                         });

// Only saving can meet a file that is already there.
class SaveDialog : public FileDialog {};
INSTANTIATE_TEST_SUITE_P(Save, SaveDialog, ::testing::Values(Chooser::save));

TEST_P(SaveDialog, AsksInLatvianBeforeReplacingAFile)
{
    std::vector<ShownText> texts;
    test::whenModalOpens([&texts](QWidget* question) { texts = visibleTexts(question); }, dialog.get());
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QStringLiteral("kods.png"));
    static_cast<QDialog*>(dialog.get())->accept(); // as the Save button does
    ASSERT_FALSE(texts.empty()) << "no question before replacing the file";
    EXPECT_EQ(nonLatvian(texts, fileNames()), "");
}

TEST_F(LatvianDialogs, PrintDialogAndItsPropertiesShowOnlyLatvian)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The options below the printer are one button away.
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    for (QAbstractButton* button : buttons->buttons()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole) {
            button->click();
        }
    }
    EXPECT_EQ(nonLatvian(visibleTexts(&dialog)), "");

    auto* properties = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
    ASSERT_NE(properties, nullptr);
    ASSERT_TRUE(properties->isEnabled());
    std::vector<ShownText> propertyTexts;
    test::whenModalOpens([&propertyTexts](QWidget* sheet) { propertyTexts = visibleTexts(sheet); }, &dialog);
    properties->click();
    ASSERT_FALSE(propertyTexts.empty()) << "the printer properties did not open";
    EXPECT_EQ(nonLatvian(propertyTexts), "");
}

TEST_F(LatvianDialogs, AlertShowsOnlyLatvian)
{
    QtDesktopServices desktop;
    std::vector<ShownText> texts;
    QWidget anchor;
    test::whenModalOpens([&texts](QWidget* alert) { texts = visibleTexts(alert); }, &anchor);
    desktop.showAlert(QStringLiteral("Neizdevās saglabāt PNG"), QStringLiteral("Atļauja liegta"));
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(nonLatvian(texts), "");
}

// What a right click on a text field shows: the menu Qt builds and opens
// itself, with each item as "words<tab>key".
struct MenuSeen {
    std::vector<ShownText> texts;
    QStringList items;
};

QString itemWithKeyText(const QAction* item)
{
    // Some menus write the key into the text, others set it as a shortcut.
    const QString key = item->shortcut().toString(QKeySequence::NativeText);
    return key.isEmpty() ? item->text() : item->text() + QLatin1Char('\t') + key;
}

MenuSeen rightClickMenu(QWidget* field)
{
    MenuSeen seen;
    // Some fields open the menu with exec(), which returns only once it closes.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &poll, [&seen, &poll] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        poll.stop();
        seen.texts = menuTexts(menu);
        for (const QAction* item : menu->actions()) {
            seen.items << itemWithKeyText(item);
        }
        menu->close();
    });
    poll.start(20);
    field->show();
    // A scrolling field takes the click on its viewport.
    auto* area = qobject_cast<QAbstractScrollArea*>(field);
    QWidget* clicked = area != nullptr ? area->viewport() : field;
    const QPoint inside = clicked->rect().center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, inside, clicked->mapToGlobal(inside));
    QApplication::sendEvent(clicked, &rightClick);
    (void)QTest::qWaitFor([&seen] { return !seen.items.isEmpty(); }, 2000); // the caller checks
    return seen;
}

struct TextField {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    friend void PrintTo(const TextField& field, std::ostream* out) { *out << field.name; }
};

class ContextMenu : public LatvianDialogs, public ::testing::WithParamInterface<TextField> {
protected:
    TextFieldKeys keys;
};

// The Edit menu item that does what a context-menu item does, told apart by
// the Edit menu's key, which the context menu shows too: Redo is Ctrl+Shift+Z
// there, not Ctrl+Y. Delete has no key there; it is the item after Paste.
// Made once the application exists: a platform's keys are known only then.
std::vector<std::pair<QKeySequence, QString>> editItemForKey()
{
    return {
        {QKeySequence::Undo, "Atsaukt"},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "Atcelt atsaukšanu"},
        {QKeySequence::Cut, "Izgriezt"},
        {QKeySequence::Copy, "Kopēt"},
        {QKeySequence::Paste, "Ielīmēt"},
        {QKeySequence(), "Dzēst"},
        {QKeySequence::SelectAll, "Iezīmēt visu"},
    };
}

// The item's words, without the mnemonic's '&' and the key after the tab.
QString itemWords(QString text) { return text.remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0); }

QString itemWithKey(const QStringList& items, const QKeySequence& key)
{
    const bool afterPaste = key.isEmpty();
    const QString keyText = (afterPaste ? QKeySequence(QKeySequence::Paste) : key).toString(QKeySequence::NativeText);
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i].section(QLatin1Char('\t'), 1) == keyText) {
            return afterPaste ? items.value(i + 1) : items[i];
        }
    }
    return {};
}

TEST_P(ContextMenu, ShowsOnlyLatvianInTheEditMenusWords)
{
    const std::unique_ptr<QWidget> field = GetParam().make();
    const MenuSeen menu = rightClickMenu(field.get());
    ASSERT_FALSE(menu.items.isEmpty()) << "no context menu opened";
    EXPECT_EQ(nonLatvian(menu.texts), "");

    // The words come from the Edit menu itself, not from a copy of them.
    const std::unique_ptr<QMenuBar> bar = buildLatvianMenuBar(QStringLiteral("Kvikods"), [](MenuCommand) {});
    QStringList editWords;
    for (const QAction* item : bar->actions().at(1)->menu()->actions()) {
        editWords << item->text();
    }
    for (const auto& [key, words] : editItemForKey()) {
        SCOPED_TRACE(words.toStdString());
        ASSERT_TRUE(editWords.contains(words));
        const QString item = itemWithKey(menu.items, key);
        ASSERT_FALSE(item.isEmpty()) << menu.items.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(itemWords(item).toStdString(), words.toStdString());
    }
}

template <typename Field>
std::function<std::unique_ptr<QWidget>()> make()
{
    return [] { return std::make_unique<Field>(); };
}

// The program's own fields, and the number fields of the print dialog.
INSTANTIATE_TEST_SUITE_P(
    Fields, ContextMenu,
    ::testing::Values(TextField{"LineEdit", make<QLineEdit>()}, TextField{"TextEdit", make<QTextEdit>()},
                      TextField{"PlainTextEdit", make<QPlainTextEdit>()}, TextField{"SpinBox", make<QSpinBox>()}),
    [](const ::testing::TestParamInfo<TextField>& info) { return info.param.name; });

} // namespace
} // namespace kvikods

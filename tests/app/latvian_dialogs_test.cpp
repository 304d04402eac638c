// The dialogs and menus that Qt draws for us, opened as a user would meet
// them, under the C locale: every text they show must be Latvian.

#include "app/latvian_locale.h"
#include "app/main_menu.h"
#include "platform/qt_desktop_services.h"
#include "platform/save_dialog.h"
#include "visible_texts.h"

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
    alsoAllowed += folderWords({QDir::homePath(), QDir::tempPath()});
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

// Runs `look` on the next modal dialog once it is up, then closes it: for
// the dialogs that Qt opens with exec() from inside another one.
void whenModalOpens(QWidget* opener, std::function<void(QWidget*)> look)
{
    auto* poll = new QTimer(opener);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, opener, look = std::move(look)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == opener || !modal->isVisible()) {
            return;
        }
        poll->stop();
        look(modal);
        modal->close();
        poll->deleteLater();
    });
    poll->start(20);
}

class LatvianDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test runs under the C locale; the program must not depend on it.
        ASSERT_NE(QLocale::system().language(), QLocale::Latvian);
    }

    LatvianLocale latvian;
};

// A folder with a picture and a subfolder in it, so that the file list shows
// a size, a type and a date for each kind of entry.
class FileDialog : public LatvianDialogs {
protected:
    void SetUp() override
    {
        LatvianDialogs::SetUp();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QImage(20, 30, QImage::Format_RGB32).save(folder.filePath("kods.png")));
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Attēli")));
        dialog = makeSaveDialog({"Kafejnīca_qr.png", "PNG attēls (*.png)", "png"}, nullptr);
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

TEST_F(FileDialog, ShowsOnlyLatvian)
{
    std::vector<ShownText> texts = visibleTexts(dialog.get());
    // The list's own context menu: rename, delete, hidden files, new folder.
    const QList<QAction*> actions = dialog->findChildren<QAction*>();
    for (const QAction* action : actions) {
        texts.push_back({action->text(), QStringLiteral("QAction ") + action->objectName()});
    }
    EXPECT_EQ(nonLatvian(texts, fileNames()), "");
}

TEST_F(FileDialog, DetailColumnsAreNotCutAtTheFirstSize)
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

TEST_F(FileDialog, AsksInLatvianBeforeReplacingAFile)
{
    std::vector<ShownText> texts;
    whenModalOpens(dialog.get(), [&texts](QWidget* question) { texts = visibleTexts(question); });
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
    whenModalOpens(&dialog, [&propertyTexts](QWidget* sheet) { propertyTexts = visibleTexts(sheet); });
    properties->click();
    ASSERT_FALSE(propertyTexts.empty()) << "the printer properties did not open";
    EXPECT_EQ(nonLatvian(propertyTexts), "");
}

TEST_F(LatvianDialogs, AlertShowsOnlyLatvian)
{
    QtDesktopServices desktop;
    std::vector<ShownText> texts;
    QWidget anchor;
    whenModalOpens(&anchor, [&texts](QWidget* alert) { texts = visibleTexts(alert); });
    desktop.showAlert(QStringLiteral("Neizdevās saglabāt PNG"), QStringLiteral("Atļauja liegta"));
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(nonLatvian(texts), "");
}

// The text fields' context menus, built as Qt builds them on a right click.
struct TextField {
    const char* name;
    std::function<std::unique_ptr<QMenu>()> contextMenu;
    friend void PrintTo(const TextField& field, std::ostream* out) { *out << field.name; }
};

class ContextMenu : public LatvianDialogs, public ::testing::WithParamInterface<TextField> {};

// The Edit menu item that does what a context-menu item does. Qt writes each
// context-menu item's key after a tab, which tells the items apart.
// Delete has no key there; it is the item after Paste.
const std::vector<std::pair<QKeySequence::StandardKey, QString>> EDIT_ITEM_FOR_KEY = {
    {QKeySequence::Undo, "Atsaukt"},  {QKeySequence::Redo, "Atcelt atsaukšanu"},
    {QKeySequence::Cut, "Izgriezt"},  {QKeySequence::Copy, "Kopēt"},
    {QKeySequence::Paste, "Ielīmēt"}, {QKeySequence::UnknownKey, "Dzēst"},
    {QKeySequence::SelectAll, "Iezīmēt visu"},
};

// The item's words, without the mnemonic's '&' and the key after the tab.
QString itemWords(QString text) { return text.remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0); }

const QAction* itemWithKey(const QMenu& menu, QKeySequence::StandardKey key)
{
    const bool afterPaste = key == QKeySequence::UnknownKey;
    const QString keyText = QKeySequence(afterPaste ? QKeySequence::Paste : key).toString(QKeySequence::NativeText);
    const QList<QAction*> items = menu.actions();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i]->text().section(QLatin1Char('\t'), 1) == keyText) {
            return afterPaste ? items.value(i + 1) : items[i];
        }
    }
    return nullptr;
}

TEST_P(ContextMenu, ShowsOnlyLatvianInTheEditMenusWords)
{
    const std::unique_ptr<QMenu> menu = GetParam().contextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(nonLatvian(menuTexts(menu.get())), "");

    // The words come from the Edit menu itself, not from a copy of them.
    const std::unique_ptr<QMenuBar> bar = buildLatvianMenuBar(QStringLiteral("Kvikods"), [](MenuCommand) {});
    QStringList editWords;
    for (const QAction* item : bar->actions().at(1)->menu()->actions()) {
        editWords << item->text();
    }
    for (const auto& [key, words] : EDIT_ITEM_FOR_KEY) {
        SCOPED_TRACE(words.toStdString());
        ASSERT_TRUE(editWords.contains(words));
        const QAction* item = itemWithKey(*menu, key);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(itemWords(item->text()).toStdString(), words.toStdString());
    }
}

template <typename Field>
std::function<std::unique_ptr<QMenu>()> contextMenuOf()
{
    return [] {
        static Field field;
        return std::unique_ptr<QMenu>(field.createStandardContextMenu());
    };
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ContextMenu,
    ::testing::Values(TextField{"LineEdit", contextMenuOf<QLineEdit>()},
                      TextField{"TextEdit", contextMenuOf<QTextEdit>()},
                      TextField{"PlainTextEdit", contextMenuOf<QPlainTextEdit>()}),
    [](const ::testing::TestParamInfo<TextField>& info) { return info.param.name; });

} // namespace
} // namespace kvikods

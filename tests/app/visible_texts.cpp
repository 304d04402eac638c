// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "visible_texts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTreeView>

namespace kvikods::testing {

namespace {

// Gathers the texts a window shows into one list and judges single texts as Latvian or not.
// visibleTexts() walks the widgets from a root, then turns the pages of each visible tab widget
// and walks those too, with one set of seen widgets shared by both passes. Menus are followed by
// addAction() and menuTexts() calling each other, one level of submenu at a time. notLatvianWord()
// is separate from the walk: it takes one string, splits it into words and looks up those written
// in ASCII.
QString whereOf(const QObject* object)
{
    return QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ')
        + object->objectName();
}

// Blank texts are dropped, but a kept text is stored untrimmed.
void add(std::vector<ShownText>& texts, const QString& text, const QObject* source)
{
    if (!text.trimmed().isEmpty()) {
        texts.push_back({text, whereOf(source)});
    }
}

// Tooltips and labels may hold HTML. Left in, a tag name such as br would count as a word and be
// reported by notLatvianWord().
QString plain(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Does not ask whether the action is visible: menuTexts() filters before calling, addWidgetTexts()
// passes every action. QAction::toolTip() falls back to the action's text, so the same words may
// be listed twice.
void addAction(std::vector<ShownText>& texts, const QAction* action)
{
    if (action->isSeparator()) {
        return;
    }
    add(texts, action->text(), action);
    add(texts, action->toolTip(), action);
    add(texts, action->shortcut().toString(QKeySequence::NativeText), action);
    if (action->menu() != nullptr) {
        const std::vector<ShownText> more = menuTexts(action->menu());
        texts.insert(texts.end(), more.begin(), more.end());
    }
}

// The cells of the rows and columns a view shows under its root, and the
// titles of its visible header sections.
void addViewTexts(std::vector<ShownText>& texts, const QAbstractItemView* view)
{
    const QAbstractItemModel* model = view->model();
    if (model == nullptr) {
        return;
    }
    const auto* tree = qobject_cast<const QTreeView*>(view);
    const auto* list = qobject_cast<const QListView*>(view);
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
        if ((tree != nullptr && tree->isRowHidden(row, root)) || (list != nullptr && list->isRowHidden(row))) {
            continue;
        }
        for (int column = 0; column < model->columnCount(root); ++column) {
            // A list view draws a single model column: with modelColumn() 0 and a model of four
            // columns, columns 1 to 3 are skipped. For a view that is neither tree nor list both
            // pointers are null and every cell counts.
            if ((tree != nullptr && tree->isColumnHidden(column))
                || (list != nullptr && column != list->modelColumn())) {
                continue;
            }
            const QModelIndex index = model->index(row, column, root);
            add(texts, model->data(index, Qt::DisplayRole).toString(), view);
            add(texts, model->data(index, Qt::ToolTipRole).toString(), view);
        }
    }
}

void addHeaderTexts(std::vector<ShownText>& texts, const QHeaderView* header)
{
    const QAbstractItemModel* model = header->model();
    if (model == nullptr) {
        return;
    }
    for (int section = 0; section < header->count(); ++section) {
        // Sections are logical indexes here, as both isSectionHidden() and headerData() expect, so
        // columns moved by the user still get their own titles.
        if (!header->isSectionHidden(section)) {
            add(texts, model->headerData(section, header->orientation()).toString(), header);
        }
    }
}

void addWidgetTexts(std::vector<ShownText>& texts, QWidget* widget)
{
    // A title set on a widget inside a window is not drawn as a window title, so it is left out.
    if (widget->isWindow()) {
        add(texts, widget->windowTitle(), widget);
    }
    add(texts, plain(widget->toolTip()), widget);
    add(texts, plain(widget->whatsThis()), widget);
    if (const auto* label = qobject_cast<QLabel*>(widget)) {
        add(texts, plain(label->text()), widget);
    } else if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
        add(texts, button->text(), widget);
    } else if (const auto* group = qobject_cast<QGroupBox*>(widget)) {
        add(texts, group->title(), widget);
    } else if (const auto* line = qobject_cast<QLineEdit*>(widget)) {
        add(texts, line->text(), widget);
        add(texts, line->placeholderText(), widget);
    } else if (const auto* combo = qobject_cast<QComboBox*>(widget)) {
        // All items count, not just the current one, since opening the list shows them.
        for (int i = 0; i < combo->count(); ++i) {
            add(texts, combo->itemText(i), widget);
        }
    } else if (const auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
        add(texts, spin->text(), widget);
        add(texts, spin->specialValueText(), widget);
    } else if (const auto* tabs = qobject_cast<QTabBar*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->isTabVisible(i)) {
                add(texts, tabs->tabText(i), widget);
                add(texts, tabs->tabToolTip(i), widget);
            }
        }
    } else if (const auto* header = qobject_cast<QHeaderView*>(widget)) {
        // QHeaderView is itself a QAbstractItemView, so this branch must stand before the next
        // one; there the header would be read as cells and its titles lost.
        addHeaderTexts(texts, header);
    } else if (const auto* view = qobject_cast<QAbstractItemView*>(widget)) {
        addViewTexts(texts, view);
    }
    // A menu bar holds its menus as actions, so this is how the walk gets into them.
    const QList<QAction*> actions = widget->actions();
    for (const QAction* action : actions) {
        addAction(texts, action);
    }
}

// A widget is read once even when two passes reach it, as with the current page of a tab widget.
// isHidden() tells of the child's own state, not its ancestors', so the walk also works under a
// root that is not on screen. Child windows are left for a call of their own.
void walk(std::vector<ShownText>& texts, QWidget* widget, QSet<QWidget*>& seen)
{
    if (seen.contains(widget)) {
        return;
    }
    seen.insert(widget);
    addWidgetTexts(texts, widget);
    const QList<QWidget*> children = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (!child->isWindow() && !child->isHidden()) {
            walk(texts, child, seen);
        }
    }
}

} // namespace

// Not a pure read: turning the pages emits currentChanged, so slots connected to it run during the
// call. The page that was current is set again at the end.
std::vector<ShownText> visibleTexts(QWidget* root)
{
    std::vector<ShownText> texts;
    QSet<QWidget*> seen;
    walk(texts, root, seen);
    // A tab widget hides all pages but one; each is one click away.
    const QList<QTabWidget*> tabWidgets = root->findChildren<QTabWidget*>();
    for (QTabWidget* tabs : tabWidgets) {
        if (!tabs->isVisibleTo(root)) {
            continue;
        }
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->isTabVisible(i)) {
                tabs->setCurrentIndex(i);
                walk(texts, tabs->widget(i), seen);
            }
        }
        tabs->setCurrentIndex(current);
    }
    return texts;
}

// Reads the actions without opening the menu, so aboutToShow is not emitted and a menu filled at
// that moment gives only what it already holds.
std::vector<ShownText> menuTexts(const QMenu* menu)
{
    std::vector<ShownText> texts;
    add(texts, menu->title(), menu);
    const QList<QAction*> actions = menu->actions();
    for (const QAction* action : actions) {
        if (action->isVisible()) {
            addAction(texts, action);
        }
    }
    return texts;
}

namespace {

// Names, formats and units that stay as they are in a Latvian interface.
const QStringList KEPT_AS_THEY_ARE = {
    // The program's own.
    "Preview", "payload", "Kvikods", "SSID", "WPA", "WEP", "OK", "QR",
    // Formats, and the file-name endings of the open dialog's filter.
    "PNG", "SVG", "PDF", "png", "jpg", "jpeg", "bmp", "gif", "webp", "svg", "svgz",
    // Units, with the typographers' names for two of them.
    "mm", "pt", "in", "CC", "DD", "Cicero", "Didot", "KiB", "MiB", "GiB",
    // Keys, as printed on the keyboard.
    "Ctrl", "Shift", "Alt", "Del", "Esc",
};

// Latvian words that the dialogs use and that are written in ASCII letters
// only. A word with a letter outside ASCII needs no entry: no English word
// has ā, č, ē, ģ, ī, ķ, ļ, ņ, š, ū or ž. An English word is never on this
// list, so any English left in a dialog fails.
const QStringList LATVIAN_ASCII_WORDS = {
    "ainava",   "ar",       "atcelt",   "atsaukt",   "augstums",   "baiti",     "beigas",
    "collas",   "darba",    "darbu",    "datne",     "datnes",     "datni",     "dators",
    "datums",   "diena",    "direktorija", "izgriezt", "izvades",  "izveidot",  "jauna",
    "jaunu",    "kreiso",   "labi",     "labo",      "laiks",      "laiku",     "lapas",
    "lappuse",  "lappuses", "lejas",    "leju",      "liegta",     "loksnes",   "mala",
    "malas",    "mape",     "mapi",     "milimetri", "nakts",      "nav",       "nenoteiktu",
    "no",       "nogale",   "nosaukums", "noteikts", "opcijas",    "papildu",   "par",
    "pieejams", "pika",     "platums",  "portrets",  "printera",   "printeris", "punkti",
    "saraksta", "sestdienas", "skats",  "slepens",   "standarta",  "tips",      "tipu",
    "uz",       "vieta",    "visu",     "aploksne", "dubulta",  "aizvietot", "apgabals",
    "apgabalu", "apgabalus", "atdalot", "defise",    "diviem",     "druka",     "gar",
    "garo",     "ir",       "jau",      "komatiem",  "kopijas",    "kuriem",    "lappusi",
    "malu",     "pa",       "salikt",   "starp",     "to",         "tos",       "un",
    "vai",      "visas",    "pielikt",  "soli",     "visi",     "faili",
};

// Tests for ASCII alone; that the characters are letters is ensured by the caller's pattern. A
// single letter such as ē makes it false.
bool isAsciiLetters(const QString& word)
{
    for (const QChar c : word) {
        if (c.unicode() > 0x7F) {
            return false;
        }
    }
    return true;
}

} // namespace

// Returns at the first unknown word, so a text with several gives them up one by one. In "Atvērt
// file" the first word passes for its ē, and "file", being ASCII and on no list, is returned.
QString notLatvianWord(const QString& text, const QStringList& alsoAllowed)
{
    // The '&' of a mnemonic splits no word.
    QString bare = text;
    bare.remove(QLatin1Char('&'));
    // Digits and punctuation end a word, so "10mm" is checked as "mm".
    static const QRegularExpression WORD(QStringLiteral("[\\p{L}]+"));
    QRegularExpressionMatchIterator words = WORD.globalMatch(bare);
    while (words.hasNext()) {
        const QString word = words.next().captured();
        // One letter is a unit or a key, never a sentence.
        if (word.size() < 2 || !isAsciiLetters(word)) {
            continue;
        }
        // Kept names must match in case, Latvian words need not: "Atcelt" passes through "atcelt",
        // while the unit "in" passes and "In" is reported.
        if (KEPT_AS_THEY_ARE.contains(word) || alsoAllowed.contains(word)
            || LATVIAN_ASCII_WORDS.contains(word, Qt::CaseInsensitive)) {
            continue;
        }
        return word;
    }
    return {};
}

} // namespace kvikods::testing

// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/open_dialog.h"

#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace kvikods {
namespace {

// The patterns between the parentheses of a filter such as "Attēli (*.png *.jpg)".
QStringList patternsOf(const QString& filter)
{
    // For "Attēli (*.png *.jpg)" the parentheses stand at 7 and 19, so 11 characters are taken
    // from position 8 and split into "*.png" and "*.jpg".
    const qsizetype open = filter.indexOf(QLatin1Char('('));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    return filter.mid(open + 1, close - open - 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

TEST(OpenDialog, OpensOneExistingFileModallyOnTheWindow)
{
    // Declared before the dialog because locals are destroyed in reverse order, so the parent
    // outlives the handle to its dialog.
    QWidget window;
    const auto dialog = makeOpenImageDialog(&window);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    // With no parent there is no window to be modal on, so the dialog blocks the whole
    // application.
    EXPECT_EQ(makeOpenImageDialog(nullptr)->windowModality(), Qt::ApplicationModal);
    // Ties the constant to the dialog, so the next test can check the patterns of the constant
    // alone.
    EXPECT_EQ(dialog->nameFilters().constFirst(), OPEN_IMAGE_FILTER);
}

TEST(OpenDialog, FirstFilterShowsEveryUsualImageTypeAndNothingElse)
{
    const QStringList patterns = patternsOf(OPEN_IMAGE_FILTER);
    // QDir::match ignores case, so "FOTO.JPG" passes through a lower-case pattern.
    for (const char* name : {"kods.png", "FOTO.JPG", "foto.jpeg", "ekrāns.bmp", "kods.gif", "kods.webp",
                             "kods.svg", "kods.svgz"}) {
        EXPECT_TRUE(QDir::match(patterns, QString::fromUtf8(name))) << name;
    }
    // A pattern has to match the whole name: "kods.png.txt" contains ".png" but does not end in
    // it, so it stays hidden.
    for (const char* name : {"teksts.txt", "kods.png.txt", "dokuments.pdf"}) {
        EXPECT_FALSE(QDir::match(patterns, QString::fromUtf8(name))) << name;
    }
}

TEST(OpenDialog, TableDialogOffersCsvFilesFirstAndTheFolderDialogOnlyFolders)
{
    QWidget window;
    const auto table = makeOpenTableDialog(&window);
    EXPECT_EQ(table->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(table->windowModality(), Qt::WindowModal);
    // Read from the dialog itself, so this also proves that the CSV filter comes first.
    const QStringList patterns = patternsOf(table->nameFilters().constFirst());
    EXPECT_TRUE(QDir::match(patterns, QStringLiteral("viesnīca.csv")));
    EXPECT_TRUE(QDir::match(patterns, QStringLiteral("NUMURI.CSV")));
    EXPECT_FALSE(QDir::match(patterns, QStringLiteral("numuri.csv.png")));

    const auto folder = makeFolderDialog(nullptr);
    EXPECT_EQ(folder->fileMode(), QFileDialog::Directory);
    EXPECT_TRUE(folder->testOption(QFileDialog::ShowDirsOnly));
    EXPECT_EQ(folder->windowModality(), Qt::ApplicationModal);
}

} // namespace
} // namespace kvikods

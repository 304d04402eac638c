// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's Latvian catalogue, opened when first needed, answers as the same
// catalogue opened at once, and is not opened for the layout direction alone.

#include "app/on_demand_catalogue.h"

#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kvikods {
namespace {

// Compares a catalogue that opens its file late with a plain QTranslator loaded from the same name
// and folder, then checks when the late one opens its file and what it answers without one. The
// expected texts are those of the installed Qt, so the first two tests need qtbase_lv.qm in Qt's
// translations folder. Each test builds its own catalogue, so nothing opened in one carries over
// to the next.
struct Asked {
    const char* context;
    const char* sourceText;
};

constexpr Asked ASKED[] = {
    {"QGuiApplication", "QT_LAYOUT_DIRECTION"},
    {"QPlatformTheme", "Cancel"},
    {"QFileDialog", "Look in:"},
    {"QShortcut", "Ctrl"},
    {"NoSuchContext", "No such text"},
};

QString qtTranslations() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

// Linux lists a process's mapped files in /proc/self/maps, and QTranslator maps its .qm file, so
// the path appears there once the catalogue is open. An unreadable list also gives false.
bool mapped(const QString& path)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(QFile::encodeName(path));
}

TEST(OnDemandCatalogue, AnswersAsTheCatalogueOpenedAtOnce)
{
    QTranslator atOnce;
    ASSERT_TRUE(atOnce.load(QStringLiteral("qtbase_lv"), qtTranslations()));
    // Two catalogues that both answer nothing would compare equal below.
    ASSERT_FALSE(atOnce.translate("QPlatformTheme", "Cancel").isEmpty()) << "the table must hold real texts";
    const OnDemandCatalogue onDemand(QStringLiteral("qtbase_lv"), qtTranslations());
    for (const Asked& asked : ASKED) {
        EXPECT_EQ(onDemand.translate(asked.context, asked.sourceText, nullptr, -1),
                  atOnce.translate(asked.context, asked.sourceText, nullptr, -1))
            << asked.context << " " << asked.sourceText;
    }
}

TEST(OnDemandCatalogue, OpensItsFileAtTheFirstRealText)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString copy = folder.filePath(QStringLiteral("kvikods_probe_lv.qm"));
    // The copy has a path of its own, so another user of Qt's catalogue in this process cannot put
    // it in the maps.
    ASSERT_TRUE(QFile::copy(qtTranslations() + QStringLiteral("/qtbase_lv.qm"), copy));

    const OnDemandCatalogue onDemand(QStringLiteral("kvikods_probe_lv"), folder.path());
    EXPECT_EQ(onDemand.translate("QGuiApplication", "QT_LAYOUT_DIRECTION", nullptr, -1), QStringLiteral("LTR"));
    EXPECT_FALSE(mapped(copy));
    EXPECT_FALSE(onDemand.translate("QPlatformTheme", "Cancel", nullptr, -1).isEmpty());
    EXPECT_TRUE(mapped(copy));
}

TEST(OnDemandCatalogue, MissingFileTranslatesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const OnDemandCatalogue onDemand(QStringLiteral("no_such_catalogue"), folder.path());
    // Null rather than empty: QCoreApplication::translate() goes on to the next translator only
    // after a null answer.
    EXPECT_TRUE(onDemand.translate("QPlatformTheme", "Cancel", nullptr, -1).isNull());
    EXPECT_EQ(onDemand.translate("QGuiApplication", "QT_LAYOUT_DIRECTION", nullptr, -1), QStringLiteral("LTR"));
}

} // namespace
} // namespace kvikods

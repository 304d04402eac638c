// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "latvian_locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace kvikods {

LatvianLocale::LatvianLocale()
    : qtCatalogue_(QStringLiteral("qtbase_lv"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
{
    // Payloads and SVG numbers never go through QLocale, so this changes only
    // what the user reads.
    QLocale::setDefault(QLocale(QLocale::Latvian, QLocale::Latvia));

    QCoreApplication::installTranslator(&qtCatalogue_);
    // Installed last, so it is asked first.
    if (gapsCatalogue_.load(QStringLiteral(":/kvikods/translations/kvikods_qt_lv.qm"))) {
        QCoreApplication::installTranslator(&gapsCatalogue_);
    }
}

LatvianLocale::~LatvianLocale()
{
    // The translators take themselves out as they go; the locale goes back
    // to the system's, as before.
    QLocale::setDefault(QLocale::system());
}

} // namespace kvikods

// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Latvian for the whole program, whatever the system's locale: the default
// locale (dates, numbers and file-type names in Qt's dialogs) and the
// translations of Qt's own texts. Make one after the QApplication and before
// any widget; it stays in force while it lives.

#include "on_demand_catalogue.h"

#include <QTranslator>

namespace kvikods {

class LatvianLocale {
public:
    LatvianLocale();
    ~LatvianLocale();

    LatvianLocale(const LatvianLocale&) = delete;
    LatvianLocale& operator=(const LatvianLocale&) = delete;

private:
    // Qt's own catalogue, then ours, which fills its gaps and uses the Edit
    // menu's words where Qt's differ.
    OnDemandCatalogue qtCatalogue_;
    QTranslator gapsCatalogue_;
};

} // namespace kvikods

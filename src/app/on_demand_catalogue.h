// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A translation catalogue opened at the first text Qt asks of it. Until the
// user opens one of Qt's dialogs or menus, Qt asks only for its layout
// direction, so a window that shows none of them does not map Qt's 150 kB
// Latvian catalogue.

#include <QString>
#include <QTranslator>

#include <mutex>

namespace kvikods {

class OnDemandCatalogue final : public QTranslator {
public:
    // As QTranslator::load(fileName, folder), done later. A catalogue that
    // will not load translates nothing, as when none is installed.
    OnDemandCatalogue(QString fileName, QString folder);

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }

private:
    QString fileName_;
    QString folder_;
    // Qt may ask from any thread.
    mutable std::once_flag opened_;
    mutable QTranslator catalogue_;
};

} // namespace kvikods

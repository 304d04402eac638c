// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

#include "on_demand_catalogue.h"

#include <cstring>
#include <utility>

namespace kvikods {

OnDemandCatalogue::OnDemandCatalogue(QString fileName, QString folder)
    : fileName_(std::move(fileName)), folder_(std::move(folder))
{
}

QString OnDemandCatalogue::translate(const char* context, const char* sourceText, const char* disambiguation,
                                     int n) const
{
    // Asked whenever a catalogue is installed, before any text is shown.
    // Latvian reads left to right, which is also what Qt assumes unanswered.
    if (context != nullptr && sourceText != nullptr && std::strcmp(context, "QGuiApplication") == 0 &&
        std::strcmp(sourceText, "QT_LAYOUT_DIRECTION") == 0) {
        return QStringLiteral("LTR");
    }
    std::call_once(opened_, [this] { (void)catalogue_.load(fileName_, folder_); });
    return catalogue_.translate(context, sourceText, disambiguation, n);
}

} // namespace kvikods
